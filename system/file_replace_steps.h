// SPDX-License-Identifier: Apache-2.0
// The steps of a save that are the same on every system, over the file operations of system/file.h.
// system/file_replace.cpp (POSIX) and system/file_replace_win32.cpp (Windows) each put them in the
// order their system needs. Internal to the system library.
//
//   Descriptor                   a descriptor of fileOps(), closed on every way out
//   TemporaryFile                the new file until it has taken the old one's name; removed on failure
//   writeAll(fd, content)        the whole content from the file's offset, however the system cuts it up
//   writeInPlace(fd, content)    over the old bytes, cut to length afterwards, flushed
//   temporaryNameFor(target)     a hidden, unused-looking name beside the target
//   stalledWriteError()          the error value of a write that stored nothing (per system)
#pragma once

#include "system/file.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>

struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int close() { return fd != -1 ? fileOps().close(std::exchange(fd, -1)) : 0; }
};

struct TemporaryFile {
    std::string path;
    Descriptor file;
    bool kept = false; // it has taken the old file's name
    ~TemporaryFile() { discard(); }
    void discard() {
        file.close();
        if (!path.empty() && !kept) fileOps().remove(std::exchange(path, std::string()));
    }
};

int stalledWriteError();
int writeAll(int fd, std::span<const std::uint8_t> content);
// What this cannot promise: a write or flush that fails halfway leaves the file partly new. The image
// goes over the old bytes first and the file is cut to its length only afterwards, so on the usual file
// systems a full disk does not strike (the old blocks are reused) and a failed write never leaves the
// file shorter than it was.
int writeInPlace(int fd, std::span<const std::uint8_t> content);
// A name beside the target's: a dot, its name (at most 160 bytes of it, so that a long name leaves room),
// ".tarnwick-" and eight random letters or digits.
std::string temporaryNameFor(const std::string& target);
