#include "settings/text_field.h"

#include <algorithm>

std::u16string readTextField(const std::uint8_t* field, std::size_t width) {
    std::u16string text;
    text.reserve(width);
    for (std::size_t i = 0; i < width; ++i) {
        std::uint8_t b = field[i];
        if (b == 0) continue; // fill, wherever it stands
        // The camera's characters are signed bytes: 0x80..0xFF come out as U+FF80..U+FFFF, and the
        // low byte written back restores them.
        text.push_back(static_cast<char16_t>(static_cast<std::int16_t>(static_cast<std::int8_t>(b))));
    }
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
    return text;
}

void writeTextField(std::u16string_view text, std::uint8_t* field, std::size_t width) {
    std::fill_n(field, width, std::uint8_t{0});
    std::size_t n = std::min(text.size(), width);
    for (std::size_t i = 0; i < n; ++i)
        field[i] = static_cast<std::uint8_t>(text[i] & 0xFF);
}
