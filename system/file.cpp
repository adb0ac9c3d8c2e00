// SPDX-License-Identifier: Apache-2.0
// Reading an existing file, held without sharing; the folders and folder locks of the file layer.
#include "system/file.h"

#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

namespace {

// Takes the lock on fd, trying again while another holder keeps it and patience lasts.
class LockAttempts {
  public:
    explicit LockAttempts(LockPatience patience)
        : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(patience.milliseconds)) {}
    // 0 once held (or when the file system cannot lock at all: its files stay usable); otherwise the
    // error, the lock held elsewhere once patience is out.
    int lock(int fd) {
        for (;;) {
            const int err = fileOps().lock(fd);
            if (err == 0 || errorIsLockUnsupported(err)) return 0;
            if (!again(err)) return err;
        }
    }
    // Whether a step refused with err is worth trying again: another holder has the file and patience
    // lasts (then after a pause). Where opening is itself the lock (Windows: no sharing), the open is
    // refused so.
    bool again(int err) const {
        if (!errorIsLockHeld(err) || std::chrono::steady_clock::now() >= deadline_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }

  private:
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace

int lockWithPatience(int fd, LockPatience patience) {
    return LockAttempts(patience).lock(fd);
}

std::optional<InputFile> InputFile::open(const std::string& path, int* error, LockPatience patience) {
    FileOps& ops = fileOps();
    auto refuse = [&](int err) -> std::optional<InputFile> {
        if (error != nullptr) *error = err;
        return std::nullopt;
    };
    LockAttempts attempts(patience);
    // A writer that held the file while this one waited replaces it by a rename: the file held then is
    // the old one, no longer behind the name, and is let go for the new one. A bounded number of times,
    // so that a name replaced without end cannot keep the program here.
    for (int round = 0;; ++round) {
        // Opening never waits (no FIFO writer, no terminal); what was opened is then held without
        // sharing: another program holding the file keeps it.
        int fd = -1;
        int err = ops.openRead(path, fd);
        while (err != 0 && attempts.again(err))
            err = ops.openRead(path, fd);
        if (err != 0) return refuse(err);
        InputFile file(path, fd);
        if (err = attempts.lock(fd); err != 0) return refuse(err);
        // Only a regular file is a config file: a directory, a FIFO or a device is refused before
        // anything is read from it. The length and the file's identity come with that check, so the file
        // is asked only once (again only when the length could not be had).
        file.lengthError_ = ops.length(fd, file.length_, file.identity_);
        if (errorIsNotRegularFile(file.lengthError_)) return refuse(file.lengthError_);
        FileStatus named;
        if ((file.lengthError_ != 0 && ops.status(fd, file.identity_) != 0) || ops.status(path, named) != 0 ||
            named.sameFileAs(file.identity_) || round == 16)
            return file;
    }
}

InputFile::InputFile(InputFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), identity_(other.identity_),
      length_(other.length_), lengthError_(other.lengthError_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        identity_ = other.identity_;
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

std::optional<FileError> makeFolders(const std::string& path, unsigned permissions) {
    FileOps& ops = fileOps();
    if (path.empty()) return std::nullopt;
    FileStatus st;
    if (int err = ops.status(path, st); err == 0) {
        if (st.type == FileStatus::Type::Directory) return std::nullopt;
        return FileError{path, "Not a folder"};
    } else if (!errorIsMissing(err)) {
        return FileError{path, fileErrorCause(err)};
    }
#ifdef _WIN32
    constexpr const char* SEPARATORS = "/\\";
#else
    constexpr const char* SEPARATORS = "/";
#endif
    std::string parent = path;
    while (parent.size() > 1 && std::string_view(SEPARATORS).find(parent.back()) != std::string_view::npos)
        parent.pop_back();
    const auto slash = parent.find_last_of(SEPARATORS);
    if (slash != std::string::npos && slash > 0)
        if (auto failed = makeFolders(parent.substr(0, slash), permissions)) return failed;
    if (int err = ops.makeFolder(path, permissions); err != 0 && !errorIsExisting(err))
        return FileError{path, fileErrorCause(err)};
    return std::nullopt;
}

std::optional<FolderLock> FolderLock::take(const std::string& path, int* error, LockPatience patience) {
    int fd = -1;
    LockAttempts attempts(patience);
    int err = fileOps().openRead(path, fd);
    while (err != 0 && attempts.again(err))
        err = fileOps().openRead(path, fd);
    if (err == 0) {
        FolderLock held(fd);
        err = attempts.lock(fd);
        if (err == 0) return held;
    }
    if (error != nullptr) *error = err;
    return std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock::~FolderLock() {
    if (fd_ >= 0) fileOps().close(fd_);
}
