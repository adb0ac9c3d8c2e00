// SPDX-License-Identifier: Apache-2.0
// Reading and writing whole files for the build tools of the presets (the carrier table generator and
// the database report): plain standard streams, as these run at build time or by hand, not in the
// program.
//
//   readWholeFile(path, text)      the file's bytes; false when it cannot be read
//   replaceWholeFile(path, text)   written beside the target, then renamed over it, so that a failed run
//                                  leaves the old file (or none) rather than half a new one
#pragma once

#include <filesystem>
#include <string>

bool readWholeFile(const std::filesystem::path& path, std::string& text);
bool replaceWholeFile(const std::filesystem::path& path, const std::string& text);
