// SPDX-License-Identifier: Apache-2.0
// Text fields of the settings image: N bytes, one character per byte, zero bytes as fill.
//
//   readTextField(field, width)         the characters of the field: zero bytes skipped, every other
//                                        byte sign-extended to 16 bits, trailing spaces removed
//   writeTextField(text, field, width)  zero-fills the field, then stores the low byte of each
//                                        character, at most width characters
//   textFieldHolds(c)                   whether a field gives c back as it was stored: U+0001 to
//                                        U+007F and U+FF80 to U+FFFF; any other character would come
//                                        back as another one ("Ł" as "A")
//   firstUnheldCharacter(text)          the first character of text that a field does not hold (a
//                                        surrogate pair whole), or an empty view
//   cannotHoldMessage(field, character) the windows' refusal of such a character
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::u16string readTextField(const std::uint8_t* field, std::size_t width);
void writeTextField(std::u16string_view text, std::uint8_t* field, std::size_t width);

bool textFieldHolds(char16_t c);
std::u16string_view firstUnheldCharacter(std::u16string_view text);
std::u16string cannotHoldMessage(std::u16string_view field, std::u16string_view character);
