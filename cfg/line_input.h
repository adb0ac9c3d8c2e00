// SPDX-License-Identifier: Apache-2.0
// One line of text input, as tarnwick-cfg reads a password from a pipe, a file or a terminal.
#pragma once

#include <istream>
#include <optional>
#include <string>

// The next line of `in`, its end (LF or CRLF) dropped; a last line without an end counts. Nothing when
// the input has ended.
std::optional<std::string> readLine(std::istream& in);
