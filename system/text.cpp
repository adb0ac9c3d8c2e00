// SPDX-License-Identifier: Apache-2.0
#include "system/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

// Converts between UTF-8 and UTF-16 and trims text of either kind. fromUtf8 reads the sequence
// length from the lead byte, gathers the code point and writes one or two units; toUtf8 goes the
// other way and joins a surrogate pair before it encodes. The two trimmed overloads share one
// template and return views into the caller's text, which must therefore outlive the result.
std::u16string fromUtf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // A byte that opens no sequence, or whose sequence would run past the end of the text,
        // keeps these two values: it gives one U+FFFD and the scan moves on by a single byte.
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((b >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((b >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        }
        i += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper ten bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::uint32_t cp = t[i];
        // The bound on i + 1 comes first, so that a high surrogate ending the text does not read
        // past it.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00u);
            // The low half is already part of cp; without this step the loop would encode it a
            // second time.
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    // The char8_t string is what tells the path that its bytes are UTF-8, whatever the system's
    // narrow encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

namespace {
template <class View> View trimmedOf(View text, View blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    // Text that is empty or all blanks ends here, so the search from the back below is sure to
    // find a character.
    if (first == View::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    return trimmedOf(text, blanks);
}

std::u16string_view trimmed(std::u16string_view text, std::u16string_view blanks) {
    return trimmedOf(text, blanks);
}

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row of the table at a time: row[j] is the distance from a's first i letters to b's first j.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            std::size_t best = diagonal + (asciiLower(a[i - 1]) == asciiLower(b[j - 1]) ? 0 : 1);
            if (above + 1 < best) best = above + 1;
            if (row[j - 1] + 1 < best) best = row[j - 1] + 1;
            row[j] = best;
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::size_t editDistanceWithin(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap >= limit) return limit;
    if (a.empty() || b.empty()) return gap;
    // As editDistance, every value capped at `cap`. A path through row i, column j costs at least
    // |j - i| to get there and the difference of what is left of the two texts, |d - (j - i)|, after
    // it: the cells where that reaches the cap are left at the cap (a band of diagonals), and once every
    // cell of a row, with what is left after it, reaches the cap, so does the distance.
    using Signed = std::ptrdiff_t;
    const auto cap = static_cast<Signed>(std::min(limit, std::max(a.size(), b.size()) + 1));
    const auto m = static_cast<Signed>(a.size()), n = static_cast<Signed>(b.size()), d = n - m;
    const Signed lowest = -((cap - d - 1) / 2), highest = (cap + d - 1) / 2; // of j - i in the band
    std::vector<Signed> cells(b.size() + 1);
    Signed* const row = cells.data();
    const char* const x = a.data();
    const char* const y = b.data();
    for (Signed j = 0; j <= n; ++j)
        row[j] = j <= highest ? j : cap;
    for (Signed i = 1; i <= m; ++i) {
        const Signed first = std::max<Signed>(1, i + lowest), last = std::min(n, i + highest);
        Signed diagonal = row[first - 1];
        row[first - 1] = first - 1 == 0 && i + lowest <= 0 ? std::min(i, cap) : cap;
        Signed least = row[first - 1] + std::abs(d - (first - 1 - i));
        const char letter = asciiLower(x[i - 1]);
        for (Signed j = first; j <= last; ++j) {
            const Signed above = row[j];
            Signed best = diagonal + (letter == asciiLower(y[j - 1]) ? 0 : 1);
            if (above + 1 < best) best = above + 1;
            if (row[j - 1] + 1 < best) best = row[j - 1] + 1;
            if (cap < best) best = cap;
            row[j] = best;
            if (const Signed floor = best + std::abs(d - (j - i)); floor < least) least = floor;
            diagonal = above;
        }
        if (least >= cap) return limit;
    }
    return row[n] >= cap ? limit : static_cast<std::size_t>(row[n]);
}

EditDistancesFrom::EditDistancesFrom(std::string_view text)
    : size_(text.size()), words_((text.size() + 63) / 64), where_(256 * words_), up_(2 * words_) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(asciiLower(text[i]));
        ++count_[byte];
        where_[byte * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
    }
}

// Each edit mends at most one byte that one text holds more often than the other (case ignored), so
// the distance is at least the longer text's length less the bytes the two have in common.
std::size_t EditDistancesFrom::floorTo(std::string_view other) {
    std::size_t* const taken = taken_.data();
    const std::size_t* const count = count_.data();
    std::size_t common = 0;
    for (const char c : other) {
        const auto byte = static_cast<unsigned char>(asciiLower(c));
        if (taken[byte] < count[byte]) {
            ++taken[byte];
            ++common;
        }
    }
    for (const char c : other)
        taken[static_cast<unsigned char>(asciiLower(c))] = 0;
    return std::max(size_, other.size()) - common;
}

// editDistance's table a column at a time, one column for each byte of `other`, the text down its
// rows: each row's step from the row above (+1, 0 or -1) is one bit in one of two words, 64 rows to
// the pair, and a whole column follows from the one before in a few word operations (Myers' bit-vector
// algorithm, in the form Hyyrö gives for whole texts; the row above the text steps by +1 each column).
std::size_t EditDistancesFrom::to(std::string_view other) const {
    if (size_ == 0) return other.size();
    std::uint64_t* const plus = up_.data();
    std::uint64_t* const minus = plus + words_;
    std::fill(plus, plus + words_, ~std::uint64_t{0}); // the first column: 0, 1, 2 ...
    std::fill(minus, minus + words_, std::uint64_t{0});
    const std::uint64_t lastRow = std::uint64_t{1} << ((size_ - 1) % 64);
    const std::uint64_t* const where = where_.data();
    std::size_t distance = size_;
    for (const char c : other) {
        const std::uint64_t* const equal = where + static_cast<unsigned char>(asciiLower(c)) * words_;
        int carry = 1; // the step along the row above the word's first
        for (std::size_t w = 0; w < words_; ++w) {
            std::uint64_t eq = equal[w];
            const std::uint64_t pv = plus[w], mv = minus[w];
            const std::uint64_t xv = eq | mv;
            if (carry < 0) eq |= 1;
            const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
            std::uint64_t ph = mv | ~(xh | pv);
            std::uint64_t mh = pv & xh;
            const std::uint64_t last = w + 1 == words_ ? lastRow : std::uint64_t{1} << 63;
            const int out = (ph & last) != 0 ? 1 : (mh & last) != 0 ? -1 : 0;
            ph <<= 1;
            mh <<= 1;
            if (carry < 0) mh |= 1;
            if (carry > 0) ph |= 1;
            plus[w] = mh | ~(xv | ph);
            minus[w] = ph & xv;
            carry = out;
        }
        distance = carry > 0 ? distance + 1 : carry < 0 ? distance - 1 : distance;
    }
    return distance;
}
