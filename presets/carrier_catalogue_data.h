// SPDX-License-Identifier: Apache-2.0
// The generated carrier table (built from resources/carriers/carriers.csv); read it through
// carrier_catalogue.h.
#pragma once

#include "presets/carrier_catalogue.h"

extern const CarrierCatalogue generatedCarrierCatalogue;
