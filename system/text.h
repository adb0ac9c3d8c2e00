// SPDX-License-Identifier: Apache-2.0
// Window texts are UTF-16, as the controls hold them; file names and logs are UTF-8.
#pragma once

#include <string>
#include <string_view>

std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view text);
