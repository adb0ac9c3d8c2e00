// SPDX-License-Identifier: Apache-2.0
// The catalogues of po/ as the build compiled them: each language's .mo file (little-endian), embedded in
// catalogue_data.cpp, which the build writes (cmake/embed_catalogues.cmake).
#pragma once

#include <span>
#include <string_view>

struct CompiledCatalogue {
    std::string_view code; // "fr", "zh_CN"
    std::span<const unsigned char> mo;
};

std::span<const CompiledCatalogue> compiledCatalogues();
