// SPDX-License-Identifier: Apache-2.0
#include "language/user_language.h"

#include "system/text.h"

#include <windows.h>

#include <cstdlib>

std::vector<std::string> userPreferredLanguages() {
    if (const wchar_t* chosen = _wgetenv(L"TARNWICK_LANGUAGE"); chosen && *chosen)
        return splitLanguageList(
            toUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chosen), wcslen(chosen))));
    // The user's display languages, best first: "fr-FR", "en-US", as a list of strings ending in an empty
    // one.
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::wstring buffer(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size)) return {};
    std::vector<std::string> tags;
    for (const wchar_t* p = buffer.c_str(); *p; p += wcslen(p) + 1)
        tags.push_back(toUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(p), wcslen(p))));
    return tags;
}
