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

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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

    // Columns 0 to 9 in order; columns 1 to 9 fill the 4G setup boxes in this order.
    constexpr std::array<std::u16string_view, OPERATOR_COLUMN_COUNT> columns() const {
        return {name,       mmsApn,      mmsAccount, mmsPassword, netApn,
                netAccount, netPassword, mmsUrl,     mmsProxyIp,  mmsProxyPort};
    }
};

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
