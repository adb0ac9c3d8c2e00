// File access: what the config file needs of the operating system, and the report of its errors.
//
//   FileError                    the file's name and the cause, for the platform's file-error report
//   FileOps, fileOps(), setFileOps(ops)
//                                the low-level operations, one call each, every one returning 0 or an
//                                errno value; tests install their own to make any step fail
//   InputFile::open(path)        an existing regular file, for reading, held exclusively until closed;
//                                nothing when it cannot be opened (never waits: a FIFO, a device or a
//                                directory is refused, not opened)
//   f.length(n), f.read(buffer), f.close()
//   replaceFileContent(path, bytes)
//                                gives the file exactly these bytes, or leaves it exactly as it was
//   reportFileError(error)       the platform's report: stop icon, file and cause, OK button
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
    // A new file for writing, permissions 0666 less the umask; fails if the name exists.
    virtual int create(const std::string& path, int& fd);
    virtual int lock(int fd); // exclusive, without waiting: EWOULDBLOCK when another opener holds it
    // Of a regular file; EISDIR for a directory and ENXIO for any other kind of file.
    virtual int length(int fd, std::uint64_t& out);
    virtual int read(int fd, std::span<std::uint8_t> into, std::size_t& got);
    virtual int write(int fd, std::span<const std::uint8_t> from, std::size_t& put);
    virtual int flush(int fd); // to the disk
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

// The cause text of an errno value.
std::string fileErrorCause(int error);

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
// A failure at any step leaves a previous file byte for byte as it was, and no other file behind.
std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content);

void reportFileError(const FileError& error);
