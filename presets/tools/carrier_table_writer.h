// SPDX-License-Identifier: Apache-2.0
// Writes the checked carrier rows as C++ source: constant tables, so the program parses nothing at start-up.
#pragma once

#include "presets/tools/carrier_csv_check.h"

#include <string>
#include <vector>

// The source defines generatedCarrierCatalogue (presets/carrier_catalogue_data.h). The rows must have passed
// checkCarrierCsv: consecutive indexes, ASCII texts.
std::string writeCarrierTable(const std::vector<CarrierCsvRow>& rows);
