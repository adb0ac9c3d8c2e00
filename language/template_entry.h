// SPDX-License-Identifier: Apache-2.0
// One entry of the catalogues' template (tarnwick.pot), as the tools that gather the texts of the tables
// write it (app/tools/catalogue_texts.cpp, cfg/tools/cfg_catalogue_texts.cpp): a msgid of one line.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// The text as a PO string: quoted, with its quotes, backslashes, line breaks and tabs escaped.
inline std::string poQuoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

inline void writeTemplateEntry(std::ostream& out, std::string_view where, std::string_view text) {
    out << "\n#: " << where << "\nmsgid " << poQuoted(text) << "\nmsgstr \"\"\n";
}
