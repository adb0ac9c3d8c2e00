// SPDX-License-Identifier: Apache-2.0
#include "cfg/process_guard.h"

#include "cfg/commands.h"
#include "cfg/output_text.h"
#include "system/file.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace {

// The standard output written with write(2) straight, so that the first failure keeps its cause (the
// library's stream keeps only that something failed).
class StandardOutput : public std::streambuf {
  public:
    StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    int failure() const { return failure_; }

  protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        const char* from = pbase();
        while (from < pptr() && failure_ == 0) {
            const ssize_t put = ::write(STDOUT_FILENO, from, static_cast<std::size_t>(pptr() - from));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                failure_ = put < 0 ? errno : EIO;
                break;
            }
            from += put;
        }
        // What could not be written is dropped: the command ends with the failure.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return failure_ == 0 ? 0 : -1;
    }

  private:
    std::array<char, 4096> buffer_{};
    int failure_ = 0;
};

StandardOutput standardOutput;

} // namespace

ProcessGuard::ProcessGuard() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Read-only /dev/null: input ends at once, and output to it fails (EBADF) as output to the closed
        // descriptor would have.
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
    previous_ = std::cout.rdbuf(&standardOutput);
}

ProcessGuard::~ProcessGuard() {
    std::cout.flush();
    std::cout.rdbuf(previous_);
}

int ProcessGuard::finish(int status, std::ostream& err) const {
    std::cout.flush();
    if (standardOutput.failure() == 0) return status;
    errorLine(err) << "cannot write to the standard output: " << fileErrorCause(standardOutput.failure())
                   << "\n";
    err.flush();
    return status == EXIT_DONE ? EXIT_REFUSED : status;
}
