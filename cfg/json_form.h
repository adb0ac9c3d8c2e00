// SPDX-License-Identifier: Apache-2.0
// The JSON form of a config file: what `show --json` prints and `apply` takes (described in
// cfg/README.md). Every known field with its raw value and its meaning, and the carried bytes as hex.
//
//   JSON_FORMAT                  the form's name and version, "tarnwick-cfg/1"
//   toJson(s, showSecrets)       the form of an image; secrets masked unless showSecrets
//   applyJson(s, form)           changes the image as the form says: raw values byte for byte, meanings
//                                given without a raw value through the windows' checks (Editor); the
//                                first refusal stops it (the caller then keeps the file as it was)
#pragma once

#include "cfg/refusal.h"
#include "settings/camera_settings.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

inline constexpr std::string_view JSON_FORMAT = "tarnwick-cfg/1";

nlohmann::ordered_json toJson(const CameraSettings& s, bool showSecrets);
std::optional<Refusal> applyJson(CameraSettings& s, const nlohmann::json& form);
