// SPDX-License-Identifier: Apache-2.0
// Writes the program icon as a PNG file of the size asked for (64 unless told), for the desktop entry.
// The PNG is left uncompressed (zlib "stored" blocks), so no image or compression library is needed at
// build time.
#include "resources/icon_drawing.h"
#include "resources/png_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : APP_ICON_SIZE;
    if ((argc != 2 && argc != 3) || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    const Icon icon = drawAppIcon(size);
    const std::vector<std::uint8_t> png = encodePng(icon.width, icon.height, icon.argb, PngPixels::Rgba);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
