// SPDX-License-Identifier: Apache-2.0
// Numbers as files hold them, whatever the host's byte order: the settings image and the icon files
// store theirs little-endian (least significant byte first), PNG big-endian.
//
//   loadLittleEndian32(at), storeLittleEndian32(at, v)   four bytes in place
//   appendLittleEndian(out, v, bytes)                     the low `bytes` bytes of v, at the end
//   appendBigEndian(out, v, bytes)                        the same, most significant first
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline std::uint32_t loadLittleEndian32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

inline void storeLittleEndian32(std::uint8_t* at, std::uint32_t v) {
    for (std::size_t k = 0; k < 4; ++k)
        at[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

inline void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t v, std::size_t bytes) {
    for (std::size_t k = 0; k < bytes; ++k)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

inline void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v, std::size_t bytes) {
    for (std::size_t k = bytes; k-- > 0;)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
