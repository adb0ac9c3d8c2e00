// SPDX-License-Identifier: Apache-2.0
#include "presets/carrier_catalogue.h"
#include "presets/tools/expected_catalogue.h"
#include "presets/tools/value_forms.h"
#include "rules/mms_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Columns 1, 4, 7, 8 and 9 hold a value in every row but these, where the public data has none. Rows whose
// operator no source knows hold no value at all.
struct IncompleteRow {
    // Both positions count from 0 and are the ones operatorPreset() takes, so an entry such as 23,
    // 3 means the fourth operator of the country at position 23.
    int country;
    int operatorIndex;
    // Indexes into OperatorPreset::columns(), where column 0 is the name. Column 4 is netApn, 7
    // mmsUrl, 8 mmsProxyIp and 9 mmsProxyPort.
    std::vector<std::size_t> emptyColumns;
    // When true, the columns outside REQUIRED_COLUMNS, such as accounts and passwords, must be
    // empty too. Only the name remains.
    bool noSource;
};
// The list is checked in both directions: a listed column that holds a value fails just like an
// unlisted required column that is empty. When a missing value is filled in the catalogue, its
// column has to leave this list in the same change.
const std::vector<IncompleteRow> INCOMPLETE_ROWS = {
    {0, 1, {8, 9}, false},          // America T-MOBILE
    {0, 2, {8, 9}, false},          // America VERIZON
    {3, 3, {1, 4, 7, 8, 9}, true},  // Belgium Tempo
    {5, 0, {8, 9}, false},          // Canada Bell
    {10, 4, {1, 4, 7, 8, 9}, true}, // Finland PGFree
    {23, 0, {1, 4, 7, 8, 9}, true}, // Russia A Mobile
    {23, 3, {1, 7, 8, 9}, false},   // Russia Motiv
    {25, 0, {1, 4, 7, 8, 9}, true}, // Slovenia Debitel
    {25, 5, {1, 4, 7, 8, 9}, true}, // Slovenia BOB
    {25, 6, {1, 4, 7, 8, 9}, true}, // Slovenia Izimobil
};
// Columns 2, 3, 5 and 6 are left out because an account or password may be empty in any row.
// Column 0 is here but in no exception, so a name can never be empty.
constexpr std::size_t REQUIRED_COLUMNS[] = {0, 1, 4, 7, 8, 9};

// Returns a pointer into INCOMPLETE_ROWS, or nullptr when the row must have its required columns
// filled. With two entries for one position the first would win.
const IncompleteRow* incompleteRow(int country, int operatorIndex) {
    for (const IncompleteRow& row : INCOMPLETE_ROWS) {
        if (row.country == country && row.operatorIndex == operatorIndex) return &row;
    }
    return nullptr;
}

// Has to hold before narrow() is used, because that cast keeps just the low byte: U+0141 would
// turn into 'A' and pass the later form checks. An empty text counts as ASCII.
bool isAscii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 128; });
}

// An ASCII text as bytes, for the form checks.
std::string narrow(std::u16string_view ascii) {
    std::string out;
    for (const char16_t c : ascii)
        out += static_cast<char>(c);
    return out;
}

// Visits rows in stored order and hands over the positions along with the preset, so a visitor can
// name the row in its messages. An ASSERT inside a visitor returns from that one call, and the
// remaining rows are still visited.
template <typename Visit> void forEachRow(Visit visit) {
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    for (std::size_t c = 0; c < countries.size(); ++c) {
        for (std::size_t o = 0; o < countries[c].operators.size(); ++o) {
            visit(static_cast<int>(c), static_cast<int>(o), countries[c].operators[o]);
        }
    }
}

