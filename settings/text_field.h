// SPDX-License-Identifier: Apache-2.0
// Text fields of the settings image: N bytes, one character per byte, zero bytes as fill.
//
//   readTextField(field, width)         the characters of the field: zero bytes skipped, every other
//                                        byte sign-extended to 16 bits, trailing spaces removed
//   writeTextField(text, field, width)  zero-fills the field, then stores the low byte of each
//                                        character, at most width characters
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::u16string readTextField(const std::uint8_t* field, std::size_t width);
void writeTextField(std::u16string_view text, std::uint8_t* field, std::size_t width);
