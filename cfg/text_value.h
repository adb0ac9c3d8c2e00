// SPDX-License-Identifier: Apache-2.0
// What a text field can hold as given. A field stores one byte per character and is read back with its
// bytes 0x80-0xFF as U+FF80-U+FFFF, so only printable ASCII and those 128 characters come back as they
// were typed; anything else would be stored as some other character.
//
//   unstorableText(utf8, secret)
//                          why the text cannot be stored as given (not UTF-8, or a character outside
//                          what a text field holds, with its position and code unless the text is a
//                          secret: a password's characters are never named); nothing when it can
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> unstorableText(std::string_view utf8, bool secret = false);
