// SPDX-License-Identifier: Apache-2.0
// The bytes a config file holds after its 1660-byte image. The camera and the window program read only
// the image; the tool keeps the rest through set and apply rather than drop it unasked, and show,
// check and diff report it (read with the image: cfg/config_io.h).
//
//   TAIL_MAX_BYTES      the most that set, apply and diff carry along (a config file has none)
//   describeTail(a, b)  how two tails differ, "" when they are equal
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t TAIL_MAX_BYTES = 16 * 1024 * 1024;

using FileTail = std::vector<std::uint8_t>;

std::string describeTail(const FileTail& a, const FileTail& b);
