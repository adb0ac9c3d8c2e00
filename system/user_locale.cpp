// SPDX-License-Identifier: Apache-2.0
#include "system/user_locale.h"

#include <algorithm>
#include <cctype>

namespace {

// Takes the territory out of locale names and orders names for sorted lists. A NameOrder settles
// at construction whether it holds a locale; each comparison then asks that locale's collate facet
// or, without one, compares letters with case folded. The cast in folded matters because tolower
// is undefined for negative values, which UTF-8 bytes are where char is signed.
char folded(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The collation part of a locale's name: a mixed locale is named "LC_CTYPE=…;LC_COLLATE=…;…".
std::string collationName(const std::string& name) {
    const std::string key = "LC_COLLATE=";
    const std::size_t at = name.find(key);
    if (at == std::string::npos) return name;
    const std::size_t start = at + key.size();
    // With no ';' after the value, find gives npos, and the oversized count makes substr run to
    // the end.
    return name.substr(start, name.find(';', start) - start);
}

} // namespace

std::string territoryOfLocaleName(std::string_view name) {
    // Codeset and modifier go first, so an underscore inside them is not taken for the
    // territory's.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    std::string territory(name.substr(underscore + 1));
    std::transform(territory.begin(), territory.end(), territory.begin(), folded);
    return territory;
}

std::string messagesTerritory(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return territoryOfLocaleName(value);
    return {};
}

NameOrder::NameOrder(const std::locale& locale) {
    const std::string collation = collationName(locale.name());
    // "*" is the name of a locale that has none.
    if (collation != "C" && collation != "POSIX" && collation != "*") locale_ = locale;
}

NameOrder NameOrder::ofUser() {
    try {
        return NameOrder(std::locale(""));
    } catch (const std::runtime_error&) {
        // A locale the system does not have: no collation.
        return NameOrder();
    }
}

bool NameOrder::operator()(std::string_view a, std::string_view b) const {
    if (locale_) {
        const auto& collate = std::use_facet<std::collate<char>>(*locale_);
        // Collation may rank different names equal; comparing bytes then keeps their order
        // definite.
        if (const int order = collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()))
            return order < 0;
        return a < b;
    }
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) == folded(y); });
    if (mismatch.first != a.end() && mismatch.second != b.end())
        return folded(*mismatch.first) < folded(*mismatch.second);
    // One name is a prefix of the other here, case aside: the shorter sorts first.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}
