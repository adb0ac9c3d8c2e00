// SPDX-License-Identifier: Apache-2.0
// File operations for tests: each step of a load or a save can be made to fail with a chosen error,
// reads and writes can be cut into small pieces or interrupted, and what is read is counted. Everything
// else is the system's own.
#pragma once

#include "system/file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// The steps of a load and of a save that can be made to fail.
enum class Step {
    None,
    OpenRead,   // opening the file for reading
    OpenWrite,  // opening the existing file for writing
    Lock,       // taking it without sharing
    Length,     // its length
    Read,       // reading
    ShortRead,  // the file ends early although its length said otherwise
    TooShort,   // the length says fewer than 1660 bytes
    Create,     // creating the new file
    Write,      // writing
    ShortWrite, // a write that takes nothing
    Truncate,   // cutting a file written in place to its length
    SyncFile,   // flushing the written file to the disk
    CloseNew,   // closing the new file
    SetPermissions,
    Rename,     // putting the new file in place of the old
    SyncFolder, // flushing the folder after the rename
    Resolve,    // the final name behind links (getcwd, readlink)
    StatusByName,
    Attributes,   // reading a file's extended attributes (its ACL)
    SetAttribute, // giving one to the new file
};

inline const char* stepName(Step s) {
    switch (s) {
    case Step::None:
        return "none";
    case Step::OpenRead:
        return "open";
    case Step::OpenWrite:
        return "open for writing";
    case Step::Lock:
        return "lock";
    case Step::Length:
        return "length";
    case Step::Read:
        return "read";
    case Step::ShortRead:
        return "short read";
    case Step::TooShort:
        return "too short";
    case Step::Create:
        return "create";
    case Step::Write:
        return "write";
    case Step::ShortWrite:
        return "short write";
    case Step::Truncate:
        return "truncate";
    case Step::SyncFile:
        return "flush";
    case Step::CloseNew:
        return "close";
    case Step::SetPermissions:
        return "permissions";
    case Step::Rename:
        return "rename";
    case Step::SyncFolder:
        return "folder flush";
    case Step::Resolve:
        return "resolve";
    case Step::StatusByName:
        return "status by name";
    case Step::Attributes:
        return "attributes";
    case Step::SetAttribute:
        return "set attribute";
    }
    return "?";
}

class FaultyFileOps : public FileOps {
  public:
    FaultyFileOps() = default;
    FaultyFileOps(Step step, int err) : failAt(step), error(err) {}

    Step failAt = Step::None;
    int error = EIO;
    int passFirst = 0; // how many times failAt passes before it fails
    // Called as each step is reached, before it is done (to look at the files then, or to end the
    // process there).
    std::function<void(Step)> atStep;
    std::size_t chunk = std::numeric_limits<std::size_t>::max(); // most bytes per read or write
    bool interruptOnce = false;                                  // the first read and write give EINTR
    std::uint64_t lengthOverride = 0;                            // non-zero: the length reported
    std::size_t bytesRequested = 0;                              // by all reads together
    std::function<void()> duringRead;
    std::function<void()> duringWrite;
    std::vector<std::string> openedForWriting; // the names given to openWrite and createThrough, in order

    int hits() const { return hits_; } // how often the faulty step was reached

