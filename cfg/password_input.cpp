// SPDX-License-Identifier: Apache-2.0
#include "cfg/password_input.h"

#include "cfg/line_input.h"

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

// Echo off while it lives.
class EchoOff {
  public:
    explicit EchoOff(int fd) : fd_(fd) {
        // Returning early leaves active_ false, so the destructor does not apply settings that
        // were never read.
        if (::tcgetattr(fd_, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL still echoes the Enter key, so later output starts on a new line.
        quiet.c_lflag |= ECHONL;
        // TCSAFLUSH also discards input typed before the prompt.
        active_ = ::tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    ~EchoOff() {
        if (active_) ::tcsetattr(fd_, TCSAFLUSH, &saved_);
    }

  private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

} // namespace

std::optional<std::string> readPassword(std::string_view prompt, std::ostream& err) {
    if (!::isatty(STDIN_FILENO)) return readLine(std::cin);
    err << prompt << std::flush;
    // Must be a named object: a temporary would restore echo before the line is read.
    const EchoOff quiet(STDIN_FILENO);
    return readLine(std::cin);
}
