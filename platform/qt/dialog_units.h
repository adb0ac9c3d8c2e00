// SPDX-License-Identifier: Apache-2.0
// Dialog units to pixels, as dialog templates were designed to be laid out: the base units come from
// the template font's average character width and its height.
#pragma once

#include "platform/types.h"

struct DialogBaseUnits {
    int x = 0; // average character width in pixels
    int y = 0; // character height in pixels
};

// a * b / c, rounded half away from zero (the original platform's MulDiv).
int mulDiv(int a, int b, int c);

// One template rectangle in pixels: each of position and size is mapped on its own.
CRect dialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int cx, int cy);
