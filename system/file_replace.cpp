// SPDX-License-Identifier: Apache-2.0
// Saving over a file without ever destroying it: the content goes to a new file in the same folder,
// reaches the disk, and only then takes the old file's name in one rename. Writing straight into the
// old file (truncate, then write) lost it whenever the write or the flush failed halfway.
//
// The rename must not let a save do more than a plain write would: it replaces a name, which only
// needs the folder's permission, while writing a file needs the file's. So the existing file is first
// opened for writing, and whatever the system refuses there (permission bits, ACLs, a read-only mount,
// an immutable file) fails the save before anything is made. Where the rename cannot give the result a
// plain write gives, the file is written in place instead (see writeInPlace).
#include "system/file.h"
#include "system/file_replace_steps.h"

#include <cerrno>
#include <utility>

namespace {
bool folderRefusesNewFile(int err) {
    return err == EACCES || err == EPERM;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content,
                                            const ReplaceOptions& options) {
    FileOps& ops = fileOps();
    auto failure = [&](int err) { return FileError{path, fileErrorCause(err)}; };
    const FileError replacedMeanwhile{path, "The file was replaced by another program meanwhile"};

    FileStatus old;
    bool existed = false;
    if (int err = ops.status(path, old); err == 0) {
        existed = true;
        if (old.type == FileStatus::Type::Directory) return failure(EISDIR);
        // A FIFO or a device would be swapped for a plain file by the rename.
        if (old.type != FileStatus::Type::Regular) return failure(ENXIO);
    } else if (err != ENOENT) {
        return failure(err);
    }
    // A file that was read and held must still be there.
    if (options.held != nullptr && !existed) return replacedMeanwhile;

    // The existing file opened for writing, untouched, through the name as given: the system's own
    // answer to whether this process may write it, its rules for following links included (a link in
    // a sticky folder that anyone may write, owned by another user, is not followed). Without sharing:
    // it is held until it has been replaced, and a file another program holds is left to it.
    Descriptor held;
    // The existing, held file written itself, where a new file cannot stand in for it: the file has other
    // names (hard links), which a rename would leave holding the old bytes, or its folder takes no new
    // file (mode 555, a card whose root is locked) although the file itself may be written. The file
    // keeps its inode, so its owner, group, permissions and other names stay as they are.
    auto inPlace = [&]() -> std::optional<FileError> {
        if (options.permissions)
            if (int err = ops.setPermissions(held.fd, *options.permissions)) return failure(err);
        if (int err = writeInPlace(held.fd, content)) return failure(err);
        if (int err = held.close()) return failure(err);
        return std::nullopt;
    };
    if (!existed) {
        // A symbolic link whose file does not exist yet stays a link: the file is created through it, as
        // a plain write would, and written in place. A failure removes what was created.
        FileStatus name;
        if (ops.linkStatus(path, name) == 0 && name.type == FileStatus::Type::SymbolicLink) {
            if (int err = ops.createThrough(path, held.fd, options.permissions.value_or(0666)))
                return failure(err);
            FileStatus created;
            const bool known = ops.status(held.fd, created) == 0;
            if (auto error = inPlace()) {
                std::string made;
                FileStatus now;
                if (known && ops.resolve(path, made) == 0 && ops.status(made, now) == 0 &&
                    now.sameFileAs(created))
                    ops.remove(made);
                return error;
            }
            return std::nullopt;
        }
    }
    std::string target = path;
    if (existed) {
        if (int err = ops.openWrite(path, held.fd)) return failure(err);
        // A held file is locked already, by this process; a second lock would conflict with it.
        if (options.held == nullptr) {
            if (int err = lockWithPatience(held.fd, options.patience)) return failure(err);
        }
        if (int err = ops.status(held.fd, old)) return failure(err);
        if (old.type != FileStatus::Type::Regular) return failure(ENXIO);
        if (options.held != nullptr && !old.sameFileAs(options.held->identity())) return replacedMeanwhile;
        if (old.links > 1) return inPlace();
        // The new file goes beside the file itself and takes its place there, so that a link keeps
        // naming it; the file found there must be the one opened through the name.
        FileStatus there;
        if (ops.resolve(path, target) != 0 || ops.status(target, there) != 0 || !there.sameFileAs(old))
            return replacedMeanwhile;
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
        if (err != EEXIST || attempt == 16) return failure(err);
    }
    // Nobody else knows its name yet; holding it keeps the half-written file from other openers.
    if (int err = ops.lock(temp.file.fd); err != 0 && !errorIsLockUnsupported(err)) return failure(err);
    // Before any byte is written: a file only its owner may read is never readable by others.
    if (options.permissions && !existed)
        if (int err = ops.setPermissions(temp.file.fd, *options.permissions)) return failure(err);

    // The replacement keeps the old file's owner and group (root saving a user's file leaves it the
    // user's). A user who may write a file that is not theirs (a group-writable file) cannot give the
    // new file its owner: that file is written in place rather than taken over.
    if (existed) {
        FileStatus now;
        if (int err = ops.status(temp.file.fd, now)) return failure(err);
        if ((now.owner != old.owner || now.group != old.group) &&
            ops.setOwner(temp.file.fd, old.owner, old.group) != 0) {
            temp.discard();
            return inPlace();
        }
    }

    if (int err = writeAll(temp.file.fd, content)) return failure(err);

    // After the owner: a change of owner clears set-id bits.
    if (existed) {
        if (int err = ops.setPermissions(temp.file.fd, options.permissions.value_or(old.permissions)))
            return failure(err);
    }

    if (int err = ops.flush(temp.file.fd)) return failure(err);
    if (int err = temp.file.close()) return failure(err);
    if (int err = ops.rename(temp.path, target)) return failure(err);
    temp.kept = true;

    // The rename itself reaches the disk with the folder; the content is saved already, so a folder
    // that cannot be flushed is no failure of the save.
    Descriptor folder;
    if (ops.openRead(folderOf(target), folder.fd) == 0) ops.flush(folder.fd);
    return std::nullopt;
}
