// SPDX-License-Identifier: Apache-2.0
// Saving over a file without ever destroying it, in Windows' terms: the content goes to a new file in
// the same folder, reaches the disk (FlushFileBuffers), and only then takes the old file's name
// (MoveFileExW, replacing, written through).
//
// A save may do no more than a plain write: the existing file is first opened for writing, without
// sharing, so the read-only attribute, the file's ACL or a write-protected medium refuse the save with
// the system's own message before anything is made, and a file another program holds open is left to
// it. Where a new file cannot stand in for the old one, the old one is written in place.
#include "system/file.h"
#include "system/file_replace_steps.h"
#include "system/file_turn_win32.h"

#include <windows.h>

#include <utility>

namespace {
// The folder takes no new file (its ACL, a locked card) although the file itself may be written.
bool folderRefusesNewFile(int err) {
    return err == ERROR_ACCESS_DENIED;
}

} // namespace

std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content,
                                            const ReplaceOptions& options) {
    FileOps& ops = fileOps();
    // A handle without sharing refuses this process's own opens as well: the file read is let go before
    // it is opened for writing. (Between the two another program may take it; it is then in use.)
    // The turn at the file stays with this process until the new file has taken the name, so another
    // writer waiting for it reads what this one wrote.
    struct Turn {
        HANDLE mutex = nullptr;
        ~Turn() { letTurnGo(mutex); }
    } turn;
    if (options.held != nullptr) {
        turn.mutex = holdTurnAgain(options.held->path());
        options.held->close();
    } else {
        // A reader holds the file only while it reads it: its turn is waited for a moment, as a file
        // open elsewhere cannot have a new one moved over its name.
        turn.mutex = waitForTurn(path, 1000);
        if (turn.mutex == nullptr) return FileError{path, "The file is in use by another program"};
    }
    auto failure = [&](int err) { return FileError{path, fileErrorCause(err)}; };
    auto inUse = [&] { return FileError{path, "The file is in use by another program"}; };

    // A symbolic link or junction keeps being one: the content goes to the file it names.
    std::string target = path;
    if (std::string real; ops.resolve(path, real) == 0) target = real;

    FileStatus old;
    bool existed = false;
    if (int err = ops.status(target, old); err == 0) {
        existed = true;
        if (old.type == FileStatus::Type::Directory) return failure(ERROR_DIRECTORY);
        if (old.type != FileStatus::Type::Regular) return FileError{path, "Not a regular file"};
    } else if (errorIsLockHeld(err)) {
        return inUse();
    } else if (err != ERROR_FILE_NOT_FOUND) {
        return failure(err);
    }

    Descriptor held;
    auto inPlace = [&]() -> std::optional<FileError> {
        if (int err = writeInPlace(held.fd, content)) return failure(err);
        if (int err = held.close()) return failure(err);
        return std::nullopt;
    };
    if (existed) {
        if (int err = ops.openWrite(target, held.fd); errorIsLockHeld(err))
            return inUse();
        else if (err != 0)
            return failure(err);
        if (int err = ops.lock(held.fd)) return errorIsLockHeld(err) ? inUse() : failure(err);
        if (int err = ops.status(held.fd, old)) return failure(err);
        if (old.type != FileStatus::Type::Regular) return FileError{path, "Not a regular file"};
        // Other names of the file (hard links) would keep the old bytes after a move.
        if (old.links > 1) return inPlace();
    }

    TemporaryFile temp;
    for (int attempt = 0;; ++attempt) {
        std::string name = temporaryNameFor(target);
        int err = ops.create(name, temp.file.fd, options.permissions.value_or(0666));
        if (err == 0) {
            temp.path = std::move(name);
            break;
        }
        if (existed && folderRefusesNewFile(err)) return inPlace();
        if ((err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) || attempt == 16) return failure(err);
    }

    if (int err = writeAll(temp.file.fd, content)) return failure(err);
    if (int err = ops.flush(temp.file.fd)) return failure(err);
    if (int err = temp.file.close()) return failure(err);
    // The old file is let go only now, just before its name is taken over.
    if (int err = held.close()) return failure(err);
    if (int err = ops.rename(temp.path, target)) return errorIsLockHeld(err) ? inUse() : failure(err);
    temp.kept = true;
    return std::nullopt;
}
