// SPDX-License-Identifier: Apache-2.0
// Start-up on Windows: the common controls, the Win32 window system installed around start().
#pragma once

#include <functional>

// Runs start() with the Win32 window system installed; returns the program's exit code.
int runWithWin32(const std::function<void()>& start);
