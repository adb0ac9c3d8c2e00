// SPDX-License-Identifier: Apache-2.0
#include "platform/dialog_units.h"

#include <cstdint>

// Scales template rectangles and font sizes to pixels through one rounding division, which yields
// -1 for a zero divisor.
int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    // Division truncates toward zero, so half the divisor is first added away from zero: 35 / 4
    // becomes 37 / 4 = 9.
    const std::int64_t r = ((p < 0) != (c < 0)) ? (p - half) / c : (p + half) / c;
    return static_cast<int>(r);
}

CRect dialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int cx, int cy) {
    const int left = mulDiv(x, base.x, 4);
    const int top = mulDiv(y, base.y, 8);
    return {left, top, left + mulDiv(cx, base.x, 4), top + mulDiv(cy, base.y, 8)};
}

DialogBaseUnits baseUnitsOf(int alphabetWidth, int height) {
    // Dividing by 26, not 52, keeps twice the average for rounding: 390 gives 15, then 8.
    return {(alphabetWidth / 26 + 1) / 2, height};
}

int fontPixels(int points, int dotsPerInch) {
    return mulDiv(points > 0 ? points : 8, dotsPerInch, 72);
}
