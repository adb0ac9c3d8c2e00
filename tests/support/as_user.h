// SPDX-License-Identifier: Apache-2.0
// Runs a piece of a test as an ordinary user. The tests run as root in CI, where permission bits do
// not bind; a child process that has become uid/gid 65534 (nobody/nogroup) meets them as a user does.
// Run by an ordinary user already, the child stays that user.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr unsigned NOBODY_ID = 65534;

// The user the work runs as: nobody when the tests run as root, else the tests' own user.
inline unsigned ordinaryUserId() {
    return geteuid() == 0 ? NOBODY_ID : static_cast<unsigned>(geteuid());
}
inline unsigned ordinaryGroupId() {
    return geteuid() == 0 ? NOBODY_ID : static_cast<unsigned>(getegid());
}

// What `work` returned in the child, or nothing when the child could not switch users or died. The
// work must not use the test framework's checks (they would be lost with the child): it returns what
// the parent then checks.
inline std::optional<std::string> runAsOrdinaryUser(const std::function<std::string()>& work) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(out[0]);
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(NOBODY_ID) != 0 || setuid(NOBODY_ID) != 0))
            _exit(3);
        const std::string answer = work();
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(out[1], answer.data() + done, answer.size() - done);
            if (n <= 0) _exit(4);
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    ::close(out[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}
