// SPDX-License-Identifier: Apache-2.0
#include "resources/png_encoding.h"

#include "system/byte_order.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a PNG file in memory. encodePng turns the pixels into a header and filtered rows,
// zlibStored wraps the rows in a zlib stream, and chunk frames each part with its length and
// checksum. Two checksums are in play: crc32 covers a chunk's type and data, adler32 the raw rows
// inside the stream. The crc table is filled on the first call and reused by later ones.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// a is one plus the sum of the bytes and b the sum of the successive values of a, so a must be
// updated first. A single zero byte leaves both at 1 and gives 0x00010001; empty data gives 1.
std::uint32_t adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// PNG's numbers are big-endian.
void chunk(Bytes& out, const char* type, const Bytes& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(out.data() + start, out.size() - start), 4);
}

// A zlib stream of stored deflate blocks, whose lengths alone are little-endian.
Bytes zlibStored(const Bytes& raw) {
    Bytes z = {0x78, 0x01};
    std::size_t pos = 0;
    // A block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, and only the
    // last is marked final. Testing at the end lets empty input still write one final block of
    // length 0.
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        appendLittleEndian(z, static_cast<std::uint32_t>(len), 2);
        appendLittleEndian(z, static_cast<std::uint32_t>(~len), 2);
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    appendBigEndian(z, adler32(raw), 4);
    return z;
}

} // namespace

std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint32_t> argb,
                                    PngPixels kind) {
    const bool alpha = kind == PngPixels::Rgba;
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(width), 4);
    appendBigEndian(header, static_cast<std::uint32_t>(height), 4);
    // 8 bits a channel, RGB (2) or RGBA (6); deflate, no filter, no interlace.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});

    Bytes raw; // each row: filter type 0, then R G B (A) per pixel
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)];
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p)});
            if (alpha) raw.push_back(static_cast<std::uint8_t>(p >> 24));
        }
    }

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", {});
    return png;
}
