// SPDX-License-Identifier: Apache-2.0
// "Default Config": the defaults of the field table (settings/field_table.h).
//
//   applyDefaults(s)   on an image
// Fields without a default (the 4G data-connection APN texts, apnMode, countryIndex, operatorIndex)
// and every byte that belongs to no field keep what they hold.
#pragma once

class CameraSettings;

void applyDefaults(CameraSettings& settings);
