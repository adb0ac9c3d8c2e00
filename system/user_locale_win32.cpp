// SPDX-License-Identifier: Apache-2.0
// The user's country on Windows: the geographical location the user set, else the country of the user's
// default locale. GetUserDefaultGeoName (Windows 10 1709 and later) is looked up at run time, as the
// program also runs on older systems.
#include "system/user_locale.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace {

std::string lowerAscii(const wchar_t* text) {
    std::string out;
    for (; *text; ++text)
        if (*text < 0x80) out += static_cast<char>(std::tolower(static_cast<int>(*text)));
    return out;
}

} // namespace

std::string userTerritory() {
    using GeoName = int(WINAPI*)(LPWSTR, int);
    if (const HMODULE kernel = GetModuleHandleW(L"kernel32.dll"))
        if (const auto geoName = reinterpret_cast<GeoName>(
                reinterpret_cast<void*>(GetProcAddress(kernel, "GetUserDefaultGeoName")))) {
            wchar_t name[16] = {};
            // Two letters: a country; a number names a region, which no database country is.
            if (geoName(name, 16) == 3) return lowerAscii(name);
        }
    wchar_t country[16] = {};
    if (GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_SISO3166CTRYNAME, country, 16) == 3)
        return lowerAscii(country);
    return {};
}
