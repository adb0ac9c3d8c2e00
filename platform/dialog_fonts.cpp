// SPDX-License-Identifier: Apache-2.0
#include "platform/dialog_fonts.h"

#include "system/text.h"

#include <algorithm>
#include <cctype>

namespace {

bool containsWord(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool hasHanCharacters(std::string_view utf8) {
    for (const char16_t c : fromUtf8(std::string(utf8)))
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return true;
    return false;
}

} // namespace

std::vector<std::string_view> dialogFontFamilies(std::string_view templateFont) {
    std::vector<std::string_view> families;
    if (!templateFont.empty()) families.push_back(templateFont);
    if (hasHanCharacters(templateFont) || containsWord(templateFont, "YaHei") ||
        containsWord(templateFont, "SimSun")) {
        // WenQuanYi Micro Hei was made as a stand-in for Microsoft YaHei and loads in half the time of
        // the much larger Noto CJK collection.
        for (std::string_view f : {"Microsoft YaHei", "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                   "Source Han Sans SC", "Droid Sans Fallback"})
            families.push_back(f);
    }
    // "MS Shell Dlg" and any other missing font: a plain sans serif of about the same width.
    for (std::string_view f : {"Tahoma", "Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans"})
        families.push_back(f);
    return families;
}
