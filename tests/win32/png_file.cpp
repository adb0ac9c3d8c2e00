// SPDX-License-Identifier: Apache-2.0
#include "png_file.h"

#include "resources/png_encoding.h"

#include <cstdio>

// Encodes a picture as an RGB PNG and writes it, refusing sizes that are not positive and pixel
// vectors shorter than width x height.
bool writePng(const std::wstring& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return false;
    const std::vector<std::uint8_t> file = encodePng(width, height, pixels, PngPixels::Rgb);
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose stands first so the file is closed even after a short write; its flush can fail too.
    return std::fclose(out) == 0 && ok;
}
