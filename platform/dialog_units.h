// SPDX-License-Identifier: Apache-2.0
// Dialog units to pixels, as dialog templates were designed to be laid out: the base units come from
// the template font's average character width and its height. Window systems that lay out templates
// themselves (Qt, the browser) measure the font and map with these; Windows does it on its own.
#pragma once

#include "platform/types.h"

struct DialogBaseUnits {
    int x = 0; // average character width in pixels
    int y = 0; // character height in pixels
};

// The alphabet the average character width is measured on, upper case then lower case.
inline constexpr const char* BASE_UNIT_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The base units of a font whose BASE_UNIT_ALPHABET is alphabetWidth pixels wide and whose line is
// height pixels high: the average width rounded to the nearest pixel.
DialogBaseUnits baseUnitsOf(int alphabetWidth, int height);

// a * b / c, rounded half away from zero (the original platform's MulDiv).
int mulDiv(int a, int b, int c);

// One template rectangle in pixels: each of position and size is mapped on its own.
CRect dialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int cx, int cy);

// The template's font size in pixels at the screen's logical density (points at 72 to the inch).
int fontPixels(int points, int dotsPerInch);
