// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/icon_scale.h"

#include <algorithm>

// Resamples an icon to a square by averaging the source pixels under each target pixel, colours
// weighted by alpha. Sizes that are not positive, or too few pixels, give an empty result.
std::vector<std::uint32_t> scaledIconPixels(const Icon& icon, int size) {
    if (icon.width <= 0 || icon.height <= 0 || size <= 0 ||
        icon.argb.size() < static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
        return {};
    std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int x0 = x * icon.width / size;
            // Shrinking 32 to 16, x = 1 covers columns 2 and 3. Enlarging 16 to 32, x = 0 would
            // cover 0 to 0, nothing, so the range is widened to one column.
            const int x1 = std::max(x0 + 1, (x + 1) * icon.width / size);
            const int y0 = y * icon.height / size;
            const int y1 = std::max(y0 + 1, (y + 1) * icon.height / size);
            std::uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t p =
                        icon.argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(icon.width) +
                                  static_cast<std::size_t>(sx)];
                    const std::uint32_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    ++n;
                }
            std::uint32_t pixel = 0;
            // Fully transparent boxes stay 0, which avoids dividing by zero. One opaque red and
            // one clear pixel give alpha 255 / 2 = 127 but red still 255, so edges do not darken.
            if (a > 0)
                pixel = static_cast<std::uint32_t>(a / n) << 24 | static_cast<std::uint32_t>(r / a) << 16 |
                        static_cast<std::uint32_t>(g / a) << 8 | static_cast<std::uint32_t>(b / a);
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                pixel;
        }
    return out;
}
