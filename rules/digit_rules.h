// SPDX-License-Identifier: Apache-2.0
// The rules of a four-digit value (camera password, serial-number stamp), apart from any window: the
// text it opens with, and how a typed text becomes four digits or is refused.
//
//   FourDigits                         four values, most significant first; each 0-9 when valid
//   DIGIT_TEXT_MAX_CHARS               the longest text the edit takes (4)
//   digitsNumber(digits)               ((d0*10 + d1)*10 + d2)*10 + d3 in signed 16-bit arithmetic:
//                                      digits above 9, only possible from a loaded file, wrap
//   digitsOpeningText(digits)          that number formatted like printf "%04d": "0012", "-005",
//                                      "21161"; longer than 4 characters or signed only for digits
//                                      above 9
//   parseDigitText(text)               Accepted with the four digits, or the reason for refusal:
//     TooLong   more than 4 characters
//     Null      the empty text or exactly "0000" (compared as typed, nothing removed first)
//     Negative  a minus sign right before the digits, after leading white space ("-12", " -3",
//               "-0"): a negative number has no form as four digits 0-9
//   Every other text is accepted: leading white space and one plus sign are skipped, the digits that
//   follow are the number, the rest is ignored, and a text without digits there stands for 0 ("000",
//   "000 ", "ab", "   ", "-" and "-x" all give 0, 0, 0, 0).
#pragma once

#include "language/translation.h"
#include "settings/field_table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using FourDigits = std::array<std::uint8_t, 4>;
static_assert(fieldInfo("passwordDigits").width == std::tuple_size_v<FourDigits> &&
                  fieldInfo("serialDigits").width == std::tuple_size_v<FourDigits>,
              "the password and serial-number fields keep four digits, one a byte");

// One character a digit: the edit takes as many characters as the field keeps digits.
inline constexpr int DIGIT_TEXT_MAX_CHARS = static_cast<int>(fieldInfo("passwordDigits").width);

// What each dialog says when it refuses a Null or a Negative text.
inline constexpr std::u16string_view NULL_PASSWORD_MESSAGE = N_(u"Null password!");
inline constexpr std::u16string_view INVALID_PASSWORD_MESSAGE = N_(u"Invalid password!");
inline constexpr std::u16string_view NULL_SERIAL_NO_MESSAGE = N_(u"Null serial number!");
inline constexpr std::u16string_view INVALID_SERIAL_NO_MESSAGE = N_(u"Invalid serial number!");

std::int16_t digitsNumber(const FourDigits& digits);
std::u16string digitsOpeningText(const FourDigits& digits);

enum class DigitVerdict { Accepted, TooLong, Null, Negative };

struct DigitText {
    DigitVerdict verdict = DigitVerdict::Accepted;
    FourDigits digits{}; // all zero unless accepted
};

DigitText parseDigitText(std::u16string_view text);
