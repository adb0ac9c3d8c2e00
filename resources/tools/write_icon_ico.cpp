// SPDX-License-Identifier: Apache-2.0
// Writes the program icon as a Windows .ico file (one 32-bit image with its alpha, in the bitmap form
// every reader takes, NSIS included) for the installer and the Start-menu entry.
#include "resources/icon.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFFu);
    put16(out, v >> 16);
}

Bytes encodeIco(const Icon& icon) {
    const auto width = static_cast<std::uint32_t>(icon.width);
    const auto height = static_cast<std::uint32_t>(icon.height);
    const std::uint32_t maskRow = (width + 31) / 32 * 4; // the AND mask: 1 bit a pixel, rows of 32 bits
    Bytes image;
    put32(image, 40); // BITMAPINFOHEADER
    put32(image, width);
    put32(image, height * 2); // the colour rows and the mask rows
    put16(image, 1);
    put16(image, 32);
    put32(image, 0); // BI_RGB
    put32(image, width * height * 4 + maskRow * height);
    for (int i = 0; i < 4; ++i)
        put32(image, 0);
    for (std::uint32_t y = height; y-- > 0;) // bottom row first
        for (std::uint32_t x = 0; x < width; ++x)
            put32(image, icon.argb[y * width + x]); // B G R A in memory
    for (std::uint32_t y = height; y-- > 0;)
        for (std::uint32_t byte = 0; byte < maskRow; ++byte) {
            std::uint8_t bits = 0;
            for (std::uint32_t bit = 0; bit < 8; ++bit) {
                const std::uint32_t x = byte * 8 + bit;
                // Transparent where the alpha is: readers without alpha still see the outline.
                if (x < width && (icon.argb[y * width + x] >> 24) == 0)
                    bits |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            image.push_back(bits);
        }

    Bytes ico;
    put16(ico, 0);
    put16(ico, 1); // an icon
    put16(ico, 1); // one image
    ico.push_back(static_cast<std::uint8_t>(width >= 256 ? 0 : width));
    ico.push_back(static_cast<std::uint8_t>(height >= 256 ? 0 : height));
    ico.push_back(0);
    ico.push_back(0);
    put16(ico, 1);
    put16(ico, 32);
    put32(ico, static_cast<std::uint32_t>(image.size()));
    put32(ico, 6 + 16);
    ico.insert(ico.end(), image.begin(), image.end());
    return ico;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const Bytes ico = encodeIco(appIcon());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
