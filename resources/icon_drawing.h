// SPDX-License-Identifier: Apache-2.0
// The drawing of the program icon, run at build time to produce its pixels (resources/icon.h serves them).
#pragma once

#include "platform/icon.h"

#include <cstdint>

inline constexpr int APP_ICON_SIZE = 64;

// 64 x 64 ARGB, row by row from the top.
Icon drawAppIconPixels();
// The same drawing at another size (its shapes are laid out on a 64-unit square and sampled at each
// pixel of the size asked for, so a large icon is drawn, not enlarged).
Icon drawAppIcon(int size);

// The pixels drawAppIconPixels gave when the program was built (generated source).
extern const std::uint32_t APP_ICON_PIXELS[APP_ICON_SIZE * APP_ICON_SIZE];
