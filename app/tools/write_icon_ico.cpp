// SPDX-License-Identifier: Apache-2.0
// Writes the program icon as a Windows icon file (16 to 64 pixels as the window system scales the
// program's icon, 128 and 256 drawn at their size for Explorer's large views; 32-bit with alpha) for the
// program file's icon resource. Usage: write_icon_ico <output.ico>
#include "platform/win32/icon_scale.h"
#include "resources/icon.h"
#include "resources/icon_drawing.h"
#include "system/byte_order.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Icon files hold their numbers little-endian.
void put16(Bytes& b, unsigned v) {
    appendLittleEndian(b, v, 2);
}
void put32(Bytes& b, std::uint32_t v) {
    appendLittleEndian(b, v, 4);
}

// One image: a DIB header of twice the height (colour, then mask), BGRA rows from the bottom, and an
// all-clear mask (the alpha channel decides).
Bytes iconImage(const std::vector<std::uint32_t>& pixels, int size) {
    Bytes b;
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(size));
    put32(b, static_cast<std::uint32_t>(size * 2));
    put16(b, 1);  // planes
    put16(b, 32); // bits per pixel
    for (int i = 0; i < 6; ++i)
        put32(b, 0); // no compression, image size, resolution, colours
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            put32(b, pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                            static_cast<std::size_t>(x)]);
    const int maskRow = ((size + 31) / 32) * 4;
    b.insert(b.end(), static_cast<std::size_t>(maskRow) * static_cast<std::size_t>(size), 0);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icon_ico <output.ico>\n");
        return 2;
    }
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    std::vector<Bytes> images;
    for (int size : sizes)
        images.push_back(iconImage(
            size <= APP_ICON_SIZE ? scaledIconPixels(appIcon(), size) : drawAppIcon(size).argb, size));
    Bytes file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A width and height of 256 are written as 0.
        file.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
        file.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
        file.push_back(0); // no palette
        file.push_back(0);
        put16(file, 1);
        put16(file, 32);
        put32(file, static_cast<std::uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