TEST(CarrierCatalogue, NamesCountsAndOrderAreTheStoredOnes) {
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    // The names, order and counts the config-file format fixes, as the CSV check holds them: the generated
    // catalogue, not only the CSV, must list exactly those.
    const std::span<const ExpectedCountry> expected = expectedCatalogue();
    // These two sizes are asserted, not just expected, since the loop below uses one index for
    // both lists and would read past the shorter one.
    ASSERT_EQ(countries.size(), CARRIER_COUNTRY_COUNT);
    ASSERT_EQ(expected.size(), CARRIER_COUNTRY_COUNT);
    std::size_t total = 0;
    for (std::size_t c = 0; c < countries.size(); ++c) {
        SCOPED_TRACE(std::string(expected[c].name));
        EXPECT_EQ(narrow(countries[c].name), expected[c].name);
        // "United Kingdom" has 14 characters and just reaches this limit.
        EXPECT_LE(countries[c].name.size(), 14u);
        // Stops here on a mismatch, as the inner loop reads the expected operator names by the
        // catalogue's index.
        ASSERT_EQ(countries[c].operators.size(), expected[c].operators.size());
        // The count is stored beside the span as a value of its own, so the two could drift apart.
        // Other tests here take a country's last position from operatorCount.
        EXPECT_EQ(countries[c].operatorCount, static_cast<std::int32_t>(countries[c].operators.size()));
        for (std::size_t o = 0; o < countries[c].operators.size(); ++o) {
            EXPECT_EQ(narrow(countries[c].operators[o].name), expected[c].operators[o]) << "operator " << o;
        }
        total += countries[c].operators.size();
    }
    // Ties the sum of the per-country lists to the constant that the CSV tests use as the number
    // of rows.
    EXPECT_EQ(total, CARRIER_OPERATOR_COUNT);
}

TEST(CarrierCatalogue, ListsKeepTheirStoredNotAlphabeticalOrder) {
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    EXPECT_EQ(countries.front().name, u"America");
    EXPECT_EQ(countries.back().name, u"United Kingdom");
    EXPECT_EQ(countries.back().operatorCount, 8);
    EXPECT_EQ(countries[18].name, u"New Zealand");
    EXPECT_EQ(countries[18].operatorCount, 1);
    EXPECT_EQ(countries[29].name, u"Turkey");
    EXPECT_EQ(countries[29].operatorCount, 1);
    for (const CountryEntry& country : countries)
        EXPECT_LE(country.operatorCount, 8);

    // The views refer to the catalogue's own text, so nothing is copied. The position must be a
    // valid country.
    const auto names = [&](std::size_t c) {
        std::vector<std::u16string_view> out;
        for (const OperatorPreset& preset : countries[c].operators)
            out.push_back(preset.name);
        return out;
    };
    EXPECT_EQ(countries[25].name, u"Slovenia");
    // A sorted list would start with BOB, so this order shows that no sorting took place. Since
    // rows are selected by position, sorting would make a stored position mean another operator.
    EXPECT_EQ(names(25), (std::vector<std::u16string_view>{u"Debitel", u"Mobitel", u"SiMobil", u"Tusmobil",
                                                           u"T-2", u"BOB", u"Izimobil"}));
    EXPECT_EQ(countries[30].name, u"Ukraine");
    EXPECT_EQ(names(30), (std::vector<std::u16string_view>{u"KYIVSTAR", u"MTC-Vodafone", u"LifeCell"}));
    // Shown exactly as stored: Norway's names in capitals, Denmark's not.
    EXPECT_EQ(operatorPreset(19, 2)->name, u"TELENOR/CBB MOBIL");
    EXPECT_EQ(operatorPreset(19, 4)->name, u"TELIA");
    EXPECT_EQ(operatorPreset(8, 4)->name, u"Telenor/CBB Mobil");
    EXPECT_EQ(operatorPreset(8, 2)->name, u"Telia");
}

