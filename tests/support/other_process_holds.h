// SPDX-License-Identifier: Apache-2.0
// Another process that opens a file and holds it exclusively (flock), as another program would, until
// this object goes. POSIX only.
#pragma once

#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Forks a child that takes the lock and reports 'y' or 'n' through one pipe, then blocks on a
// second until the parent closes its end. The constructor returns only after that report or the
// child's death, so held() is settled by then and tells whether the lock was obtained.
class OtherProcessHolds {
  public:
    explicit OtherProcessHolds(const std::string& path) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char ok = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            if (::write(ready[1], &ok, 1) != 1) _exit(2);
            char any;
            // Nothing is ever sent; the read ends when the last write end closes, hence the child
            // closed its own copy.
            while (::read(release[0], &any, 1) > 0) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 'n';
        held_ = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
        ::close(ready[0]);
    }
    ~OtherProcessHolds() {
        ::close(release_);
        int status = 0;
        // Once the child is reaped, its lock is gone.
        waitpid(pid_, &status, 0);
    }
    OtherProcessHolds(const OtherProcessHolds&) = delete;
    OtherProcessHolds& operator=(const OtherProcessHolds&) = delete;
    bool held() const { return held_; }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};
