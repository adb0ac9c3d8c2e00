// SPDX-License-Identifier: Apache-2.0
// Start-up in the browser: the browser window system installed around start().
#pragma once

#include <functional>

#include <string>

// Runs start() with the browser window system installed; returns the program's exit code. accountsFile:
// where the program reads the user's sender accounts, which every window's menu offers to fill from a
// file the user picks (the page's memory only: nothing is stored anywhere else).
int runWithWeb(const std::function<void()>& start, std::string accountsFile);
