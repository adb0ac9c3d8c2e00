// SPDX-License-Identifier: Apache-2.0
// The list of settings that `set --help` prints: every name `set` takes, grouped and ordered as the
// windows show them, with the form of its value, made from the same tables that `set` uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string settingsHelp();
// The names that help lists, timer1..timer3 as three, in its order.
const std::vector<std::string>& settingNames();
// What a setting takes from a list, as it is written on the command line: a list's entries, a switch's
// on and off, the presets' "COUNTRY / OPERATOR" and Other; none for a setting typed freely.
std::vector<std::string> settingValues(std::string_view name);
