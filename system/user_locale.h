// SPDX-License-Identifier: Apache-2.0
// What the user's locale says about lists of names: the country the user is in, and the order in which
// names are sorted.
#pragma once

#include <locale>
#include <optional>
#include <string>
#include <string_view>

// The territory of a POSIX locale name ("de_DE.UTF-8@euro": "de"), lower case; empty when the name gives
// none ("C", "POSIX", "en", "").
std::string territoryOfLocaleName(std::string_view name);

// The territory of the locale that governs messages: LC_ALL, else LC_MESSAGES, else LANG (the first one
// set and not empty, as setlocale takes them); arguments as the environment gives them (may be null).
std::string messagesTerritory(const char* lcAll, const char* lcMessages, const char* lang);

// The user's country, ISO 3166 alpha-2 in lower case; empty when unknown. POSIX: messagesTerritory of
// the environment. Windows: the user's geographical location (GetUserDefaultGeoName where the system has
// it, else the country of the user's default locale).
std::string userTerritory();

// Compares UTF-8 names as the user sorts them: by the collation of the user's locale, or, where there is
// none (the "C" locale, or one that cannot be made), by their letters with ASCII case folded.
class NameOrder {
  public:
    // The order of the user's locale (the environment's LC_COLLATE, LC_ALL, LANG).
    static NameOrder ofUser();
    // No collation: case folded, then byte by byte.
    NameOrder() = default;
    // The collation of this locale; the "C" and "POSIX" locales have none.
    explicit NameOrder(const std::locale& locale);

    bool operator()(std::string_view a, std::string_view b) const;
    bool collates() const { return locale_.has_value(); }

  private:
    std::optional<std::locale> locale_;
};
