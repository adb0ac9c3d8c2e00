// SPDX-License-Identifier: Apache-2.0
// File-dialog filters as Qt reads them: "Label (pattern pattern)".
#pragma once

#include "platform/file_dialog.h"

#include <string>

// A label that already ends with its pattern in parentheses, such as "Config file(*.cfg)", is kept;
// otherwise the pattern is appended, its ";"-separated parts separated by blanks.
std::u16string qtNameFilter(const FileFilter& filter);
