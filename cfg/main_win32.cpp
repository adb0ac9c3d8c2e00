// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg's entry point on Windows: the arguments come in UTF-16 and become UTF-8; the output is
// UTF-8 inside the program and reaches a console as its own UTF-16 text (WriteConsoleW), whatever the
// console's code page, and a pipe or file as UTF-8 bytes.
#include "cfg/cli.h"

#include "system/wide_text.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

class StandardHandleBuffer : public std::streambuf {
  public:
    explicit StandardHandleBuffer(DWORD which) : handle_(GetStdHandle(which)) {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE && GetConsoleMode(handle_, &mode);
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    ~StandardHandleBuffer() override { sync(); }

  protected:
    int_type overflow(int_type c) override {
        if (!flushBuffer()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return flushBuffer() ? 0 : -1; }

  private:
    bool flushBuffer() {
        std::string bytes(pbase(), pptr());
        setp(buffer_, buffer_ + sizeof buffer_);
        if (bytes.empty()) return true;
        if (console_) {
            // A UTF-8 sequence cut at the buffer's end waits for its remaining bytes.
            std::size_t whole = bytes.size();
            std::size_t back = 0;
            while (back < 3 && back < whole &&
                   (static_cast<unsigned char>(bytes[whole - 1 - back]) & 0xC0) == 0x80)
                ++back;
            if (back < whole) {
                const auto lead = static_cast<unsigned char>(bytes[whole - 1 - back]);
                const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (need > back + 1) whole -= back + 1;
            }
            pending_ += bytes.substr(0, whole);
            const std::wstring text = wideFromUtf8(pending_);
            pending_ = bytes.substr(whole);
            for (std::size_t done = 0; done < text.size();) {
                DWORD put = 0;
                if (!WriteConsoleW(handle_, text.data() + done, static_cast<DWORD>(text.size() - done), &put,
                                   nullptr))
                    return false;
                done += put;
            }
            return true;
        }
        for (std::size_t done = 0; done < bytes.size();) {
            DWORD put = 0;
            if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &put,
                           nullptr))
                return false;
            done += put;
        }
        return true;
    }

    HANDLE handle_;
    bool console_ = false;
    char buffer_[4096];
    std::string pending_;
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(utf8FromWide(argv[i]));
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // Standard input as bytes: a JSON form or a password line comes in as it was written.
    _setmode(_fileno(stdin), _O_BINARY);
    StandardHandleBuffer out(STD_OUTPUT_HANDLE);
    StandardHandleBuffer err(STD_ERROR_HANDLE);
    std::streambuf* const oldOut = std::cout.rdbuf(&out);
    std::streambuf* const oldErr = std::cerr.rdbuf(&err);
    const int status = runCli(argc, pointers.data());
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return status;
}
