// SPDX-License-Identifier: Apache-2.0
// An icon: 32-bit ARGB pixels, row by row from the top.
#pragma once

#include <cstdint>
#include <vector>

struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};