TEST(CarrierCatalogue, PositionsSelectRowsNotNames) {
    // Asserted first because the next check dereferences the pointer.
    ASSERT_NE(operatorPreset(0, 0), nullptr);
    EXPECT_EQ(operatorPreset(0, 0)->name, u"AT&T");
    ASSERT_NE(operatorPreset(31, 7), nullptr);
    EXPECT_EQ(operatorPreset(31, 7)->name, u"Vodafone");
    // Compares addresses, not contents: the lookup must give the catalogue's own row and not a
    // copy or an equal row elsewhere.
    EXPECT_EQ(operatorPreset(31, 7), &carrierCatalogue().countries[31].operators[7]);
    // "Vodafone" stands in many countries; each position has its own row.
    EXPECT_NE(operatorPreset(31, 7), operatorPreset(18, 0));
    EXPECT_EQ(operatorPreset(18, 0)->name, u"Vodafone");
    // Two rows with the same name but different settings. A lookup that went by the name
    // "Vodafone" would give one of them for both positions.
    EXPECT_NE(operatorPreset(31, 7)->mmsApn, operatorPreset(18, 0)->mmsApn);
}

TEST(CarrierCatalogue, PositionsOutsideTheCatalogueAnswerNone) {
    // Covers one past the last country, one past the last operator of countries with 1, 3, 4 and 8
    // operators, negative positions and the smallest int. That one is written as a subtraction
    // because 2147483648 does not fit an int.
    const std::pair<int, int> outside[] = {{32, 0}, {0, 3},  {255, 255}, {-1, 0}, {0, -1},
                                           {18, 1}, {29, 1}, {31, 8},    {1, 4},  {-2147483647 - 1, 0}};
    for (const auto& [country, op] : outside) {
        EXPECT_EQ(operatorPreset(country, op), nullptr) << country << "/" << op;
    }
    // The last position of each country is inside.
    for (std::size_t c = 0; c < CARRIER_COUNTRY_COUNT; ++c) {
        // With 8 operators, as in the United Kingdom, position 7 must give a row and position 8
        // none.
        const int last = carrierCatalogue().countries[c].operatorCount - 1;
        EXPECT_NE(operatorPreset(static_cast<int>(c), last), nullptr) << c;
        EXPECT_EQ(operatorPreset(static_cast<int>(c), last + 1), nullptr) << c;
    }
}

TEST(CarrierCatalogue, EveryValueFitsItsFieldAndForm) {
    forEachRow([](int c, int o, const OperatorPreset& preset) {
        SCOPED_TRACE(std::to_string(c) + "/" + std::to_string(o));
        const auto columns = preset.columns();
        // The name has its own limit here and is left out of the width check in the loop.
        // "TELENOR/CBB MOBIL" has exactly 17 characters.
        EXPECT_LE(preset.name.size(), 17u);
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const std::u16string_view value = columns[column];
            // Whether a column may be empty is settled by the test of the required values. Here
            // just the form of present values counts.
            if (value.empty()) continue;
            // Leaves this row at once on failure, as narrow() would otherwise hide the wrong
            // character from the checks that follow.
            ASSERT_TRUE(isAscii(value)) << "column " << column;
            const std::string text = narrow(value);
            EXPECT_TRUE(isPrintableAscii(text)) << "column " << column << ": " << text;
            if (column > 0) {
                EXPECT_LE(value.size(), operatorColumnWidth(column)) << "column " << column;
            }
        }
        if (!preset.mmsApn.empty()) {
            EXPECT_TRUE(isApnName(narrow(preset.mmsApn))) << narrow(preset.mmsApn);
        }
        if (!preset.netApn.empty()) {
            EXPECT_TRUE(isApnName(narrow(preset.netApn))) << narrow(preset.netApn);
        }
        if (!preset.mmsUrl.empty()) {
            // Addresses are stored without a scheme, as in "mmsc.vnet.mobi". It is checked apart
            // from the general form so that a failure says which rule broke.
            EXPECT_FALSE(hasUrlScheme(narrow(preset.mmsUrl))) << narrow(preset.mmsUrl);
            EXPECT_TRUE(isMmsServerAddress(narrow(preset.mmsUrl))) << narrow(preset.mmsUrl);
        }
        if (!preset.mmsProxyIp.empty()) {
            // The form has to admit host names as well as dotted addresses, since one row holds
            // "mmsproxy.tre.se".
            EXPECT_TRUE(isProxyAddress(narrow(preset.mmsProxyIp))) << narrow(preset.mmsProxyIp);
        }
        if (!preset.mmsProxyPort.empty()) {
            EXPECT_TRUE(isDecimalDigits(narrow(preset.mmsProxyPort), 1, 5)) << narrow(preset.mmsProxyPort);
        }
        // A password never stands without its account.
        if (!preset.mmsPassword.empty()) {
            EXPECT_FALSE(preset.mmsAccount.empty());
        }
        if (!preset.netPassword.empty()) {
            EXPECT_FALSE(preset.netAccount.empty());
        }
    });
}

