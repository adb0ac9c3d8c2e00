// SPDX-License-Identifier: Apache-2.0
// The turn at a file on Windows (file_ops_win32.cpp): a named mutex per full path, taken by every read
// and replacement through the file layer, recursive in the thread that holds it.
//
//   holdTurnAgain(path)   the turn, taken now (once more, when this thread holds it); nullptr while
//                         another process has it
//   waitForTurn(path, ms) the same, asked again every 10 ms for at most ms milliseconds; nullptr when
//                         another process still has it then
//   letTurnGo(mutex)      gives it back
#pragma once

#include <windows.h>

#include <string>

HANDLE holdTurnAgain(const std::string& path);
HANDLE waitForTurn(const std::string& path, unsigned milliseconds);
void letTurnGo(HANDLE mutex);
