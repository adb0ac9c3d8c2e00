// SPDX-License-Identifier: Apache-2.0
#include "cfg/text_value.h"

#include "settings/text_field.h"
#include "system/text.h"

#include <cstdio>

std::optional<std::string> unstorableText(std::string_view utf8) {
    const std::u16string text = fromUtf8(utf8);
    // The decoder is lenient (overlong forms, stray bytes); only a text that it reads back exactly is
    // the text the user meant.
    if (toUtf8(text) != utf8) return "not valid UTF-8";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // What a field holds, less the control characters, which no value of the tool is meant to have.
        if (textFieldHolds(c) && c >= 0x20 && c != 0x7F) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return "character " + std::to_string(i + 1) + " (" + code +
               ") cannot be stored: a text field holds printable ASCII (U+0020 to U+007E) and U+FF80 to "
               "U+FFFF";
    }
    return std::nullopt;
}