TEST(CarrierCatalogue, RequiredValuesAreEmptyOnlyWhereThePublicDataHasNone) {
    int incomplete = 0;
    forEachRow([&incomplete](int c, int o, const OperatorPreset& preset) {
        SCOPED_TRACE(std::to_string(c) + "/" + std::to_string(o));
        const auto columns = preset.columns();
        const IncompleteRow* exception = incompleteRow(c, o);
        // Counts the exceptions that were really met, for the comparison after the walk.
        if (exception != nullptr) ++incomplete;
        for (const std::size_t column : REQUIRED_COLUMNS) {
            // For position 23/3 this is true for columns 1, 7, 8 and 9 and false for column 4, so
            // that row's netApn must hold a value.
            const bool listed = exception != nullptr &&
                                std::find(exception->emptyColumns.begin(), exception->emptyColumns.end(),
                                          column) != exception->emptyColumns.end();
            // A listed column stays empty: a value there would be an invented carrier setting.
            EXPECT_EQ(columns[column].empty(), listed) << "column " << column;
        }
        if (exception != nullptr && exception->noSource) {
            for (std::size_t column = 1; column < columns.size(); ++column) {
                EXPECT_TRUE(columns[column].empty()) << "column " << column;
            }
        }
    });
    // An entry whose position does not exist is never met, and a second entry for one position is
    // never returned. Either makes the count fall short, so stale or repeated exceptions do not go
    // unnoticed.
    EXPECT_EQ(incomplete, static_cast<int>(INCOMPLETE_ROWS.size()));
}

TEST(CarrierCatalogue, ProxyAddressesStayAsWritten) {
    // Zero-padded octets are text, not numbers: they fill all 15 bytes of the field.
    EXPECT_EQ(operatorPreset(7, 3)->mmsProxyIp, u"010.000.000.010");
    EXPECT_EQ(operatorPreset(2, 2)->mmsProxyIp, u"194.024.128.118");
    // Column 8 is mmsProxyIp, so this address leaves no room for a single further character.
    EXPECT_EQ(operatorPreset(7, 3)->mmsProxyIp.size(), operatorColumnWidth(8));
    EXPECT_EQ(operatorPreset(27, 3)->mmsProxyIp, u"mmsproxy.tre.se");
}

TEST(CarrierCatalogue, ColumnsHoldTheirOwnValues) {
    // A row with a distinct value in each column, so that a shifted or swapped column shows.
    const OperatorPreset& telecom = *operatorPreset(6, 2);
    const std::array<std::u16string_view, OPERATOR_COLUMN_COUNT> expected = {
        u"China Telecom",   u"ctwap",     u"ctwap@mycdma.cn", u"vnet.mobi",  u"ctnet",
        u"ctnet@mycdma.cn", u"vnet.mobi", u"mmsc.vnet.mobi",  u"10.0.0.200", u"80"};
    // Compares the whole order first. The three checks after it tie named fields to columns 2, 4
    // and 9, so a field wired to the wrong column shows as well.
    EXPECT_EQ(telecom.columns(), expected);
    EXPECT_EQ(telecom.mmsAccount, u"ctwap@mycdma.cn");
    EXPECT_EQ(telecom.netApn, u"ctnet");
    EXPECT_EQ(telecom.mmsProxyPort, u"80");
}

} // namespace
