// SPDX-License-Identifier: Apache-2.0
// Reading the text of a JSON form from outside, with limits: the form of a whole config file is a few
// kilobytes and four levels deep, so a much longer or deeper text is no form and is refused before it
// is parsed (a parser that recurses, or a value that is dumped into a message, then never meets it).
//
//   FORM_MAX_BYTES, FORM_MAX_DEPTH   the limits
//   readFormText(path, text, err)    the text of a file, or of the standard input for "-", reading no
//                                    more than one byte past FORM_MAX_BYTES
//   parseFormText(text, form)        the form, or why the text is none: too long, too deep, a NUL
//                                    byte, not JSON, or anything but blanks after the JSON value
#pragma once

#include "cfg/refusal.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

inline constexpr std::size_t FORM_MAX_BYTES = 64 * 1024;
inline constexpr std::size_t FORM_MAX_DEPTH = 16;

bool readFormText(const std::string& path, std::istream& standardInput, std::string& text, std::ostream& err);
std::optional<Refusal> parseFormText(std::string_view text, nlohmann::json& form);
