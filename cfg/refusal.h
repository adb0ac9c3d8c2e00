// SPDX-License-Identifier: Apache-2.0
// A value the tool refuses: the setting it was meant for, the value as given, and why.
//
//   Refusal                  field, value, reason; usage marks a command line that names no setting
//                            (exit status 2 rather than 1)
//   describe(r)              field: "value" refused: reason; the value of a password or digits setting
//                            is never quoted, and every quoted text is cut short and escaped
//   quotedForMessage(text)   "text" cut to a short prefix, control characters and bytes outside
//                            printable ASCII escaped, so that no outside text floods or drives a terminal
//   quotedSuggestion(text)   "text" whole, for a form a refusal offers instead: given as shown, it is
//                            taken (only control characters, which no stored text holds, are escaped)
//   valueIsHidden(field)     whether the field (or "fields.NAME.member" of a JSON form) holds a secret
//                            or the digits of a dialog; and the whole JSON form ("form"), which may
//                            hold passwords anywhere
// This is the tool's one shape of a refused value: every check returns std::optional<Refusal>, nothing
// when the value is taken. A refusal's value is quoted only when valueIsHidden is false and valueShown
// is true (false for a part of a JSON form that is an object or an array, which may hold anything).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct Refusal {
    std::string field;
    std::string value;
    std::string reason;
    bool usage = false;
    bool valueShown = true;
};

inline constexpr std::size_t MESSAGE_QUOTE_MAX = 40;

std::string describe(const Refusal& r);
std::string quotedForMessage(std::string_view text);
std::string quotedSuggestion(std::string_view text);
bool valueIsHidden(std::string_view field);
