// SPDX-License-Identifier: Apache-2.0
// The steps the 4G setup's tests under Wine share: tarnwick.exe started, its main window found and the
// 4G setup opened from it in one mode; at the end the setup cancelled and the program ended by Exit.
#pragma once

#include "window_driver.h"

struct FourGSetupRun {
    RunningProgram program;
    HWND main = nullptr;
    HWND setup = nullptr;
};

// Each fails fatally at the step that did not happen: call them inside ASSERT_NO_FATAL_FAILURE.
void openFourGSetupIn(FourGSetupRun& run, const wchar_t* mode);
void cancelFourGSetupAndExit(FourGSetupRun& run);
