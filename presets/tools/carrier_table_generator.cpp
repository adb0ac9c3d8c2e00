// SPDX-License-Identifier: Apache-2.0
// Build step: turns carriers.csv into the constant carrier table, or fails the build with the line and the
// rule that a malformed CSV breaks.
//   carrier_table_generator <carriers.csv> <output.cpp>
#include "presets/tools/carrier_csv_check.h"
#include "presets/tools/carrier_table_writer.h"
#include "presets/tools/tool_files.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: carrier_table_generator <carriers.csv> <output.cpp>\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    std::string text;
    if (!readWholeFile(input, text)) {
        std::cerr << input.string() << ": error: cannot read the carrier table\n";
        return 1;
    }
    const CarrierCsvCheck check = checkCarrierCsv(text);
    if (!check.ok()) {
        std::cerr << input.string();
        if (check.errorLine > 0) std::cerr << ":" << check.errorLine;
        std::cerr << ": error: " << check.error << "\n";
        return 1;
    }
    if (!replaceWholeFile(output, writeCarrierTable(check.rows))) {
        std::cerr << output.string() << ": error: cannot write the generated carrier table\n";
        return 1;
    }
    return 0;
}
