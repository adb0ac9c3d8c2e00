// SPDX-License-Identifier: Apache-2.0
#include "cfg/value_parse.h"

#include "rules/interval_code.h"
#include "rules/main_window_rules.h"
#include "system/text.h"

#include <array>
#include <cctype>
#include <vector>

namespace {

// Turns typed text into numbers, clock times, intervals, switches and list positions. A parser
// returns nothing when the text does not fit, matchEntry returns -1, and neither says why.
// parseUint32 is the base of the colon forms, the interval's count and positions in a list, while
// loose gives the spelling that parseOnOff and matchEntry compare. Form and size are checked, not
// meaning: "99:99" passes as a time of day.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// "a:b" or "a:b:c" into numbers of 1 to 3 digits, each at most 255.
template <std::size_t N> std::optional<std::array<std::uint8_t, N>> parseColonParts(std::string_view text) {
    text = trimmed(text);
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // The last part takes all that is left, so a colon too many stays in it and parseUint32
        // refuses it: with N = 2, "1:2:3" leaves "2:3".
        const std::size_t colon = i + 1 < N ? text.find(':') : std::string_view::npos;
        if (i + 1 < N && colon == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(0, colon);
        if (part.empty() || part.size() > 3) return std::nullopt;
        const auto v = parseUint32(part);
        // Three digits reach 999, and the cast below would turn 256 into 0.
        if (!v || *v > 255) return std::nullopt;
        out[i] = static_cast<std::uint8_t>(*v);
        text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    }
    return out;
}

// Lower case, blanks collapsed to one space: how two spellings of an entry are compared loosely.
std::string loose(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : trimmed(text)) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        // A run of blanks is written as one space, and only once another character follows: "5 \t
        // Min" becomes "5 min".
        if (blank) out.push_back(' ');
        blank = false;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

} // namespace

std::optional<std::uint32_t> parseUint32(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    // 64 bits leave room for one digit past the limit before the test: "4294967295" is taken,
    // "4294967296" is refused at its last digit.
    std::uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
}

std::optional<TimeOfDay> parseTimeOfDay(std::string_view text) {
    const auto parts = parseColonParts<2>(text);
    if (!parts) return std::nullopt;
    return TimeOfDay{(*parts)[0], (*parts)[1]};
}

std::optional<TimeLapse> parseTimeLapse(std::string_view text) {
    const auto parts = parseColonParts<3>(text);
    if (!parts) return std::nullopt;
    return TimeLapse{(*parts)[0], (*parts)[1], (*parts)[2]};
}

// Splits after the leading digits, so "5min" and "5 min" read alike; without digits parseUint32
// gets an empty text and refuses. The count is not held to its unit's range.
std::optional<IntervalTyped> parseInterval(std::string_view text) {
    text = trimmed(text);
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    const auto number = parseUint32(text.substr(0, digits));
    if (!number) return std::nullopt;
    const int unit =
        matchEntry(trimmed(text.substr(digits)), mainWindowList(MainWindowList::IntervalUnit).entries);
    // A unit given by its position ("90 0") would be a misreading waiting to happen.
    const std::string_view unitText = trimmed(text.substr(digits));
    // The test for an empty unit must stand before unitText[0] is read.
    if (unit < 0 || unitText.empty() || (unitText[0] >= '0' && unitText[0] <= '9')) return std::nullopt;
    return IntervalTyped{*number, unit};
}

std::optional<bool> parseOnOff(std::string_view text) {
    const std::string t = loose(text);
    if (t == "on") return true;
    if (t == "off") return false;
    return std::nullopt;
}

// Tries the exact spelling, then the loose one, then the position from 0. An entry that is itself
// a number thus wins over a position: with entries "5" and "3", the text "3" gives 1.
int matchEntry(std::string_view text, std::span<const std::u16string_view> entries) {
    const std::u16string wide = fromUtf8(text);
    // The exact pass lets entries that differ only in case still be chosen by their precise
    // spelling.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == wide) return static_cast<int>(i);
    int found = -1;
    const std::string key = loose(text);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (loose(toUtf8(entries[i])) != key) continue;
        if (found >= 0) return -1; // two entries differ only in case or blanks: neither is meant surely
        found = static_cast<int>(i);
    }
    if (found >= 0) return found;
    const auto pos = parseUint32(text);
    // The bound also keeps the cast to int in range; a position equal to the size is refused.
    if (pos && *pos < entries.size()) return static_cast<int>(*pos);
    return -1;
}

std::string entryList(std::span<const std::u16string_view> entries) {
    std::string out;
    for (std::u16string_view e : entries) {
        // The quotes make even an empty entry add text, so the separator is missing before the
        // first entry only.
        if (!out.empty()) out += ", ";
        // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict overlap for "\"" + string.
        out.append("\"").append(toUtf8(e)).append("\"");
    }
    return out;
}
