// SPDX-License-Identifier: Apache-2.0
#include "rules/digit_rules.h"

#include <cstdio>

namespace {
bool isWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

std::int16_t digitsNumber(const FourDigits& digits) {
    // Computed wide, then wrapped to 16 bits once: the same as wrapping after every step.
    int number = 0;
    for (std::uint8_t d : digits)
        number = number * 10 + d;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(number & 0xFFFF));
}

std::u16string digitsOpeningText(const FourDigits& digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(digitsNumber(digits)));
    std::u16string text;
    for (const char* p = buffer; *p; ++p)
        text.push_back(static_cast<char16_t>(*p));
    return text;
}

DigitText parseDigitText(std::u16string_view text) {
    if (text.size() > static_cast<std::size_t>(DIGIT_TEXT_MAX_CHARS)) return {DigitVerdict::TooLong, {}};
    if (text.empty() || text == u"0000") return {DigitVerdict::Null, {}};

    // Trailing blanks cannot change the number read below (it stops at the first non-digit), so the
    // text is read as it stands.
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-' && i + 1 < text.size() && isDigit(text[i + 1]))
            return {DigitVerdict::Negative, {}};
        ++i;
    }
    int number = 0; // at most four characters, so at most 9999
    for (; i < text.size() && isDigit(text[i]); ++i)
        number = number * 10 + (text[i] - u'0');

    DigitText result;
    result.digits = {static_cast<std::uint8_t>(number / 1000), static_cast<std::uint8_t>(number % 1000 / 100),
                     static_cast<std::uint8_t>(number % 100 / 10), static_cast<std::uint8_t>(number % 10)};
    return result;
}
