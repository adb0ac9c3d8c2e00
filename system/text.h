// SPDX-License-Identifier: Apache-2.0
// Window texts are UTF-16, as the controls hold them; file names and logs are UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view text);
// A path named in UTF-8. (A path made from a plain std::string takes the system's narrow encoding,
// which on Windows is the ANSI code page, not UTF-8.)
std::filesystem::path pathFromUtf8(std::string_view utf8);
