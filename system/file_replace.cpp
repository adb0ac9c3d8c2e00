// SPDX-License-Identifier: Apache-2.0
// Saving over a file without ever destroying it, on every system: the content goes to a new file in the
// same folder, reaches the disk, and only then takes the old file's name in one rename (on Windows a
// move, replacing, written through). Writing straight into the old file (truncate, then write) lost it
// whenever the write or the flush failed halfway.
//
// The rename must not let a save do more than a plain write would: it replaces a name, which only
// needs the folder's permission, while writing a file needs the file's. So the existing file is first
// opened for writing, and whatever the system refuses there (permission bits, ACLs, the read-only
// attribute, a read-only mount or medium, an immutable file) fails the save before anything is made.
// Where the rename cannot give the result a plain write gives, the file is written in place instead
// (see writeInPlace). What a system does its own way is in file_replace_steps.h.
#include "system/file.h"
#include "system/file_replace_steps.h"

#include <utility>

std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content,
                                            const ReplaceOptions& options) {
    FileOps& ops = fileOps();
    auto failure = [&](int err) { return FileError{path, fileErrorCause(err)}; };
    const FileError replacedMeanwhile{path, "The file was replaced by another program meanwhile"};

    SaveTurn turn;
    if (int err = turn.take(path, options)) return failure(err);
    InputFile* const held = turn.held();

    std::string target = nameToOpen(path);
    FileStatus old;
    bool existed = false;
    if (int err = ops.status(target, old); err == 0) {
        existed = true;
        if (old.type == FileStatus::Type::Directory) return failure(directoryError());
        // A FIFO or a device would be swapped for a plain file by the rename.
        if (old.type != FileStatus::Type::Regular) return failure(notRegularFileError());
    } else if (!errorIsMissing(err)) {
        return failure(err);
    }
    // A file that was read and held must still be there.
    if (held != nullptr && !existed) return replacedMeanwhile;

    // The existing file opened for writing, untouched: the system's own answer to whether this process
    // may write it, its rules for following links included (a link in a sticky folder that anyone may
    // write, owned by another user, is not followed). Without sharing: it is held until it has been
    // replaced, and a file another program holds is left to it.
    Descriptor opened;
    // The existing, held file written itself, where a new file cannot stand in for it: the file has other
    // names (hard links), which a rename would leave holding the old bytes, or its folder takes no new
    // file (mode 555, a card whose root is locked) although the file itself may be written, or a new file
    // cannot take its extended attributes. The file keeps its identity, so its owner, group, permissions,
    // attributes and other names stay as they are.
    // Once a byte is in, a failure cannot give the old file back: the cause then says so (not for a file
    // made here, which a failure removes).
    auto inPlace = [&](bool made = false) -> std::optional<FileError> {
        if (options.permissions)
            if (int err = ops.setPermissions(opened.fd, *options.permissions)) return failure(err);
        bool changed = false;
        int err = writeInPlace(opened.fd, content, changed);
        if (err == 0) err = opened.close();
        if (err == 0) return std::nullopt;
        FileError error = failure(err);
        if (changed && !made) error.cause += FILE_MAY_HOLD_NEW_CONTENT;
        return error;
    };
    if (!existed) {
        // A symbolic link whose file does not exist yet stays a link: the file is created through it, as
        // a plain write would, and written in place. A failure removes what was created.
        FileStatus name;
        if (ops.linkStatus(path, name) == 0 && name.type == FileStatus::Type::SymbolicLink) {
            if (int err = ops.createThrough(path, opened.fd, options.permissions.value_or(0666)))
                return failure(err);
            FileStatus created;
            const bool known = ops.status(opened.fd, created) == 0;
            if (auto error = inPlace(true)) {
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
    if (existed) {
        if (int err = ops.openWrite(target, opened.fd)) return failure(err);
        // A held file is locked already, by this process; a second lock would conflict with it.
        if (held == nullptr) {
            if (int err = lockWithPatience(opened.fd, options.patience)) return failure(err);
        }
        if (int err = ops.status(opened.fd, old)) return failure(err);
        if (old.type != FileStatus::Type::Regular) return failure(notRegularFileError());
        if (held != nullptr && !old.sameFileAs(held->identity())) return replacedMeanwhile;
        if (old.links > 1) return inPlace();
        // The new file goes beside the file itself and takes its place there, so that a link keeps
        // naming it.
        std::string place;
        if (int err = placeOfFileOpened(target, old, place)) return failure(err);
        if (place.empty()) return replacedMeanwhile;
        target = std::move(place);
    }
    // What a save that was killed left beside the file (its new file) goes with the next save.
    removeLeftoversOf(target);

    // Made so that only its owner may read it, before any byte is written: the new file of a file only
    // its owner may read is never readable by others (nor, until it gets the old file's owner, group and
    // ACL, the new file of any file). A new name gets the permissions it keeps.
    const unsigned finalPermissions =
        options.permissions.value_or(existed && NEW_FILE_TAKES_OLD_RIGHTS ? old.permissions : 0666u);
    const unsigned createPermissions = existed ? finalPermissions & 0600u : finalPermissions;
    TemporaryFile temp;
    for (int attempt = 0;; ++attempt) {
        std::string name = temporaryNameFor(target);
        int err = ops.create(name, temp.file.fd, createPermissions);
        if (err == 0) {
            temp.path = std::move(name);
            break;
        }
        // The folder takes no new file (its permissions or ACL, a locked card) although the file may be
        // written.
        if (existed && errorIsDenied(err)) return inPlace();
        if (!errorIsExisting(err) || attempt == 16) return failure(err);
    }
    // Nobody else knows its name yet; holding it keeps the half-written file from other openers.
    if (int err = ops.lock(temp.file.fd); err != 0 && !errorIsLockUnsupported(err)) return failure(err);
    // Before any byte is written: a file only its owner may read is never readable by others.
    if (options.permissions && !existed)
        if (int err = ops.setPermissions(temp.file.fd, *options.permissions)) return failure(err);

    // The replacement keeps the old file's owner and group (root saving a user's file leaves it the
    // user's). A user who may write a file that is not theirs (a group-writable file) cannot give the
    // new file its owner: that file is written in place rather than taken over.
    if (existed && NEW_FILE_TAKES_OLD_RIGHTS) {
        FileStatus now;
        if (int err = ops.status(temp.file.fd, now)) return failure(err);
        if ((now.owner != old.owner || now.group != old.group) &&
            ops.setOwner(temp.file.fd, old.owner, old.group) != 0) {
            temp.discard();
            return inPlace();
        }
    }

    if (int err = writeAll(temp.file.fd, content)) return failure(err);

    // The old file's extended attributes, its ACL among them (Windows: its DACL), after the write, which
    // clears a file capability. A file whose attributes the new file cannot take (a file system without
    // them for the new file, a label the user may not give) is written in place: it keeps them.
    if (existed && copyAttributes(opened.fd, temp.file.fd) != 0) {
        temp.discard();
        return inPlace();
    }

    // After the owner and the write: a change of owner and a write clear set-id bits. After the ACL,
    // whose mask the group bits are.
    if (existed && (options.permissions || NEW_FILE_TAKES_OLD_RIGHTS)) {
        if (int err = ops.setPermissions(temp.file.fd, finalPermissions)) return failure(err);
    }

    if (int err = ops.flush(temp.file.fd)) return failure(err);
    if (int err = temp.file.close()) return failure(err);
    if (int err = turn.beforeMove(opened)) return failure(err);
    if (int err = ops.rename(temp.path, target)) return failure(err);
    temp.kept = true;
    // The content is saved already: a rename that cannot be made to last on its own is no failure of
    // the save.
    flushFolderOf(target);
    return std::nullopt;
}
