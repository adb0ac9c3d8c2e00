// SPDX-License-Identifier: Apache-2.0
#include "presets/provider_lookup.h"

#include "system/text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>

namespace {

// Matches what a user types against the countries and operators of the provider database, and
// links operators to the built-in presets. Names are compared in one of two reduced forms: folded
// keeps the gaps between words and serves searches, while letters drops them and serves the preset
// link. The find functions return the first match in file order as a pointer into the database,
// valid only as long as that database; nearestNames ranks suggestions by editDistance.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The Latin letters U+00C0 to U+017F without their marks, lower case ("*": the two signs among them, which
// stay), so that "Siminn" finds "Síminn" as a user without that key types it.
constexpr char16_t LATIN_BASE_FIRST = 0xC0;
// Indexed by code point minus 0xC0, so each position must keep its place: U+00ED gives index 45,
// which holds 'i'.
constexpr std::string_view LATIN_BASE = "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo*ouuuuyty"
                                        "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllll"
                                        "nnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// Lower case, Latin letters without their marks, runs of blanks as one space, no blanks at either end.
std::string folded(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char16_t c : fromUtf8(text)) {
        if (c == u' ' || c == u'\t') {
            // A blank is only remembered here and written before the next other character. None is
            // remembered while the output is empty, and one at the end is never written: "  a  b "
            // becomes "a b".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        // Wraps to a huge value for characters below 0xC0; the range test below comes before any
        // use as an index.
        const std::size_t latin = static_cast<std::size_t>(c - LATIN_BASE_FIRST);
        if (c < 0x80)
            out += lower(static_cast<char>(c));
        else if (c >= LATIN_BASE_FIRST && latin < LATIN_BASE.size() && LATIN_BASE[latin] != '*')
            out += LATIN_BASE[latin];
        else
            out += toUtf8(std::u16string_view(&c, 1));
    }
    return out;
}

// Only letters and digits, lower case: "T-Mobile" and "TMOBILE" meet.
std::string letters(std::string_view text) {
    // Bytes from 0x80 up are kept as they are, so accented letters still tell names apart here,
    // unlike in folded.
    std::string out;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80)
            out += lower(c);
    return out;
}

// Reads a network code with its usual separators: "274/01" gives "27401". Any other character
// makes the result empty, so a name holding digits is not taken for a code.
std::string digitsOnly(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            out += c;
        else if (c != '/' && c != ' ' && c != '-')
            return {};
    }
    return out;
}

} // namespace

std::string foldName(std::string_view text) {
    return folded(text);
}

