// SPDX-License-Identifier: Apache-2.0
// The program's picture at the sizes Windows asks for (16, 32, 48 pixels and what the screen's scale
// makes of them): area averaging over premultiplied pixels, so that transparent pixels lend no colour to
// the edges. No Windows API here: the build's icon-file writer uses it too.
#pragma once

#include "platform/icon.h"

#include <cstdint>
#include <vector>

// size x size ARGB pixels, row by row from the top; empty for an empty picture.
std::vector<std::uint32_t> scaledIconPixels(const Icon& icon, int size);
