// SPDX-License-Identifier: Apache-2.0
// The places of the accounts file on Windows: the user's roaming application data
// (%APPDATA%\Tarnwick\), then the machine's (%ProgramData%\Tarnwick\), then the example beside the
// program.
#include "system/mail_providers_location.h"

#include "system/wide_text.h"

#include <windows.h>

#include <shlobj.h>

namespace {
using KnownFolderFunction = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);

// The shell's library is loaded when a known folder is first asked for (only when the environment does
// not tell), not with the program: it brings two more libraries with it, which every start would pay
// for before its first window.
KnownFolderFunction knownFolderFunction() {
    static const KnownFolderFunction function = [] {
        HMODULE library = LoadLibraryW(L"shell32.dll");
        return library ? reinterpret_cast<KnownFolderFunction>(
                             reinterpret_cast<void*>(GetProcAddress(library, "SHGetKnownFolderPath")))
                       : nullptr;
    }();
    return function;
}

// A known folder of the shell; empty when the system does not tell.
std::filesystem::path knownFolder(REFKNOWNFOLDERID id) {
    const KnownFolderFunction getFolder = knownFolderFunction();
    if (!getFolder) return {};
    wchar_t* folder = nullptr;
    std::filesystem::path path;
    if (getFolder(id, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK && folder != nullptr)
        path = std::filesystem::path(std::wstring(folder));
    CoTaskMemFree(folder);
    return path;
}

// An environment variable as the W functions give it: the A ones would see it in the ANSI code page.
std::filesystem::path environmentFolder(const wchar_t* name) {
    const DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return {};
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(name, value.data(), n);
    if (got == 0 || got >= n) return {};
    value.resize(got);
    const std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}
} // namespace

// %APPDATA% as the environment gives it (so that tests and users can point it elsewhere), else the
// shell's roaming application-data folder.
std::filesystem::path userConfigHome(const char*, const char*) {
    if (std::filesystem::path folder = environmentFolder(L"APPDATA"); !folder.empty()) return folder;
    return knownFolder(FOLDERID_RoamingAppData);
}

MailProviderLookup mailProviderLookup(const char* argv0) {
    MailProviderLookup lookup;
    lookup.userConfigHome = userConfigHome(nullptr, nullptr);
    std::filesystem::path machine = environmentFolder(L"ProgramData");
    if (machine.empty()) machine = knownFolder(FOLDERID_ProgramData);
    lookup.systemFolder = machine.empty() ? std::filesystem::path() : machine / "Tarnwick";
    lookup.executableDir = executableDirectory(argv0);
    return lookup;
}

std::filesystem::path userMailProviderFile(const MailProviderLookup& lookup) {
    if (lookup.userConfigHome.empty()) return {};
    return lookup.userConfigHome / "Tarnwick" / MAIL_PROVIDER_PRESET_FILE_NAME;
}

std::filesystem::path programFile() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return {};
        if (n < name.size()) {
            name.resize(n);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

std::filesystem::path executableDirectory(const char*) {
    return programFile().parent_path();
}
