// SPDX-License-Identifier: Apache-2.0
// What the tool prints that comes from outside (file names, volume labels, mount points, lines of the
// accounts file, texts of a config file), made safe for a terminal, and the start of every message.
//
//   errorLine(err)        err, after the tool's name: "tarnwick-cfg: "; every message starts so
//   shownName(text)       text with every control character escaped: C0 controls, DEL and the C1
//                         controls as \xNN or \u0085, the bidirectional and line-separator characters as
//                         \u202e, a byte that is not UTF-8 as \xNN, and a run of backslashes doubled
//                         where what follows would read as an escape (x and two hex digits, u and
//                         four, an escaped character); elsewhere, as in a Windows path (C:\Users,
//                         \\server\share), it stays as typed; any other character, non-ASCII letters
//                         included, as it is
//   shownEscaped(text)    the same rule for a text whose outside parts are escaped already (a refusal's
//                         reason): its backslashes stay as they are, so no escape is doubled, and a
//                         control character a builder let through is still escaped
//   jsonText(form)        the JSON text, indented by two, with every control character escaped
//                         (\u001b, \u007f, \u009b, \u202e), a byte that is not UTF-8 as U+FFFD
//   jsonQuoted(text)      one text as a JSON string, escaped the same way
#pragma once

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <string_view>

std::ostream& errorLine(std::ostream& err);
std::string shownName(std::string_view text);
std::string shownEscaped(std::string_view text);
std::string jsonText(const nlohmann::ordered_json& value);
std::string jsonText(const nlohmann::json& value);
std::string jsonQuoted(std::string_view text);
