// SPDX-License-Identifier: Apache-2.0
// Window texts are UTF-16, as the controls hold them; file names and logs are UTF-8.
//
//   fromUtf8(utf8), toUtf8(text)   the two conversions; what does not decode becomes U+FFFD
//   pathFromUtf8(utf8)             a file-system path named in UTF-8
//   trimmed(text[, blanks])        without the leading and trailing characters of `blanks` (space and
//                                  tab unless told otherwise), for either kind of text
//   editDistance(a, b)             the insertions, deletions and substitutions that make a into b, bytes
//                                  compared ignoring ASCII case (for the nearest names of a mistyped one)
//   editDistanceWithin(a, b, limit)   the same, or `limit` if it is `limit` or more: the work stays within
//                                  a band of 2 * limit + 1 bytes of each row, so that a long text against
//                                  short names costs their length, not the text's
// Written by hand rather than taken from a library (utfcpp, ICU, simdutf): the two conversions are a few
// dozen lines, need no validation beyond replacing what does not decode with U+FFFD, and so the system
// library builds for Linux and MinGW alike without a third-party dependency.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view text);
// A path named in UTF-8. (A path made from a plain std::string takes the system's narrow encoding,
// which on Windows is the ANSI code page, not UTF-8.)
std::filesystem::path pathFromUtf8(std::string_view utf8);

std::string_view trimmed(std::string_view text, std::string_view blanks = " \t");
std::u16string_view trimmed(std::u16string_view text, std::u16string_view blanks = u" \t");

std::size_t editDistance(std::string_view a, std::string_view b);
std::size_t editDistanceWithin(std::string_view a, std::string_view b, std::size_t limit);
