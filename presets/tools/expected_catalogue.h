// SPDX-License-Identifier: Apache-2.0
// The countries and operators of the catalogue, by name, count and order: the positions are stored in
// config files, so the CSV must list exactly these. The only list of the names besides carriers.csv, kept
// on purpose as a lock on the stored positions: the CSV check and the catalogue's tests both compare
// against it, so a reordered, renamed or dropped row fails the build instead of changing what a saved
// countryIndex or operatorIndex means.
#pragma once

#include <span>
#include <string_view>

struct ExpectedCountry {
    std::string_view name;
    std::span<const std::string_view> operators;
};

std::span<const ExpectedCountry> expectedCatalogue();
