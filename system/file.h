// SPDX-License-Identifier: Apache-2.0
// File access: what the config file needs of the operating system. Reporting an error to the user is
// the dialog layer's business (platform/file_report.h).
//
//   FileError                    the file's name and the cause, for the platform's file-error report
//   FileOps, fileOps(), setFileOps(ops)
//                                the low-level operations, one call each, every one returning 0 or the
//                                system's error value (errno; on Windows GetLastError's); tests install
//                                their own to make any step fail
//   InputFile::open(path)        an existing regular file, for reading, held exclusively until closed;
//                                nothing when it cannot be opened (never waits: a FIFO, a device or a
//                                directory is refused, not opened)
//   f.length(n), f.read(buffer), f.close()
//   replaceFileContent(path, bytes)
//                                gives the file exactly these bytes, where a plain write may; the old
//                                file stays whole on failure unless it has to be written in place
// Operations that can fail return an empty optional on success and the FileError otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct FileError {
    std::string fileName; // UTF-8, as the caller named it
    std::string cause;
};

struct FileStatus {
    enum class Type { Regular, Directory, Other } type = Type::Other; // Other: FIFO, socket, device
    std::uint64_t length = 0;
    unsigned permissions = 0; // the mode's permission bits, 07777
    unsigned owner = 0;
    unsigned group = 0;
    std::uint64_t links = 1; // names of the file (hard links)
};

// The operating system's file operations. The base class is the real thing; a test derives from it
// and overrides the steps it wants to fail.
class FileOps {
  public:
    virtual ~FileOps() = default;
    // Follows symbolic links.
    virtual int status(const std::string& path, FileStatus& out);
    virtual int status(int fd, FileStatus& out);
    // The final name behind symbolic links, for a name that exists.
    virtual int resolve(const std::string& path, std::string& out);
    // Read-only, without waiting for a FIFO's writer and without becoming a controlling terminal.
    virtual int openRead(const std::string& path, int& fd);
    // An existing file for writing, neither truncated nor created, without waiting and without becoming
    // a controlling terminal: the system's own answer to whether this process may write it.
    virtual int openWrite(const std::string& path, int& fd);
    // A new file for writing, permissions 0666 less the umask; fails if the name exists.
    virtual int create(const std::string& path, int& fd);
    virtual int lock(int fd); // exclusive, without waiting: EWOULDBLOCK when another opener holds it
    // Of a regular file; EISDIR for a directory and ENXIO for any other kind of file.
    virtual int length(int fd, std::uint64_t& out);
    virtual int read(int fd, std::span<std::uint8_t> into, std::size_t& got);
    virtual int write(int fd, std::span<const std::uint8_t> from, std::size_t& put);
    virtual int flush(int fd); // to the disk
    virtual int truncate(int fd, std::uint64_t length);
    virtual int setPermissions(int fd, unsigned permissions);
    virtual int setOwner(int fd, unsigned owner, unsigned group);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
    virtual int close(int fd);
};

FileOps& fileOps();
// Installs the operations used from now on and returns the previous ones; nullptr restores the
// system's own. Not owned.
FileOps* setFileOps(FileOps* ops);

// The cause text of an error value of the operations: the system's own message.
std::string fileErrorCause(int error);
// What shared code must tell apart among the operations' error values.
bool errorIsInterrupted(int error);     // try the call again
bool errorIsLockUnsupported(int error); // the file system cannot lock: go on without
bool errorIsNotRegularFile(int error);  // length() of a directory, a FIFO or a device

class InputFile {
  public:
    // Nothing when the file cannot be opened for whatever reason: no such name, no permission, a
    // symbolic-link loop, not a regular file, or another opener holds it. error (if given) gets the
    // errno value.
    static std::optional<InputFile> open(const std::string& path, int* error = nullptr);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    std::optional<FileError> length(std::uint64_t& out) const;
    // Reads exactly buffer.size() bytes from where the last read ended; a file that ends sooner is an
    // error.
    std::optional<FileError> read(std::span<std::uint8_t> buffer);
    void close();

  private:
    InputFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::string path_;
    int fd_ = -1;
    // Taken once while opening, where it also tells a regular file from anything else.
    std::uint64_t length_ = 0;
    int lengthError_ = 0;
};

// Creates the file, or replaces an existing one without asking, so that it holds exactly `content`.
// An existing file is written only where this process may open it for writing; it keeps its owner,
// group, permissions and the symbolic link it was named through. It is replaced whole (a new file
// renamed over it), so a failure at any step leaves it byte for byte as it was and no other file
// behind; where it has other names (hard links) or its folder takes no new file, it is written in
// place, and a failure while writing may leave it changed.
std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content);
