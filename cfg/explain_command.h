// SPDX-License-Identifier: Apache-2.0
// explain: what the camera will do with a config file, in plain words, and what will not work
// (rules/camera_summary.h); check's warnings are the same model's.
//
//   runExplain(file, json, io)       the summary as text, or as JSON for scripts
//   printCheckWarnings(name, s, out) the warnings check adds to its range errors; how many
#pragma once

#include "cfg/commands.h"
#include "settings/camera_settings.h"

#include <cstddef>
#include <ostream>
#include <string>

int runExplain(const std::string& file, bool json, CommandStreams io);
std::size_t printCheckWarnings(const std::string& name, const CameraSettings& s, std::ostream& out);
