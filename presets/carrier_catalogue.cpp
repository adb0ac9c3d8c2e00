// SPDX-License-Identifier: Apache-2.0
#include "presets/carrier_catalogue.h"

#include "presets/carrier_catalogue_data.h"

// Gives access to the built-in catalogue and looks up one preset by its country and operator
// positions.
const CarrierCatalogue& carrierCatalogue() {
    return generatedCarrierCatalogue;
}

const OperatorPreset* operatorPreset(int countryIndex, int operatorIndex) {
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    // Each index is checked before use, the country first because its entry supplies the operator
    // list; an empty list rejects every operatorIndex.
    if (countryIndex < 0 || static_cast<std::size_t>(countryIndex) >= countries.size()) return nullptr;
    const std::span<const OperatorPreset> operators =
        countries[static_cast<std::size_t>(countryIndex)].operators;
    if (operatorIndex < 0 || static_cast<std::size_t>(operatorIndex) >= operators.size()) return nullptr;
    return &operators[static_cast<std::size_t>(operatorIndex)];
}
