// SPDX-License-Identifier: Apache-2.0
#include "presets/provider_lookup.h"

#include "system/text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>

namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The Latin letters U+00C0 to U+017F without their marks, lower case ("*": the two signs among them, which
// stay), so that "Siminn" finds "Síminn" as a user without that key types it.
constexpr char16_t LATIN_BASE_FIRST = 0xC0;
constexpr std::string_view LATIN_BASE = "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo*ouuuuyty"
                                        "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllll"
                                        "nnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// Lower case, Latin letters without their marks, runs of blanks as one space, no blanks at either end.
std::string folded(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char16_t c : fromUtf8(text)) {
        if (c == u' ' || c == u'\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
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
    std::string out;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80)
            out += lower(c);
    return out;
}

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

bool operatorMatches(const ProviderEntry& provider, std::string_view text) {
    const std::string wanted = folded(text);
    for (const std::string& name : provider.names)
        if (folded(name).find(wanted) != std::string::npos) return true;
    const std::string code = digitsOnly(text);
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
    const int c = static_cast<int>(code - PRESET_COUNTRY_CODES.begin());
    const CountryEntry& entry = carrierCatalogue().countries[static_cast<std::size_t>(c)];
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

// The names in order of their score, the earlier first among equals, each name once. A name is kept
// only while it is among the `count` best so far, so a distance is worked out only as far as it could
// beat the last of them (and all of a name's copies score alike, so the first stands for them).
std::vector<std::string> nearestNames(const std::vector<const FoldedName*>& names, std::string_view text,
                                      std::size_t count) {
    if (count == 0) return {};
    const std::string wanted = folded(text);
    std::vector<std::pair<std::size_t, const std::string*>> best;
    for (const FoldedName* name : names) {
        const std::size_t beat = best.size() < count ? SIZE_MAX : best.back().first;
        if (beat == 0) break;
        if (std::any_of(best.begin(), best.end(), [&](const auto& b) { return *b.second == name->name; }))
            continue;
        const std::string& candidate = name->folded;
        // A name that holds the text, or is held by it, is nearer than any spelling of another.
        const bool part = !wanted.empty() && (candidate.find(wanted) != std::string::npos ||
                                              wanted.find(candidate) != std::string::npos);
        const std::size_t score = part ? 0 : 1 + editDistanceWithin(candidate, wanted, beat - 1);
        if (score >= beat) continue;
        const auto at = std::upper_bound(best.begin(), best.end(), score,
                                         [](std::size_t s, const auto& b) { return s < b.first; });
        best.insert(at, {score, &name->name});
        if (best.size() > count) best.pop_back();
    }
    std::vector<std::string> out;
    for (const auto& [score, name] : best)
        out.push_back(*name);
    return out;
}
