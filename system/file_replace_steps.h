// SPDX-License-Identifier: Apache-2.0
// The pieces of a save. system/file_replace.cpp puts them in order, the same on every system, over the
// file operations of system/file.h; what a system does its own way is defined with its file operations
// (system/file_ops.cpp for POSIX, system/file_ops_win32.cpp for Windows). Internal to the system library.
//
//   Descriptor                   a descriptor of fileOps(), closed on every way out
//   TemporaryFile                the new file until it has taken the old one's name; removed on failure
//   writeAll(fd, content)        the whole content from the file's offset, however the system cuts it up
//   writeInPlace(fd, content, changed)
//                                over the old bytes, cut to length afterwards, flushed
//   temporaryNameFor(target)     a hidden, unused-looking name beside the target
//   removeLeftoversOf(target)    the new files of interrupted saves of the target, a minute old and
//                                held by nobody, removed
//   copyAttributes(from, to)     the old file's attributes (file.h: FileAttribute) given to the new one
//
// Per system:
//   SaveTurn                     the save's turn at the file, from before it is looked at until the new
//                                file has its name
//   nameToOpen(path)             the name the existing file is opened by
//   placeOfFileOpened(name, opened, place)
//                                where the new file takes the old one's name
//   NEW_FILE_TAKES_OLD_RIGHTS    whether the new file gets the old one's owner, group and permission bits
//   flushFolderOf(target)        the rename itself made to last, where the system needs a step for that
//   stalledWriteError(), directoryError(), notRegularFileError()
//                                the error values of a write that stored nothing, of a directory and of
//                                a FIFO, device or socket where a file was meant
//   errorIsDenied(error)         the system's refusal for want of permission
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

// `changed` (if given) is set once a byte has been written.
int writeAll(int fd, std::span<const std::uint8_t> content, bool* changed = nullptr);
// What this cannot promise: a write or flush that fails halfway leaves the file partly new. The image
// goes over the old bytes first and the file is cut to its length only afterwards, so on the usual file
// systems a full disk does not strike (the old blocks are reused) and a failed write never leaves the
// file shorter than it was. `changed` is set once a byte has been written: from then on a failure
// leaves the file changed.
int writeInPlace(int fd, std::span<const std::uint8_t> content, bool& changed);
// Added to the cause of a failed write in place that had changed the file.
inline constexpr const char* FILE_MAY_HOLD_NEW_CONTENT =
    "; the file may already hold some or all of the new content";
// A name beside the target's: a dot, its name (at most 160 bytes of it, so that a long name leaves room),
// ".tarnwick-" and eight random letters or digits.
std::string temporaryNameFor(const std::string& target);
// How old a new file of a save must be before another save takes it for a leftover: a save under way
// holds it locked as well, and none takes that long.
inline constexpr std::int64_t LEFTOVER_AGE_SECONDS = 60;
// Errors while looking are no failure of the save: the leftovers stay.
void removeLeftoversOf(const std::string& target);
// 0 once `to` has exactly the attributes of `from`, else the error (the attributes cannot be read or
// given: the file system has none, the process may not set them).
int copyAttributes(int from, int to);

// Taken before the existing file is looked at and kept until the new file has taken its name, so that
// another writer waiting for the file reads what this one wrote.
class SaveTurn {
  public:
    SaveTurn() = default;
    SaveTurn(const SaveTurn&) = delete;
    SaveTurn& operator=(const SaveTurn&) = delete;
    ~SaveTurn();
    // 0 once the turn is this save's, else the error (another program has it).
    int take(const std::string& path, const ReplaceOptions& options);
    // The file read and held since (options.held) while it is still held, its lock the turn; nullptr when
    // there is none or the turn let it go.
    InputFile* held() const { return held_; }
    // Right before the new file is moved over the old one's name; `old` is the old file opened for writing.
    int beforeMove(Descriptor& old);

  private:
    InputFile* held_ = nullptr;
#ifdef _WIN32
    void* mutex_ = nullptr; // the file's named mutex (file_turn_win32.h)
#endif
};

std::string nameToOpen(const std::string& path);
// `name` is what the existing file `opened` was opened by: 0 with `place` empty when the file found in
// its place is another (the file was replaced meanwhile), else the error of looking.
int placeOfFileOpened(const std::string& name, const FileStatus& opened, std::string& place);
extern const bool NEW_FILE_TAKES_OLD_RIGHTS;
void flushFolderOf(const std::string& target);
int stalledWriteError();
int directoryError();
int notRegularFileError();
bool errorIsDenied(int error);
