// SPDX-License-Identifier: Apache-2.0
// File access: what the config file needs of the operating system. Reporting an error to the user is
// the dialog layer's business (platform/file_report.h).
//
//   FileError                    the file's name and the cause, for the platform's file-error report
//   FileOps, fileOps(), setFileOps(ops)
//                                the low-level operations, one call each, every one returning 0 or the
//                                system's error value (errno; on Windows GetLastError's); tests install
//                                their own to make any step fail
//   InputFile::open(path[, error, patience])
//                                an existing regular file, for reading, held exclusively until closed;
//                                nothing when it cannot be opened (never waits on the file itself: a
//                                FIFO, a device or a directory is refused, not opened; waits for another
//                                holder only as long as `patience` says)
//   f.length(n), f.read(buffer), f.close()
//   replaceFileContent(path, bytes[, options])
//                                gives the file exactly these bytes, where a plain write may; the old
//                                file stays whole on failure unless it has to be written in place. With
//                                options.held, the file read and held since is replaced without being
//                                let go in between, so nothing another writer does can come between
//                                the read and the replacement
//
// Error results, two shapes and no more:
//   int                          the FileOps below, one system call each: 0 or the system's error value
//                                (errno; on Windows GetLastError's), told apart by the errorIs functions
//   std::optional<FileError>     everything above them: nothing on success, else the file's name and the
//                                cause as the user reads it (fileErrorCause)
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FileError {
    std::string fileName; // UTF-8, as the caller named it
    std::string cause;
};

struct FileStatus {
    // SymbolicLink only from linkStatus; Other: FIFO, socket, device.
    enum class Type { Regular, Directory, SymbolicLink, Other } type = Type::Other;
    std::uint64_t length = 0;
    unsigned permissions = 0; // the mode's permission bits, 07777
    unsigned owner = 0;
    unsigned group = 0;
    std::uint64_t links = 1;  // names of the file (hard links)
    std::uint64_t device = 0; // device and inode: which file it is, whatever its names
    std::uint64_t inode = 0;
    std::int64_t modified = 0; // when the content last changed, in seconds since 1970
    bool sameFileAs(const FileStatus& other) const { return device == other.device && inode == other.inode; }
};

// One extended attribute of a file (POSIX: its name, such as "user.camera" or "system.posix_acl_access",
// the ACL; Windows: "dacl", the file's DACL as a self-relative security descriptor) and its bytes.
struct FileAttribute {
    std::string name;
    std::vector<std::uint8_t> value;
    bool operator==(const FileAttribute&) const = default;
};

// The operating system's file operations. The base class is the real thing; a test derives from it
// and overrides the steps it wants to fail.
class FileOps {
  public:
    virtual ~FileOps() = default;
    // Follows symbolic links.
    virtual int status(const std::string& path, FileStatus& out);
    virtual int status(int fd, FileStatus& out);
    // The name itself, a symbolic link not followed.
    virtual int linkStatus(const std::string& path, FileStatus& out);
    // The final name behind symbolic links, for a name that exists.
    virtual int resolve(const std::string& path, std::string& out);
    // Read-only, without waiting for a FIFO's writer and without becoming a controlling terminal.
    virtual int openRead(const std::string& path, int& fd);
    // An existing file for writing, neither truncated nor created, without waiting and without becoming
    // a controlling terminal: the system's own answer to whether this process may write it.
    virtual int openWrite(const std::string& path, int& fd);
    // A new file for writing, `permissions` (0666 for a config file) less the umask; fails if the name
    // exists, also as a symbolic link.
    virtual int create(const std::string& path, int& fd, unsigned permissions);
    // For writing, through a symbolic link whose file is missing: the file it names is created as a plain
    // write through the link would create it (the system's rules for following links apply).
    virtual int createThrough(const std::string& link, int& fd, unsigned permissions);
    // A folder with exactly these permission bits, whatever the umask; EEXIST when the name exists.
    virtual int makeFolder(const std::string& path, unsigned permissions);
    virtual int lock(int fd); // exclusive, without waiting: EWOULDBLOCK when another opener holds it
    // Of a regular file; EISDIR for a directory and ENXIO for any other kind of file. `status` is the
    // file's status the length was read from (as status(fd) gives it), so that a load asks only once.
    virtual int length(int fd, std::uint64_t& out, FileStatus& status);
    virtual int read(int fd, std::span<std::uint8_t> into, std::size_t& got);
    virtual int write(int fd, std::span<const std::uint8_t> from, std::size_t& put);
    virtual int flush(int fd); // to the disk
    virtual int truncate(int fd, std::uint64_t length);
    virtual int setPermissions(int fd, unsigned permissions);
    virtual int setOwner(int fd, unsigned owner, unsigned group);
    // The attributes the system keeps beside the content and that a new file does not take from an old
    // one: POSIX extended attributes (the ACL among them; none where the file system has none), the DACL
    // on Windows.
    virtual int attributes(int fd, std::vector<FileAttribute>& out);
    virtual int setAttribute(int fd, const FileAttribute& attribute);
    virtual int removeAttribute(int fd, const std::string& name);
    // The names in a folder, "." and ".." left out.
    virtual int listFolder(const std::string& path, std::vector<std::string>& names);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
    virtual int close(int fd);
};

