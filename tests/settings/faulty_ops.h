// File operations that fail on request, cut reads and writes into small pieces, and count what is read.
#pragma once

#include "platform/file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <limits>

// Stands in for the real file operations: an override returns the chosen error or passes the call
// to the base FileOps, so whatever is not made to fail still works on real files. A test sets the
// public fields, installs the object with ScopedFileOps, runs a load or save and then looks at the
// result and the counters. The object must outlive that scope, because only its address is handed
// to setFileOps.
enum class Step { None, OpenRead, Create, Length, Read, Write, Flush, SetPermissions, CloseNew, Rename };

inline const char* stepName(Step s) {
    // There is no default label, so a compiler that checks enum switches can point out a Step
    // added without a name.
    switch (s) {
    case Step::None:
        return "none";
    case Step::OpenRead:
        return "open";
    case Step::Create:
        return "create";
    case Step::Length:
        return "length";
    case Step::Read:
        return "read";
    case Step::Write:
        return "write";
    case Step::Flush:
        return "flush";
    case Step::SetPermissions:
        return "permissions";
    case Step::CloseNew:
        return "close";
    case Step::Rename:
        return "rename";
    }
    return "?";
}

struct FaultyOps : FileOps {
    Step failAt = Step::None;
    int error = EIO;
    std::size_t chunk = std::numeric_limits<std::size_t>::max(); // most bytes per read or write
    bool interruptOnce = false;                                  // the first read and write give EINTR
    std::uint64_t lengthOverride = 0;                            // non-zero: the length reported
    // Sums the sizes asked for after the cut to chunk, not the bytes received; a read that fails
    // on request or is interrupted adds nothing.
    std::size_t bytesRequested = 0;
    std::function<void()> duringRead;
    std::function<void()> duringWrite;
    // Limits the Flush and CloseNew faults to the file made by create; the initial -1 matches no
    // open descriptor.
    int createdFd = -1;

    int openRead(const std::string& path, int& fd) override {
        return failAt == Step::OpenRead ? error : FileOps::openRead(path, fd);
    }
    int create(const std::string& path, int& fd) override {
        if (failAt == Step::Create) return error;
        int err = FileOps::create(path, fd);
        createdFd = fd;
        return err;
    }
    int length(int fd, std::uint64_t& out) override {
        if (failAt == Step::Length) return error;
        int err = FileOps::length(fd, out);
        if (lengthOverride != 0) out = lengthOverride;
        return err;
    }
    int read(int fd, std::span<std::uint8_t> into, std::size_t& got) override {
        // The hook runs first, so it also sees calls that then fail or are interrupted.
        if (duringRead) duringRead();
        if (failAt == Step::Read) return error;
        if (interruptOnce && !interruptedRead_) {
            interruptedRead_ = true;
            return EINTR;
        }
        into = into.first(std::min(into.size(), chunk));
        bytesRequested += into.size();
        return FileOps::read(fd, into, got);
    }
    int write(int fd, std::span<const std::uint8_t> from, std::size_t& put) override {
        if (duringWrite) duringWrite();
        if (failAt == Step::Write) return error;
        if (interruptOnce && !interruptedWrite_) {
            interruptedWrite_ = true;
            return EINTR;
        }
        return FileOps::write(fd, from.first(std::min(from.size(), chunk)), put);
    }
    int flush(int fd) override {
        return failAt == Step::Flush && fd == createdFd ? error : FileOps::flush(fd);
    }
    int setPermissions(int fd, unsigned permissions) override {
        return failAt == Step::SetPermissions ? error : FileOps::setPermissions(fd, permissions);
    }
    int close(int fd) override {
        // The descriptor is really closed before the error is reported, so a test of a failing
        // close leaks nothing.
        int err = FileOps::close(fd);
        return failAt == Step::CloseNew && fd == createdFd ? error : err;
    }
    int rename(const std::string& from, const std::string& to) override {
        // On a requested failure the base is not called, and both names stay as they were.
        return failAt == Step::Rename ? error : FileOps::rename(from, to);
    }

  private:
    bool interruptedRead_ = false;
    bool interruptedWrite_ = false;
};

// Installs operations for the life of a scope.
class ScopedFileOps {
  public:
    // Keeps what setFileOps returns, so nested scopes put back the outer operations when they end
    // in reverse order.
    explicit ScopedFileOps(FileOps& ops) : previous_(setFileOps(&ops)) {}
    ~ScopedFileOps() { setFileOps(previous_); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

  private:
    FileOps* previous_;
};
