// SPDX-License-Identifier: Apache-2.0
// Holds the camera's operator presets against the provider database and writes the result as the report
// section of the carrier sources document (in place), or to standard output.
//   preset_database_report <carriers.csv> <serviceproviders.xml> [<CARRIERS-SOURCES.md>]
// Run by hand after carriers.csv or the shipped database changes; the build does not run it.
#include "presets/tools/tool_files.h"
#include "rules/tools/preset_database_markdown.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: preset_database_report <carriers.csv> <serviceproviders.xml> "
                     "[<CARRIERS-SOURCES.md>]\n";
        return 2;
    }
    const std::filesystem::path csvPath = argv[1];
    std::string csv;
    if (!readWholeFile(csvPath, csv)) {
        std::cerr << csvPath.string() << ": error: cannot read the carrier table\n";
        return 1;
    }
    const PresetRowsRead rows = presetRows(csv);
    if (!rows.error.empty()) {
        std::cerr << csvPath.string() << ": error: " << rows.error << "\n";
        return 1;
    }
    const ProviderDatabase db = readProviderDatabase(argv[2]);
    if (!db.loaded()) {
        std::cerr << "error: " << providerDatabaseMessage(db) << "\n";
        return 1;
    }
    const std::string report = databaseReport(rows.rows, db, databaseAbout(db));
    if (argc == 3) {
        std::cout << report;
        return std::cout.flush() ? 0 : 1;
    }
    const std::filesystem::path docPath = argv[3];
    std::string document;
    if (!readWholeFile(docPath, document)) {
        std::cerr << docPath.string() << ": error: cannot read the document\n";
        return 1;
    }
    if (!replaceWholeFile(docPath, withDatabaseReport(document, report))) {
        std::cerr << docPath.string() << ": error: cannot write the document\n";
        return 1;
    }
    return 0;
}
