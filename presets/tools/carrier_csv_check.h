// SPDX-License-Identifier: Apache-2.0
// Reads carriers.csv and checks every rule the catalogue relies on, so that a faulty edit fails the build
// instead of reaching a config file.
#pragma once

#include "presets/carrier_catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The columns of carriers.csv, in order: the country's position and name and the operator's position,
// then the operator's columns (OPERATOR_COLUMNS), then mcc, mnc and source, which document where the
// values came from and never reach the program.
inline constexpr auto CARRIER_CSV_COLUMNS = [] {
    constexpr std::array<std::string_view, 3> lead = {"countryIndex", "country", "operatorIndex"};
    constexpr std::array<std::string_view, 3> tail = {"mcc", "mnc", "source"};
    std::array<std::string_view, lead.size() + OPERATOR_COLUMN_COUNT + tail.size()> out{};
    auto next = std::copy(lead.begin(), lead.end(), out.begin());
    for (const OperatorColumn& column : OPERATOR_COLUMNS)
        *next++ = column.name;
    std::copy(tail.begin(), tail.end(), next);
    return out;
}();

// The position of a column by its name. Used in constant expressions, where an unknown name fails to
// compile.
constexpr std::size_t carrierCsvColumn(std::string_view name) {
    for (std::size_t i = 0; i < CARRIER_CSV_COLUMNS.size(); ++i)
        if (CARRIER_CSV_COLUMNS[i] == name) return i;
    throw "no carriers.csv column of that name";
}

struct CarrierCsvRow {
    int countryIndex = 0;
    std::string country;
    int operatorIndex = 0;
    std::array<std::string, OPERATOR_COLUMN_COUNT> columns; // by operator preset column
};

struct CarrierCsvCheck {
    std::vector<CarrierCsvRow> rows; // in file order; empty when the check failed
    std::string error;               // empty when every rule holds
    int errorLine = 0;               // line of the offending record, 0 when the fault is the whole file
    bool ok() const { return error.empty(); }
};

// Rules: RFC 4180 form; the header above, and as many fields a record; printable ASCII throughout; indexes
// consecutive from 0, countries and operators named and counted as expectedCatalogue() lists them; values
// within their field widths; APNs, the MMS server address, proxy and port in their forms when not empty.
CarrierCsvCheck checkCarrierCsv(std::string_view text);
