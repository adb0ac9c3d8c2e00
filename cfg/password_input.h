// SPDX-License-Identifier: Apache-2.0
// Reading a password for tarnwick-cfg: from the terminal without echo, else one line of standard input.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// On a terminal: writes the prompt to err and reads a line with echo off (restored on every way out).
// Otherwise: reads the first line of standard input, without prompting. The line end (LF or CRLF) is
// dropped. Nothing when no line could be read.
std::optional<std::string> readPassword(std::string_view prompt, std::ostream& err);
