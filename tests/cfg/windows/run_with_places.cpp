// SPDX-License-Identifier: Apache-2.0
// Runs a program with %APPDATA% and %ProgramData% pointed at folders of a test's own, so that the
// command-line tests of tarnwick-cfg.exe never see the accounts file of whoever runs them.
//
//   run_with_places.exe PROGRAM [ARGUMENTS...]
//
// The folders come from TARNWICK_TEST_APPDATA and TARNWICK_TEST_PROGRAMDATA. Wine sets APPDATA and
// ProgramData from its own registry whatever the Linux environment says, but passes other variables
// through; a process started from a Windows one gets the environment it is given. The rest of the
// command line goes to the program as it came; its standard handles and exit status are this one's.
#include <windows.h>

#include <string>

namespace {

std::wstring variable(const wchar_t* name) {
    const DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return {};
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(name, value.data(), n);
    value.resize(got < n ? got : 0);
    return value;
}

// A folder as Windows names it: a Linux path given under Wine ("/tmp/x") is on the current drive.
std::wstring fullPath(const std::wstring& folder) {
    const DWORD n = GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr);
    if (n == 0) return folder;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(folder.c_str(), n, full.data(), nullptr);
    full.resize(got < n ? got : 0);
    return full;
}

bool pointAt(const wchar_t* from, const wchar_t* name) {
    const std::wstring folder = variable(from);
    return folder.empty() || SetEnvironmentVariableW(name, fullPath(folder).c_str());
}

// The command line after this program's own name, untouched (quotes and all).
const wchar_t* restOfCommandLine() {
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        ++p;
        while (*p != L'\0' && *p != L'"')
            ++p;
        if (*p == L'"') ++p;
    } else {
        while (*p != L'\0' && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return p;
}

HANDLE inheritable(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    if (h != nullptr && h != INVALID_HANDLE_VALUE)
        SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return h;
}

} // namespace

int wmain() {
    if (!pointAt(L"TARNWICK_TEST_APPDATA", L"APPDATA") ||
        !pointAt(L"TARNWICK_TEST_PROGRAMDATA", L"ProgramData"))
        return 125;
    std::wstring command = restOfCommandLine();
    if (command.empty()) return 125;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritable(STD_INPUT_HANDLE);
    startup.hStdOutput = inheritable(STD_OUTPUT_HANDLE);
    startup.hStdError = inheritable(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return 126;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 126;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return static_cast<int>(status);
}