FileOps& fileOps();
// Installs the operations used from now on and returns the previous ones; nullptr restores the
// system's own. Not owned.
FileOps* setFileOps(FileOps* ops);

// The cause text of an error value of the operations, one per cause: the system's own message, but
// "The file is in use by another program" for a lock held elsewhere and "Not a regular file" for what
// the file layer gives for a FIFO, a device or a socket.
std::string fileErrorCause(int error);
// What shared code must tell apart among the operations' error values.
bool errorIsInterrupted(int error);     // try the call again
bool errorIsLockUnsupported(int error); // the file system cannot lock: go on without
bool errorIsNotRegularFile(int error);  // length() of a directory, a FIFO or a device
bool errorIsLockHeld(int error);        // lock(): another opener holds the file
bool errorIsMissing(int error);         // no such file or folder
bool errorIsExisting(int error);        // the name exists already

// How long InputFile::open waits for another holder of the file to let it go. The window program never
// waits; tarnwick-cfg waits a little for another tarnwick-cfg working on the same file.
struct LockPatience {
    unsigned milliseconds = 0;
};

class InputFile {
  public:
    // Nothing when the file cannot be opened for whatever reason: no such name, no permission, a
    // symbolic-link loop, not a regular file, or another opener holds it. error (if given) gets the
    // errno value.
    // The file held is the one the name stands for once the lock is taken: a file renamed away meanwhile
    // (another writer replaced it) is let go and the name opened again.
    static std::optional<InputFile> open(const std::string& path, int* error = nullptr,
                                         LockPatience patience = {});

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
    const std::string& path() const { return path_; }
    // Which file is held (FileStatus::sameFileAs); all zero when the system could not tell.
    const FileStatus& identity() const { return identity_; }

  private:
    InputFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::string path_;
    int fd_ = -1;
    FileStatus identity_;
    // Taken once while opening, where it also tells a regular file from anything else.
    std::uint64_t length_ = 0;
    int lengthError_ = 0;
};

// Takes fd's lock without sharing, trying again while another opener holds it and patience lasts: 0
// once held (or where the file system cannot lock at all), else the error.
int lockWithPatience(int fd, LockPatience patience);

// Every missing folder of the path, each with exactly these permission bits (0700 for the accounts
// folder: a umask of 0777 must not leave it unusable); a folder that exists is left as it is.
std::optional<FileError> makeFolders(const std::string& path, unsigned permissions);

// A folder held without sharing by this process while the object lives: the writers of the files in it
// take turns (two first writes of a file that does not exist yet would otherwise both create it).
class FolderLock {
  public:
    static std::optional<FolderLock> take(const std::string& path, int* error = nullptr,
                                          LockPatience patience = {});
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

struct ReplaceOptions {
    // The file as read, open and held since: the replacement must be that file (else "The file was
    // replaced by another program meanwhile") and its lock is the one held, not taken again. (Windows,
    // where a handle without sharing refuses this process's other opens too, lets it go first.)
    InputFile* held = nullptr;
    // The permission bits the file gets, whatever the umask and the old file's, from the moment the new
    // file exists (0600 for a file only its owner may read); nothing: a new file gets 0666 less the
    // umask and an existing one keeps its own.
    std::optional<unsigned> permissions;
    // How long an existing file another opener holds (a reader of it) is waited for; the window program
    // never waits.
    LockPatience patience;
};

// Creates the file, or replaces an existing one without asking, so that it holds exactly `content`.
// An existing file is written only where this process may open it for writing; it keeps its owner,
// group, permissions, extended attributes (its ACL; on Windows its DACL) and the symbolic link it was
// named through (the file is opened through the name, so the system's own rules for links apply; a
// dangling link gets its file created and stays a link). It is replaced whole (a new file renamed over
// it), so a failure at any step leaves it byte for byte as it was and no other file behind; where it
// has other names (hard links), its folder takes no new file or a new file cannot take its attributes,
// it is written in place, and a failure once a byte is written may leave it changed (the cause then
// says so). The new file of an existing file is readable by its owner alone until it has the file's
// rights; that of a new name has its permissions from the start. The hidden new files that killed
// saves of the same name left, a minute old and held by nobody, are removed. A look-up that fails on
// the way (where the file is behind its links) is reported with its cause.
std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content,
                                            const ReplaceOptions& options = {});

// Whether `name` is a name the new file of a save of `fileName` (a name in the same folder) takes until
// it is renamed: what a save that was killed leaves behind.
bool isSaveLeftoverOf(std::string_view fileName, std::string_view name);
