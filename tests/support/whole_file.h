// SPDX-License-Identifier: Apache-2.0
// A whole file read at once, as text or as bytes; empty when it cannot be read. Standard library only,
// so that the Windows tests read with it too (a std::filesystem::path made of wide text reaches any name).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
    const std::string text = fileText(p);
    return {text.begin(), text.end()};
}
