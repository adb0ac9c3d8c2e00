// SPDX-License-Identifier: Apache-2.0
// Start-up in the browser: the browser window system installed around start().
#pragma once

#include <functional>

// Runs start() with the browser window system installed; returns the program's exit code.
int runWithWeb(const std::function<void()>& start);
