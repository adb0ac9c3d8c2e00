// SPDX-License-Identifier: Apache-2.0
// The countries and operators of the catalogue, by name, count and order: the positions are stored in
// config files, so the CSV must list exactly these.
#pragma once

#include <span>
#include <string_view>

struct ExpectedCountry {
    std::string_view name;
    std::span<const std::string_view> operators;
};

std::span<const ExpectedCountry> expectedCatalogue();
