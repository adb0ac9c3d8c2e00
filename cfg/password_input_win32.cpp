// SPDX-License-Identifier: Apache-2.0
// Reading a password on Windows: from the console without echo, else one line of standard input.
#include "cfg/password_input.h"

#include "cfg/line_input.h"

#include "system/wide_text.h"

#include <windows.h>

#include <iostream>

namespace {

// Echo off while it lives.
class EchoOff {
  public:
    explicit EchoOff(HANDLE console) : console_(console) {
        if (!GetConsoleMode(console_, &saved_)) return;
        active_ = SetConsoleMode(console_, (saved_ & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) |
                                               ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) != 0;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    ~EchoOff() {
        if (active_) SetConsoleMode(console_, saved_);
    }

  private:
    HANDLE console_;
    DWORD saved_ = 0;
    bool active_ = false;
};

// The console's own UTF-16 text, whatever its code page.
std::optional<std::string> readConsoleLine(HANDLE console) {
    std::wstring line;
    wchar_t chunk[256];
    for (;;) {
        DWORD got = 0;
        if (!ReadConsoleW(console, chunk, 256, &got, nullptr)) return std::nullopt;
        if (got == 0) return line.empty() ? std::nullopt : std::optional<std::string>(utf8FromWide(line));
        line.append(chunk, got);
        if (const auto end = line.find(L'\n'); end != std::wstring::npos) {
            line.resize(end);
            if (!line.empty() && line.back() == L'\r') line.pop_back();
            return utf8FromWide(line);
        }
    }
}

} // namespace

std::optional<std::string> readPassword(std::string_view prompt, std::ostream& err) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == INVALID_HANDLE_VALUE || input == nullptr || !GetConsoleMode(input, &mode))
        return readLine(std::cin);
    err << prompt << std::flush;
    std::optional<std::string> line;
    {
        const EchoOff quiet(input);
        line = readConsoleLine(input);
    }
    // The Enter the user typed was not echoed either.
    err << "\n" << std::flush;
    return line;
}
