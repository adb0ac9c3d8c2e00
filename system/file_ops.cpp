// SPDX-License-Identifier: Apache-2.0
// The system's own file operations, over POSIX calls.
#include "system/file.h"
#include "system/file_replace_steps.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <system_error>
#include <unistd.h>

namespace {
void fill(const struct stat& st, FileStatus& out) {
    out.type = S_ISREG(st.st_mode)   ? FileStatus::Type::Regular
               : S_ISDIR(st.st_mode) ? FileStatus::Type::Directory
                                     : FileStatus::Type::Other;
    out.length = static_cast<std::uint64_t>(st.st_size);
    out.permissions = st.st_mode & 07777u;
    out.owner = st.st_uid;
    out.group = st.st_gid;
    out.links = static_cast<std::uint64_t>(st.st_nlink);
    out.device = static_cast<std::uint64_t>(st.st_dev);
    out.inode = static_cast<std::uint64_t>(st.st_ino);
    out.modified = static_cast<std::int64_t>(st.st_mtime);
}

int result(int rc) {
    return rc == 0 ? 0 : errno;
}

FileOps systemOps;
FileOps* current = &systemOps;
} // namespace

int FileOps::status(const std::string& path, FileStatus& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    fill(st, out);
    return 0;
}

int FileOps::status(int fd, FileStatus& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    fill(st, out);
    return 0;
}

int FileOps::linkStatus(const std::string& path, FileStatus& out) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno;
    fill(st, out);
    if (S_ISLNK(st.st_mode)) out.type = FileStatus::Type::SymbolicLink;
    return 0;
}

int FileOps::resolve(const std::string& path, std::string& out) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return errno;
    out = real;
    std::free(real);
    return 0;
}

int FileOps::openRead(const std::string& path, int& fd) {
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int FileOps::openWrite(const std::string& path, int& fd) {
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int FileOps::create(const std::string& path, int& fd, unsigned permissions) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                static_cast<mode_t>(permissions));
    return fd < 0 ? errno : 0;
}

int FileOps::createThrough(const std::string& link, int& fd, unsigned permissions) {
    fd = ::open(link.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                static_cast<mode_t>(permissions));
    return fd < 0 ? errno : 0;
}

int FileOps::makeFolder(const std::string& path, unsigned permissions) {
    if (::mkdir(path.c_str(), static_cast<mode_t>(permissions)) != 0) return errno;
    // mkdir's mode is masked by the umask, so the mode is set again, on what was just made and never
    // through a link. Not by opening the folder: under a strict umask it was made with no right to read.
    return result(::fchmodat(AT_FDCWD, path.c_str(), static_cast<mode_t>(permissions), AT_SYMLINK_NOFOLLOW));
}

int FileOps::lock(int fd) {
    return result(::flock(fd, LOCK_EX | LOCK_NB));
}

int FileOps::length(int fd, std::uint64_t& out, FileStatus& st) {
    if (int err = status(fd, st)) return err;
    // Only a regular file has a length worth reading: anything else could block a read forever (a FIFO
    // without a writer, a terminal) or yield endless bytes (a device).
    if (st.type != FileStatus::Type::Regular) return st.type == FileStatus::Type::Directory ? EISDIR : ENXIO;
    out = st.length;
    return 0;
}

int FileOps::read(int fd, std::span<std::uint8_t> into, std::size_t& got) {
    ssize_t n = ::read(fd, into.data(), into.size());
    got = n < 0 ? 0 : static_cast<std::size_t>(n);
    return n < 0 ? errno : 0;
}

int FileOps::write(int fd, std::span<const std::uint8_t> from, std::size_t& put) {
    ssize_t n = ::write(fd, from.data(), from.size());
    put = n < 0 ? 0 : static_cast<std::size_t>(n);
    return n < 0 ? errno : 0;
}

int FileOps::flush(int fd) {
    return result(::fsync(fd));
}

int FileOps::truncate(int fd, std::uint64_t length) {
    return result(::ftruncate(fd, static_cast<off_t>(length)));
}

int FileOps::setPermissions(int fd, unsigned permissions) {
    return result(::fchmod(fd, static_cast<mode_t>(permissions)));
}

int FileOps::setOwner(int fd, unsigned owner, unsigned group) {
    return result(::fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group)));
}