    int openRead(const std::string& path, int& fd) override {
        return fail(Step::OpenRead) ? error : FileOps::openRead(path, fd);
    }
    using FileOps::status;
    int status(const std::string& path, FileStatus& out) override {
        return fail(Step::StatusByName) ? error : FileOps::status(path, out);
    }
    int resolve(const std::string& path, std::string& out) override {
        return fail(Step::Resolve) ? error : FileOps::resolve(path, out);
    }
    int attributes(int fd, std::vector<FileAttribute>& out) override {
        return fail(Step::Attributes) ? error : FileOps::attributes(fd, out);
    }
    int setAttribute(int fd, const FileAttribute& attribute) override {
        return fail(Step::SetAttribute) ? error : FileOps::setAttribute(fd, attribute);
    }
    int openWrite(const std::string& path, int& fd) override {
        openedForWriting.push_back(path);
        return fail(Step::OpenWrite) ? error : FileOps::openWrite(path, fd);
    }
    int createThrough(const std::string& link, int& fd, unsigned permissions) override {
        openedForWriting.push_back(link);
        return fail(Step::Create) ? error : FileOps::createThrough(link, fd, permissions);
    }
    int lock(int fd) override { return fail(Step::Lock) ? error : FileOps::lock(fd); }
    int length(int fd, std::uint64_t& out, FileStatus& status) override {
        if (fail(Step::Length)) return error;
        int err = FileOps::length(fd, out, status);
        if (lengthOverride != 0) out = lengthOverride;
        if (fail(Step::TooShort)) out = 1000;
        return err;
    }
    int read(int fd, std::span<std::uint8_t> into, std::size_t& got) override {
        if (duringRead) duringRead();
        if (fail(Step::Read)) return error;
        if (interruptOnce && !interruptedRead_) {
            interruptedRead_ = true;
            return EINTR;
        }
        if (failAt == Step::ShortRead) {
            if (readCalls_++ > 0) {
                ++hits_;
                got = 0; // the end of the file
                return 0;
            }
            into = into.first(std::min<std::size_t>(into.size(), 100));
        }
        into = into.first(std::min(into.size(), chunk));
        bytesRequested += into.size();
        return FileOps::read(fd, into, got);
    }
    int create(const std::string& path, int& fd, unsigned permissions) override {
        if (fail(Step::Create)) return error;
        int err = FileOps::create(path, fd, permissions);
        if (err == 0) createdFd_ = fd;
        return err;
    }
    int write(int fd, std::span<const std::uint8_t> from, std::size_t& put) override {
        if (duringWrite) duringWrite();
        if (fail(Step::Write)) return error;
        if (fail(Step::ShortWrite)) {
            put = 0;
            return 0;
        }
        if (interruptOnce && !interruptedWrite_) {
            interruptedWrite_ = true;
            return EINTR;
        }
        writtenFds_.push_back(fd);
        return FileOps::write(fd, from.first(std::min(from.size(), chunk)), put);
    }
    int truncate(int fd, std::uint64_t length) override {
        return fail(Step::Truncate) ? error : FileOps::truncate(fd, length);
    }
    // The file written (new, or written in place) is told from the folder by what was written to.
    int flush(int fd) override {
        const bool written = std::ranges::find(writtenFds_, fd) != writtenFds_.end();
        if (fail(written ? Step::SyncFile : Step::SyncFolder)) return error;
        return FileOps::flush(fd);
    }
    int setPermissions(int fd, unsigned permissions) override {
        return fail(Step::SetPermissions) ? error : FileOps::setPermissions(fd, permissions);
    }
    // CloseNew: the new file, or a file written in place.
    int close(int fd) override {
        int err = FileOps::close(fd);
        const bool written = std::ranges::find(writtenFds_, fd) != writtenFds_.end();
        std::erase(writtenFds_, fd); // the number is free again: the folder may get it next
        if (fd != createdFd_ && !written) return err;
        if (fd == createdFd_) createdFd_ = -1;
        return fail(Step::CloseNew) ? error : err;
    }
    int rename(const std::string& from, const std::string& to) override {
        return fail(Step::Rename) ? error : FileOps::rename(from, to);
    }

  private:
    bool fail(Step s) {
        if (atStep) atStep(s);
        if (s != failAt) return false;
        if (passed_ < passFirst) {
            ++passed_;
            return false;
        }
        ++hits_;
        return true;
    }
    int hits_ = 0;
    int passed_ = 0;
    int readCalls_ = 0;
    int createdFd_ = -1;
    std::vector<int> writtenFds_;
    bool interruptedRead_ = false;
    bool interruptedWrite_ = false;
};

// Installs operations for the life of a scope.
class ScopedFileOps {
  public:
    explicit ScopedFileOps(FileOps& ops) : previous_(setFileOps(&ops)) {}
    ~ScopedFileOps() { setFileOps(previous_); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

  private:
    FileOps* previous_;
};
