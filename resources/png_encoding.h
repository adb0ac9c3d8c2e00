// SPDX-License-Identifier: Apache-2.0
// A PNG file from 32-bit pixels, left uncompressed (zlib "stored" blocks), so that neither the build nor
// the tests need an image or compression library. The icon tool and the window pictures of the Windows
// tests both write through it.
//
//   PngPixels                    what the file keeps of each pixel: RGB, or RGB and alpha
//   encodePng(w, h, argb, kind)  the whole file; argb holds w x h pixels 0xAARRGGBB, rows from the top
#pragma once

#include <cstdint>
#include <span>
#include <vector>

enum class PngPixels { Rgb, Rgba };

std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint32_t> argb,
                                    PngPixels kind);
