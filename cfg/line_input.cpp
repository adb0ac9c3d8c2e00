// SPDX-License-Identifier: Apache-2.0
#include "cfg/line_input.h"

std::optional<std::string> readLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line) && line.empty()) return std::nullopt;
    // A file written on Windows ends its lines so.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
