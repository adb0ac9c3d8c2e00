// The generated carrier table (built from resources/carriers/carriers.csv); read it through
// carrier_catalogue.h.
#pragma once

#include "network/carrier_catalogue.h"

extern const CarrierCatalogue generatedCarrierCatalogue;
