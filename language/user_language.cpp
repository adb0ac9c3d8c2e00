// SPDX-License-Identifier: Apache-2.0
#include "language/user_language.h"

#include "language/translation.h"

#include <cstdlib>

// Cuts one tag at each colon, from left to right, keeping the order. Empty tags are dropped:
// ":fr::es" gives fr and es, and colons alone give an empty list.
std::vector<std::string> splitLanguageList(std::string_view list) {
    std::vector<std::string> tags;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (colon != 0) tags.emplace_back(list.substr(0, colon));
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return tags;
}

std::vector<std::string> languagesOfEnvironment(const char* language, const char* lcAll,
                                                const char* lcMessages, const char* lang) {
    const char* locale = nullptr;
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) {
            locale = v;
            break;
        }
    const std::string_view name = locale ? locale : "";
    // Only the test drops the encoding, so "C.UTF-8" counts as C; the full name is returned below,
    // and catalogueFor strips it.
    const std::string_view base = name.substr(0, name.find('.'));
    // gettext reads LANGUAGE only for a real locale: in C and POSIX the program speaks its sources.
    if (base.empty() || base == "C" || base == "POSIX") return {"C"};
    if (language && *language) {
        std::vector<std::string> tags = splitLanguageList(language);
        // A LANGUAGE of colons alone holds no tag and falls through to the locale.
        if (!tags.empty()) return tags;
    }
    return {std::string(name)};
}

std::string chooseLanguageFrom(std::span<const std::string> tags) {
    std::string code = catalogueFor(tags);
    // Called for an empty code too, which puts a catalogue chosen earlier out of use.
    useLanguage(code);
    return code;
}

std::string chooseUserLanguage() {
    return chooseLanguageFrom(userPreferredLanguages());
}
