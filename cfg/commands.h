// SPDX-License-Identifier: Apache-2.0
// The commands of tarnwick-cfg, apart from reading the command line. Each returns the exit status:
//   0  done; for check: every value in range; for diff: the files are equal
//   1  a value refused (the file is left as it was), a file that cannot be read or written; for check:
//      values out of range; for diff: the files differ
//   2  a usage error (an unknown setting name included); for diff also a file that cannot be read, so
//      that 1 always means "different"
//   3  for check: every value in range, but the camera will not work as set (warnings)
// set and apply never write a file that check would flag, and keep the bytes after the image.
// Results go to out, messages about failures to err.
#pragma once

#include "system/file.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_REFUSED = 1;
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_WARNINGS = 3;

// Where a command's results and messages go, and how long it waits for a config file that another
// program holds (another tarnwick-cfg changing it, most often) before it reports the file in use.
struct CommandStreams {
    std::ostream& out;
    std::ostream& err;
    LockPatience wait{};
};

int runShow(const std::string& file, bool json, bool showSecrets, CommandStreams io);
int runNew(const std::string& file, bool force, CommandStreams io);
// plan: which plan of an operator of the provider database (operator=COUNTRY / OPERATOR) to store.
int runSet(const std::string& file, const std::vector<std::string>& assignments, CommandStreams io,
           const std::string& plan = {});
int runApply(const std::string& file, const std::string& formFile, CommandStreams io);
// apply with the form's text at hand (formText is what runApply reads from SETTINGS.json).
int applyFormText(const std::string& file, std::string_view formText, CommandStreams io);
int runCheck(const std::string& file, CommandStreams io);
int runDiff(const std::string& a, const std::string& b, bool showSecrets, CommandStreams io);