// A file system without extended attributes holds none: nothing to keep.
int FileOps::attributes(int fd, std::vector<FileAttribute>& out) {
    out.clear();
    std::string names;
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return errno == ENOTSUP ? 0 : errno;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = size == 0 ? 0 : ::flistxattr(fd, names.data(), names.size());
        if (got < 0 && errno == ERANGE) continue; // one was added meanwhile
        if (got < 0) return errno;
        names.resize(static_cast<std::size_t>(got));
        break;
    }
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        FileAttribute attribute{names.substr(at, end - at), {}};
        at = end == std::string::npos ? names.size() : end + 1;
        for (;;) {
            const ssize_t size = ::fgetxattr(fd, attribute.name.c_str(), nullptr, 0);
            if (size < 0 && errno == ENODATA) break; // removed meanwhile
            if (size < 0) return errno;
            attribute.value.resize(static_cast<std::size_t>(size));
            const ssize_t got = size == 0 ? 0
                                          : ::fgetxattr(fd, attribute.name.c_str(), attribute.value.data(),
                                                        attribute.value.size());
            if (got < 0 && errno == ERANGE) continue;
            if (got < 0) return errno;
            attribute.value.resize(static_cast<std::size_t>(got));
            out.push_back(std::move(attribute));
            break;
        }
    }
    return 0;
}

int FileOps::setAttribute(int fd, const FileAttribute& attribute) {
    return result(::fsetxattr(fd, attribute.name.c_str(), attribute.value.data(), attribute.value.size(), 0));
}

int FileOps::removeAttribute(int fd, const std::string& name) {
    return result(::fremovexattr(fd, name.c_str()));
}

int FileOps::listFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) return errno;
    int err = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (entry == nullptr) {
            err = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return err;
}

int FileOps::rename(const std::string& from, const std::string& to) {
    return result(::rename(from.c_str(), to.c_str()));
}

int FileOps::remove(const std::string& path) {
    return result(::unlink(path.c_str()));
}

// Even a failed close releases the descriptor on Linux, so it is never retried.
int FileOps::close(int fd) {
    return result(::close(fd));
}

std::string fileErrorCause(int error) {
    if (errorIsLockHeld(error)) return "The file is in use by another program";
    // What the file layer gives for a FIFO, a device or a socket (and the system for a FIFO without a
    // reader or a device without its hardware).
    if (error == ENXIO) return "Not a regular file";
    return std::generic_category().message(error);
}

int stalledWriteError() {
    return EIO;
}

int directoryError() {
    return EISDIR;
}

int notRegularFileError() {
    return ENXIO;
}

bool errorIsDenied(int error) {
    return error == EACCES || error == EPERM;
}

// The lock on the file itself is the turn: held since the file was read, or taken once it is opened for
// writing, and kept until the new file has its name (a writer waiting for the lock then finds the name
// standing for another file and opens it again).
int SaveTurn::take(const std::string&, const ReplaceOptions& options) {
    held_ = options.held;
    return 0;
}

SaveTurn::~SaveTurn() = default;

int SaveTurn::beforeMove(Descriptor&) {
    return 0;
}

// Through the name as given: the system follows a link by its own rules when it opens it.
std::string nameToOpen(const std::string& path) {
    return path;
}

// The file the links lead to, which must be the one opened through them.
int placeOfFileOpened(const std::string& name, const FileStatus& opened, std::string& place) {
    FileStatus there;
    if (int err = fileOps().resolve(name, place)) return err;
    if (int err = fileOps().status(place, there)) return err;
    if (!there.sameFileAs(opened)) place.clear();
    return 0;
}

const bool NEW_FILE_TAKES_OLD_RIGHTS = true;

// A rename reaches the disk with its folder.
void flushFolderOf(const std::string& target) {
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    Descriptor held;
    if (fileOps().openRead(folder, held.fd) == 0) fileOps().flush(held.fd);
}

bool errorIsLockHeld(int error) {
    return error == EWOULDBLOCK || error == EAGAIN;
}

bool errorIsMissing(int error) {
    return error == ENOENT;
}

bool errorIsExisting(int error) {
    return error == EEXIST;
}

bool errorIsInterrupted(int error) {
    return error == EINTR;
}

bool errorIsLockUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP;
}

bool errorIsNotRegularFile(int error) {
    return error == EISDIR || error == ENXIO;
}

FileOps& fileOps() {
    return *current;
}

FileOps* setFileOps(FileOps* ops) {
    FileOps* previous = current;
    current = ops != nullptr ? ops : &systemOps;
    return previous;
}
