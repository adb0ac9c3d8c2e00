// SPDX-License-Identifier: Apache-2.0
// Names for the cases of a parameterised suite, made of what each case tries, so that ctest lists them
// the same way at every discovery and a failure says which value failed. GoogleTest takes only letters,
// digits and underscores in a name, and refuses a suite whose names repeat.
//
//   caseName(text)              the text as a name: letters and digits kept, any other ASCII character
//                               an underscore, a UTF-8 character U<code point>, a byte that is no UTF-8
//                               x<hex>; "empty" for an empty text
//   uniqueCaseName(names, i)    the i-th of these names, with _2, _3... on a name an earlier one took
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

inline std::string caseName(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    char hex[16];
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            name += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            name += '_';
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence names its character; anything else names its first byte.
        const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        std::uint32_t code = length == 4 ? c & 0x07u : length == 3 ? c & 0x0Fu : c & 0x1Fu;
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0u) == 0x80u;
            code = code << 6 | (next & 0x3Fu);
        }
        if (wellFormed) {
            std::snprintf(hex, sizeof hex, "U%04X", static_cast<unsigned>(code));
            i += length;
        } else {
            std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned>(c));
            ++i;
        }
        name += hex;
    }
    return name;
}

inline std::string uniqueCaseName(const std::vector<std::string>& names, std::size_t index) {
    int taken = 0;
    for (std::size_t i = 0; i < index; ++i)
        if (names[i] == names[index]) ++taken;
    return taken == 0 ? names[index] : names[index] + "_" + std::to_string(taken + 1);
}
