// SPDX-License-Identifier: Apache-2.0
// Adds tarnwick-cfg's help texts to the catalogue template that app/tools/catalogue_texts.cpp began: each
// command's summary and details and each option's help, from the command table, where --help takes them.
// A text the template holds already is not written again.
//   cfg_catalogue_texts <tarnwick.pot>
#include "cfg/command_table.h"
#include "language/template_entry.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cfg_catalogue_texts <tarnwick.pot>\n";
        return 2;
    }
    // The template's entries are one line each (msgid "..."), as catalogue_texts writes them.
    std::set<std::string> written;
    {
        std::ifstream in(argv[1], std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("msgid ", 0) == 0) written.insert(line.substr(6));
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::app);
    auto entry = [&](std::string_view where, std::string_view text) {
        if (text.empty() || !written.insert(poQuoted(text)).second) return;
        writeTemplateEntry(out, where, text);
    };
    for (const OptionRow& o : globalOptions())
        if (!o.hidden) entry("cfg/command_table.cpp", o.help);
    for (const CommandRow& row : commandTable()) {
        if (row.hidden) continue;
        entry("cfg/command_table.cpp", row.summary);
        entry("cfg/command_table.cpp", row.details);
        for (const OptionRow& o : row.options)
            if (!o.hidden) entry("cfg/command_table.cpp", o.help);
    }
    return out ? 0 : 1;
}
