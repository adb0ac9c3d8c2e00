// SPDX-License-Identifier: Apache-2.0
// The program's icon, drawn in code so that no binary picture needs to be shipped.
#pragma once

#include "platform/icon.h"

inline constexpr int IDR_MAINFRAME = 128;

// 64 x 64 ARGB, drawn when the program was built (icon_drawing.h).
const Icon& appIcon();
// nullptr when no icon has this resource id.
const Icon* findIcon(int resourceId);
// Hands the window backends the program's icons (findIcon, the program's own IDR_MAINFRAME): called by
// each program, test or tool that shows the program's windows, before the first.
void installProgramIcons();