bool sameName(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

const ProviderCountry* findCountry(const ProviderDatabase& db, std::string_view text) {
    const std::string wanted = folded(text);
    for (const ProviderCountry& c : db.countries)
        if (c.foldedName == wanted || c.foldedCode == wanted) return &c;
    return nullptr;
}

const ProviderEntry* findProvider(const ProviderCountry& country, std::string_view text) {
    for (const ProviderEntry& p : country.providers)
        for (const std::string& name : p.names)
            if (sameName(name, text)) return &p;
    return nullptr;
}

// Part of a name is enough, so an empty text matches every provider that has a name. A network
// code must match whole.
bool operatorMatches(const ProviderEntry& provider, std::string_view text) {
    const std::string wanted = folded(text);
    for (const std::string& name : provider.names)
        if (folded(name).find(wanted) != std::string::npos) return true;
    const std::string code = digitsOnly(text);
    // A country code of three digits and a network code of at least two make five; shorter numbers
    // can match only as part of a name.
    if (code.size() < 5) return false;
    for (const NetworkId& id : provider.networks)
        if (id.mcc + id.mnc == code) return true;
    return false;
}

bool sameOperatorName(std::string_view a, std::string_view b) {
    return letters(a) == letters(b);
}

std::optional<PresetLink> presetOf(const ProviderCountry& country, const ProviderEntry& provider) {
    const auto code = std::find(PRESET_COUNTRY_CODES.begin(), PRESET_COUNTRY_CODES.end(), country.code);
    if (code == PRESET_COUNTRY_CODES.end()) return std::nullopt;
    // The same index serves the code list and the catalogue, so both must list the countries in
    // the same order.
    const int c = static_cast<int>(code - PRESET_COUNTRY_CODES.begin());
    const CountryEntry& entry = carrierCatalogue().countries[static_cast<std::size_t>(c)];
    // The first operator in catalogue order that equals any of the provider's names wins.
    for (std::size_t op = 0; op < entry.operators.size(); ++op) {
        const std::string preset = toUtf8(entry.operators[op].name);
        for (const std::string& name : provider.names)
            if (sameOperatorName(name, preset)) return PresetLink{c, static_cast<int>(op)};
    }
    return std::nullopt;
}

std::vector<std::string> nearestNames(const std::vector<std::string>& names, std::string_view text,
                                      std::size_t count) {
    std::vector<FoldedName> folds;
    folds.reserve(names.size());
    for (const std::string& name : names)
        folds.push_back({name, folded(name)});
    std::vector<const FoldedName*> list;
    list.reserve(folds.size());
    for (const FoldedName& f : folds)
        list.push_back(&f);
    return nearestNames(list, text, count);
}

// The names in order of their score, the earlier first among equals, each name once (its first). The
// names are tried in the order of a floor of their score (EditDistancesFrom::floorTo), so that the count
// best are found early, and once the floor alone cannot beat the last of them, no name left can.
std::vector<std::string> nearestNames(const std::vector<const FoldedName*>& names, std::string_view text,
                                      std::size_t count) {
    if (count == 0) return {};
    const std::string wanted = folded(text);
    EditDistancesFrom distances(wanted);
    struct Tried {
        std::size_t least; // the score it cannot go below
        std::size_t at;    // its place in names
    };
    std::vector<Tried> tried;
    tried.reserve(names.size());
    std::size_t highest = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& candidate = names[i]->folded;
        // A name that holds the text, or is held by it, is nearer than any spelling of another.
        const bool part = !wanted.empty() && (candidate.find(wanted) != std::string::npos ||
                                              wanted.find(candidate) != std::string::npos);
        tried.push_back({part ? 0 : 1 + distances.floorTo(candidate), i});
        highest = std::max(highest, tried.back().least);
    }
    // By floor, each floor's names in their order (counted into place: the floors are small numbers).
    std::vector<std::size_t> start(highest + 2);
    for (const Tried& t : tried)
        ++start[t.least + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<Tried> order(tried.size());
    for (const Tried& t : tried)
        order[start[t.least]++] = t;
    struct Kept {
        std::size_t score, at;
        bool before(std::size_t s, std::size_t a) const { return score != s ? score < s : at < a; }
    };
    std::vector<Kept> best; // ordered by score, then place
    for (const Tried& t : order) {
        const Kept* last = best.size() < count ? nullptr : &best.back();
        if (last && last->before(t.least, t.at)) break;
        const FoldedName& name = *names[t.at];
        // Beating the last: a lower score, or the same one from an earlier place.
        const std::size_t score = t.least == 0 ? 0 : 1 + distances.to(name.folded);
        if (last && last->before(score, t.at)) continue;
        // Copies of a name have one floor, so its first place is tried first; a copy after it adds nothing.
        if (std::any_of(best.begin(), best.end(),
                        [&](const Kept& k) { return names[k.at]->name == name.name; }))
            continue;
        const auto place =
            std::find_if(best.begin(), best.end(), [&](const Kept& k) { return !k.before(score, t.at); });
        best.insert(place, {score, t.at});
        if (best.size() > count) best.pop_back();
    }
    std::vector<std::string> out;
    for (const Kept& k : best)
        out.push_back(names[k.at]->name);
    return out;
}

bool countryNamed(const ProviderCountry& country, std::string_view text) {
    return countryNamedFolded(country, foldName(text));
}

bool countryNamedFolded(const ProviderCountry& country, std::string_view foldedText) {
    return country.foldedName == foldedText || country.foldedCode == foldedText;
}
