// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/tool_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

// Moves whole files between disk and memory in binary mode, so line endings stay as they are, and
// reports failure by returning false.
bool readWholeFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = std::move(content).str();
    // An empty file sets the fail bit on content, not on in, so it still counts as read.
    return !in.bad();
}

bool replaceWholeFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code error;
    // The stream is closed by the end of its block before the rename; the error_code form returns
    // a failure instead of throwing.
    std::filesystem::rename(temporary, path, error);
    return !error;
}
