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
//                                  a band of 2 * limit + 1 bytes of each row and ends once a row is all
//                                  at the limit
//   EditDistancesFrom(text)        one text against many b, its bytes set out once: .to(b) is
//                                  editDistance(text, b) at one step per byte of b and 64 bytes of the
//                                  text (the bit-vector form of the same table); .floorTo(b) a floor
//                                  of it that costs a count of b's bytes
// Written by hand rather than taken from a library (utfcpp, ICU, simdutf): the two conversions are a few
// dozen lines, need no validation beyond replacing what does not decode with U+FFFD, and so the system
// library builds for Linux and MinGW alike without a third-party dependency.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view text);
// A path named in UTF-8. (A path made from a plain std::string takes the system's narrow encoding,
// which on Windows is the ANSI code page, not UTF-8.)
std::filesystem::path pathFromUtf8(std::string_view utf8);

std::string_view trimmed(std::string_view text, std::string_view blanks = " \t");
std::u16string_view trimmed(std::u16string_view text, std::u16string_view blanks = u" \t");

std::size_t editDistance(std::string_view a, std::string_view b);
std::size_t editDistanceWithin(std::string_view a, std::string_view b, std::size_t limit);

class EditDistancesFrom {
  public:
    explicit EditDistancesFrom(std::string_view text);
    std::size_t floorTo(std::string_view other);
    std::size_t to(std::string_view other) const;

  private:
    std::size_t size_, words_;
    std::vector<std::uint64_t> where_; // by byte, then word: bit k of word w is the text's byte 64 w + k
    std::array<std::size_t, 256> count_{};
    std::array<std::size_t, 256> taken_{};  // of count_, by the other text; all 0 between calls
    mutable std::vector<std::uint64_t> up_; // the column's steps, two words a word of the text
};
