// SPDX-License-Identifier: Apache-2.0
// The bytes a config file holds after its 1660-byte image. The camera and the window program read only
// the image; the tool keeps the rest through set and apply rather than drop it unasked, and show,
// check and diff report it.
//
//   TAIL_MAX_BYTES                      the most that set and apply carry along (a config file has none)
//   readTail(path, tail, err)           the bytes after the image, as they are in the file; false after
//                                       saying why (unreadable, or longer than TAIL_MAX_BYTES)
//   saveWithTail(path, image, tail, err) the image written as a save writes it, then the tail unchanged;
//                                       a failed save leaves the file as it was
//   describeTail(a, b)                  how two tails differ, "" when they are equal
#pragma once

#include "settings/camera_settings.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

inline constexpr std::size_t TAIL_MAX_BYTES = 16 * 1024 * 1024;

using FileTail = std::vector<std::uint8_t>;

bool readTail(const std::string& path, FileTail& tail, std::ostream& err);
bool saveWithTail(const std::string& path, const CameraSettings& image, const FileTail& tail,
                  std::ostream& err);
std::string describeTail(const FileTail& a, const FileTail& b);
