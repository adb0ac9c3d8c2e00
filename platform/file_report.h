// SPDX-License-Identifier: Apache-2.0
// The platform's report of a file error: a message box with the stop icon naming the file and the
// cause, OK button, over the window that was working with the file.
#pragma once

#include "system/file.h"

void reportFileError(const FileError& error);
