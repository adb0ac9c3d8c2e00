// SPDX-License-Identifier: Apache-2.0
// A window picture as a PNG file (resources/png_encoding.h), named in UTF-16 as Windows names files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height, 0x00RRGGBB, rows from the top. The file is RGB, 8 bits a channel.
bool writePng(const std::wstring& path, int width, int height, const std::vector<std::uint32_t>& pixels);
