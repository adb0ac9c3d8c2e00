// SPDX-License-Identifier: Apache-2.0
// The user's country from the locale's name, and the order of names without a collation.
#include "system/user_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(UserLocale, TheTerritoryOfALocaleName) {
    struct Case {
        const char* name;
        const char* territory;
    };
    // The expected territory is what stands between the underscore and the first dot or at sign,
    // in lower case: "fr_CA.ISO-8859-1@euro" gives "ca". A name with no underscore gives an empty
    // string.
    for (const Case c : {Case{"de_DE.UTF-8", "de"}, Case{"de_AT", "at"}, Case{"sr_RS@latin", "rs"},
                         Case{"fr_CA.ISO-8859-1@euro", "ca"}, Case{"en", ""}, Case{"C", ""},
                         Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(territoryOfLocaleName(c.name), c.territory);
    }
}

TEST(UserLocale, LcAllThenLcMessagesThenLang) {
    EXPECT_EQ(messagesTerritory("de_CH.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8"), "ch");
    // An empty value counts as unset, just as null does, so the search moves on to the second
    // argument.
    EXPECT_EQ(messagesTerritory("", "fr_FR.UTF-8", "en_GB.UTF-8"), "fr");
    EXPECT_EQ(messagesTerritory(nullptr, nullptr, "en_GB.UTF-8"), "gb");
    EXPECT_EQ(messagesTerritory(nullptr, "C", "en_GB.UTF-8"), "") << "a C locale set says no country";
    EXPECT_EQ(messagesTerritory(nullptr, nullptr, nullptr), "");
}

TEST(UserLocale, WithoutACollationNamesSortByFoldedLetters) {
    std::vector<std::string> names = {"T-Mobile", "congstar", "Vodafone", "alice", "O2", "Alice", "1&1"};
    // The input has "alice" before "Alice" and a stable sort keeps equal names in place, so the
    // expected result holds only if NameOrder itself breaks the tie between names that fold alike.
    std::stable_sort(names.begin(), names.end(), NameOrder());
    EXPECT_EQ(names,
              (std::vector<std::string>{"1&1", "Alice", "alice", "congstar", "O2", "T-Mobile", "Vodafone"}));
    EXPECT_FALSE(NameOrder().collates());
    EXPECT_FALSE(NameOrder(std::locale::classic()).collates())
        << "the C locale is byte order, not a collation";
    const NameOrder order;
    // Sorting needs a strict order: a name never comes before itself.
    EXPECT_FALSE(order("abc", "abc"));
    EXPECT_TRUE(order("ab", "abc"));
    EXPECT_FALSE(order("abc", "ab"));
}

} // namespace
