// SPDX-License-Identifier: Apache-2.0
// The faces that stand in for a template's font where it is not installed, best first: the template's
// own, then for a Chinese face the faces made for Chinese text, then plain sans serifs of about the same
// width as the Windows dialog font. A window system takes the first it has (Qt) or hands the browser
// the whole list.
#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> dialogFontFamilies(std::string_view templateFont);
