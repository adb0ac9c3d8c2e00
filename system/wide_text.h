// SPDX-License-Identifier: Apache-2.0
// The program keeps text in UTF-8; Windows' W functions take UTF-16 in wchar_t.
#pragma once

#include <string>
#include <string_view>

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);
