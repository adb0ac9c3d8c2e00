// SPDX-License-Identifier: Apache-2.0
#include "settings/text_field.h"

#include "language/translation.h"

#include <algorithm>

std::u16string readTextField(const std::uint8_t* field, std::size_t width) {
    // Sized once and cut after: every text of a dialog is read at each opening.
    std::u16string text(width, u'\0');
    char16_t* out = text.data();
    for (const std::uint8_t* b = field; b != field + width; ++b) {
        if (*b == 0) continue; // fill, wherever it stands
        // The camera's characters are signed bytes: 0x80..0xFF come out as U+FF80..U+FFFF, and the
        // low byte written back restores them.
        *out++ = static_cast<char16_t>(static_cast<std::int16_t>(static_cast<std::int8_t>(*b)));
    }
    while (out != text.data() && out[-1] == u' ')
        --out;
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

void writeTextField(std::u16string_view text, std::uint8_t* field, std::size_t width) {
    std::fill_n(field, width, std::uint8_t{0});
    std::size_t n = std::min(text.size(), width);
    for (std::size_t i = 0; i < n; ++i)
        field[i] = static_cast<std::uint8_t>(text[i] & 0xFF);
}

bool textFieldHolds(char16_t c) {
    // A byte is stored and read back as a signed character; a zero byte is fill and never read.
    return (c >= 0x01 && c <= 0x7F) || c >= 0xFF80;
}

std::u16string_view firstUnheldCharacter(std::u16string_view text) {
    const auto at = std::find_if_not(text.begin(), text.end(), textFieldHolds);
    if (at == text.end()) return {};
    const std::size_t pos = static_cast<std::size_t>(at - text.begin());
    const bool pair = *at >= 0xD800 && *at <= 0xDBFF && pos + 1 < text.size() && text[pos + 1] >= 0xDC00 &&
                      text[pos + 1] <= 0xDFFF;
    return text.substr(pos, pair ? 2 : 1);
}

std::u16string cannotHoldMessage(std::u16string_view field, std::u16string_view character) {
    return formatted(u"%1 cannot hold the character \"%2\".", {field, character});
}
