// SPDX-License-Identifier: Apache-2.0
// Build step of the browser page: writes the compact form of the provider database that the page carries
// inside (presets/tools/provider_database_compact.h), or fails the build saying why.
//   compact_provider_database <serviceproviders.xml> <output.xml>
#include "presets/tools/provider_database_compact.h"
#include "presets/tools/tool_files.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compact_provider_database <serviceproviders.xml> <output.xml>\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    std::string text;
    if (!readWholeFile(input, text)) {
        std::cerr << input.string() << ": error: cannot read the provider database\n";
        return 1;
    }
    const CompactProviderDatabase compact = compactProviderDatabase(text);
    if (!compact.ok()) {
        std::cerr << input.string() << ": error: " << compact.error << "\n";
        return 1;
    }
    if (!replaceWholeFile(output, compact.xml)) {
        std::cerr << output.string() << ": error: cannot write the compact provider database\n";
        return 1;
    }
    return 0;
}
