// SPDX-License-Identifier: Apache-2.0
// Reads carriers.csv and checks every rule the catalogue relies on, so that a faulty edit fails the build
// instead of reaching a config file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The columns of carriers.csv, in order. Only the first thirteen reach the program; mcc, mnc and source
// document where the values came from.
inline constexpr std::array<std::string_view, 16> CARRIER_CSV_COLUMNS = {
    "countryIndex", "country", "operatorIndex", "operator",    "mmsApn", "mmsAccount",
    "mmsPassword",  "netApn",  "netAccount",    "netPassword", "mmsUrl", "mmsProxyIp",
    "mmsProxyPort", "mcc",     "mnc",           "source"};

struct CarrierCsvRow {
    int countryIndex = 0;
    std::string country;
    int operatorIndex = 0;
    // Columns 0 to 9 of the operator preset: operator, mmsApn ... mmsProxyPort.
    std::array<std::string, 10> columns;
};

struct CarrierCsvCheck {
    std::vector<CarrierCsvRow> rows; // in file order; empty when the check failed
    std::string error;               // empty when every rule holds
    int errorLine = 0;               // line of the offending record, 0 when the fault is the whole file
    bool ok() const { return error.empty(); }
};

// Rules: RFC 4180 form; the header above; sixteen fields a record; printable ASCII throughout; indexes
// consecutive from 0, countries and operators named and counted as expectedCatalogue() lists them; values
// within their field widths; APNs, the MMS server address, proxy and port in their forms when not empty.
CarrierCsvCheck checkCarrierCsv(std::string_view text);
