// SPDX-License-Identifier: Apache-2.0
// Reading an existing file, held without sharing.
#include "system/file.h"

#include <utility>

std::optional<InputFile> InputFile::open(const std::string& path, int* error) {
    FileOps& ops = fileOps();
    auto refuse = [&](int err) -> std::optional<InputFile> {
        if (error != nullptr) *error = err;
        return std::nullopt;
    };
    // Opening never waits (no FIFO writer, no terminal); what was opened is then held without sharing:
    // another program holding the file keeps it. A file system that cannot lock at all is read anyway
    // rather than making its files unreadable.
    int fd = -1;
    if (int err = ops.openRead(path, fd)) return refuse(err);
    InputFile file(path, fd);
    if (int err = ops.lock(fd); err != 0 && !errorIsLockUnsupported(err)) return refuse(err);
    // Only a regular file is a config file: a directory, a FIFO or a device is refused before anything
    // is read from it. The length comes with that check, so the file is asked only once.
    file.lengthError_ = ops.length(fd, file.length_);
    if (errorIsNotRegularFile(file.lengthError_)) return refuse(file.lengthError_);
    return file;
}

InputFile::InputFile(InputFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), length_(other.length_),
      lengthError_(other.lengthError_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        length_ = other.length_;
        lengthError_ = other.lengthError_;
    }
    return *this;
}

InputFile::~InputFile() {
    close();
}

std::optional<FileError> InputFile::length(std::uint64_t& out) const {
    if (lengthError_ != 0) return FileError{path_, fileErrorCause(lengthError_)};
    out = length_;
    return std::nullopt;
}

std::optional<FileError> InputFile::read(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        std::size_t got = 0;
        int err = fileOps().read(fd_, buffer.subspan(done), got);
        if (errorIsInterrupted(err)) continue;
        if (err != 0) return FileError{path_, fileErrorCause(err)};
        // The length said there was more: the file was shortened under us, and what is missing must
        // not be made up.
        if (got == 0)
            return FileError{path_, "The file ended after " + std::to_string(done) + " of " +
                                        std::to_string(buffer.size()) + " bytes"};
        done += got;
    }
    return std::nullopt;
}

// Closing a file that was only read cannot lose anything, so its result does not matter.
void InputFile::close() {
    if (fd_ >= 0) fileOps().close(std::exchange(fd_, -1));
}
