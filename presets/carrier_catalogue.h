// SPDX-License-Identifier: Apache-2.0
// The built-in mobile-operator presets, grouped by country. Positions are stored in config files
// (countryIndex, operatorIndex), so the order of countries and operators is part of the file format.
//
// The catalogue is constant data, generated at build time from resources/carriers/carriers.csv and
// constant-initialised: it exists before any code runs and never changes.
//
// Texts are UTF-16 views of ASCII literals with static storage: a window takes one as it is
// (std::u16string(view)) and the settings image stores one byte per character.
#pragma once

#include "settings/field_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

inline constexpr std::size_t CARRIER_COUNTRY_COUNT = 32;
inline constexpr std::size_t CARRIER_OPERATOR_COUNT = 128;
inline constexpr std::size_t OPERATOR_COLUMN_COUNT = 10;

struct OperatorPreset {
    std::u16string_view name;         // 0: display name in the operator list
    std::u16string_view mmsApn;       // 1
    std::u16string_view mmsAccount;   // 2: may be empty
    std::u16string_view mmsPassword;  // 3: may be empty
    std::u16string_view netApn;       // 4
    std::u16string_view netAccount;   // 5: may be empty
    std::u16string_view netPassword;  // 6: may be empty
    std::u16string_view mmsUrl;       // 7: host[:port][/path], shown after a fixed "http://"
    std::u16string_view mmsProxyIp;   // 8: dotted IPv4 address (as written, zero padding kept) or host name
    std::u16string_view mmsProxyPort; // 9: decimal digits

    // The columns in the order of OPERATOR_COLUMNS; from column 1 on they fill the 4G setup boxes in
    // this order.
    constexpr std::array<std::u16string_view, OPERATOR_COLUMN_COUNT> columns() const;
};

// What a column's values are; the checks of carriers.csv and the comparison with the provider database
// go by it.
enum class ColumnForm : std::uint8_t {
    Name,         // the operator's display name
    Text,         // free text: a user name or a password
    Apn,          // an APN name
    MmsServer,    // host[:port][/path]
    ProxyAddress, // a dotted IPv4 address or a host name
    Port,         // one to five decimal digits
};

struct OperatorColumn {
    std::u16string_view OperatorPreset::*value;
    std::string_view name; // its carriers.csv column; from column 1 on also the settings field it fills
    ColumnForm form;
    std::string_view noun; // what a refusal to fill it calls it
};

// The columns of an operator preset, each fact of a column written once; the checks below the table
// fail the build when a column lacks a row, a member or an entry.
// clang-format off
inline constexpr auto OPERATOR_COLUMNS = std::to_array<OperatorColumn>({
    // member                         name            form                      noun
    {&OperatorPreset::name,         "operator",     ColumnForm::Name,         "operator name"},
    {&OperatorPreset::mmsApn,       "mmsApn",       ColumnForm::Apn,          "MMS APN"},
    {&OperatorPreset::mmsAccount,   "mmsAccount",   ColumnForm::Text,         "MMS user name"},
    {&OperatorPreset::mmsPassword,  "mmsPassword",  ColumnForm::Text,         "MMS password"},
    {&OperatorPreset::netApn,       "netApn",       ColumnForm::Apn,          "internet APN"},
    {&OperatorPreset::netAccount,   "netAccount",   ColumnForm::Text,         "user name"},
    {&OperatorPreset::netPassword,  "netPassword",  ColumnForm::Text,         "password"},
    {&OperatorPreset::mmsUrl,       "mmsUrl",       ColumnForm::MmsServer,    "MMS server"},
    {&OperatorPreset::mmsProxyIp,   "mmsProxyIp",   ColumnForm::ProxyAddress, "MMS proxy"},
    {&OperatorPreset::mmsProxyPort, "mmsProxyPort", ColumnForm::Port,         "MMS proxy port"},
});
// clang-format on

constexpr std::array<std::u16string_view, OPERATOR_COLUMN_COUNT> OperatorPreset::columns() const {
    std::array<std::u16string_view, OPERATOR_COLUMN_COUNT> out;
    for (std::size_t column = 0; column < out.size(); ++column)
        out[column] = this->*OPERATOR_COLUMNS[column].value;
    return out;
}

// The column of this name. Used in constant expressions, where an unknown name fails to compile.
constexpr std::size_t operatorColumn(std::string_view name) {
    for (std::size_t column = 0; column < OPERATOR_COLUMNS.size(); ++column)
        if (OPERATOR_COLUMNS[column].name == name) return column;
    throw "no operator column of that name";
}

// The width of the settings field a column from 1 on fills; column 0, the display name, fills none.
constexpr std::size_t operatorColumnWidth(std::size_t column) {
    if (column == 0) throw "the display name fills no field";
    return fieldInfo(OPERATOR_COLUMNS[column].name).width;
}

namespace operator_columns_detail {
// One distinct mark a member, to see where the generated table's positional rows put each column.
inline constexpr std::u16string_view MARKS = u"0123456789abcdefghijklmnopqrstuvwxyz";

template <std::size_t... I> constexpr OperatorPreset markedPreset(std::index_sequence<I...>) {
    return {MARKS.substr(I, 1)...};
}

// The generated table writes a preset's columns one after another into its members in declaration
// order, so each row of OPERATOR_COLUMNS names the member at its own position.
constexpr bool membersInColumnOrder() {
    const OperatorPreset marked = markedPreset(std::make_index_sequence<OPERATOR_COLUMN_COUNT>());
    for (std::size_t column = 0; column < OPERATOR_COLUMN_COUNT; ++column)
        if (marked.*OPERATOR_COLUMNS[column].value != MARKS.substr(column, 1)) return false;
    return true;
}

constexpr bool everyEntrySet() {
    for (std::size_t column = 0; column < OPERATOR_COLUMNS.size(); ++column) {
        const OperatorColumn& c = OPERATOR_COLUMNS[column];
        if (c.value == nullptr || c.name.empty() || c.noun.empty()) return false;
        if ((column == 0) != (c.form == ColumnForm::Name)) return false;
        // A name that is no settings field fails to compile here.
        if (column > 0 && operatorColumnWidth(column) == 0) return false;
        for (std::size_t other = 0; other < column; ++other)
            if (OPERATOR_COLUMNS[other].name == c.name) return false;
    }
    return true;
}
} // namespace operator_columns_detail

static_assert(OPERATOR_COLUMNS.size() == OPERATOR_COLUMN_COUNT, "one row of OPERATOR_COLUMNS per column");
static_assert(sizeof(OperatorPreset) == OPERATOR_COLUMN_COUNT * sizeof(std::u16string_view),
              "every member of OperatorPreset is a column");
static_assert(operator_columns_detail::membersInColumnOrder(),
              "the rows of OPERATOR_COLUMNS name the members of OperatorPreset in declaration order");
static_assert(operator_columns_detail::everyEntrySet(),
              "every column has a member, a unique name, a noun and a form (Name for column 0 alone); "
              "from column 1 on the name is a settings field");

struct CountryEntry {
    std::u16string_view name;
    std::span<const OperatorPreset> operators; // position = operatorIndex
    std::int32_t operatorCount = 0;            // operators.size()
};

struct CarrierCatalogue {
    std::span<const CountryEntry> countries; // position = countryIndex
};

// The process-wide catalogue.
const CarrierCatalogue& carrierCatalogue();

// The preset at these positions, or nullptr for any position outside the catalogue (a config file may
// hold any byte there): a negative index, a country at or past the last, an operator at or past the
// country's operatorCount.
const OperatorPreset* operatorPreset(int countryIndex, int operatorIndex);
