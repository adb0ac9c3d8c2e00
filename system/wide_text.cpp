// SPDX-License-Identifier: Apache-2.0
#include "system/wide_text.h"

#include "system/text.h"

// Converts between UTF-8 and wchar_t text by way of UTF-16, copying unit for unit, which needs a
// wchar_t of two bytes.
static_assert(sizeof(wchar_t) == 2, "UTF-16 in wchar_t, as on Windows");

std::wstring wideFromUtf8(std::string_view utf8) {
    const std::u16string text = fromUtf8(utf8);
    return std::wstring(text.begin(), text.end());
}

std::string utf8FromWide(std::wstring_view wide) {
    const std::u16string text(wide.begin(), wide.end());
    return toUtf8(text);
}
