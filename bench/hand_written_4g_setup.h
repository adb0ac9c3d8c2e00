// SPDX-License-Identifier: Apache-2.0
// The yardstick of the 4G setup's opening on Qt: the same widgets written by hand with Qt calls, each
// placed at its pixel position, showing the same texts, entries, checks and enabled states, on the same
// colour; shown, painted once and closed. No Qt types here.
#pragma once

#include <string>
#include <vector>

// What one control of the 4G setup shows, in template order.
struct ShownControl {
    std::u16string text;
    std::vector<std::u16string> items;
    int curSel = -1;
    bool enabled = true;
    bool masked = false;
};

void showHandWritten4gSetupOnce(const std::vector<ShownControl>& shown);
