// SPDX-License-Identifier: Apache-2.0
// Loading and saving config files for the tool: the window program's own loadConfigFile and
// saveConfigFile, with their outcomes told on the error stream.
//
//   loadImage(path, err)          the image, or nothing after saying why it could not be read
//   saveImage(path, image, err)   true when saved; a failed save leaves the file as it was
//   bytesAfterImage(path)         how many bytes a longer file holds after the 1660 that are read
#pragma once

#include "settings/camera_settings.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

std::optional<CameraSettings> loadImage(const std::string& path, std::ostream& err);
bool saveImage(const std::string& path, const CameraSettings& image, std::ostream& err);
std::uint64_t bytesAfterImage(const std::string& path);
