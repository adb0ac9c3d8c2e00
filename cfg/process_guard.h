// SPDX-License-Identifier: Apache-2.0
// What the process needs before a command runs and after it ends, so that what the system does to it
// ends as a message and an exit status rather than as a kill or a silent loss.
//
//   ProcessGuard guard;         standard input, output and error that were closed are held by a
//                               descriptor that cannot be written (so that no file the command opens
//                               takes their number, and writing to them fails as it should); a file size
//                               limit (ulimit -f) makes a write fail with "File too large" instead of
//                               killing the process, so that the temporary file is removed
//   guard.finish(status, err)   the status, or EXIT_REFUSED after saying so on err when the standard
//                               output could not take what was written to it (a full disk, /dev/full,
//                               closed)
#pragma once

#include <ostream>
#include <streambuf>

class ProcessGuard {
  public:
    ProcessGuard();
    ProcessGuard(const ProcessGuard&) = delete;
    ProcessGuard& operator=(const ProcessGuard&) = delete;
    ~ProcessGuard();
    int finish(int status, std::ostream& err) const;

  private:
    std::streambuf* previous_ = nullptr;
};
