// Saving over a file without ever destroying it: the content goes to a new file in the same folder,
// reaches the disk, and only then takes the old file's name in one rename. Writing straight into the
// old file (truncate, then write) lost it whenever the write or the flush failed halfway.
#include "platform/file.h"

#include <cerrno>
#include <random>
#include <utility>

namespace {
bool lockUnsupported(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP;
}

// A descriptor closed on every way out.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int close() { return fd >= 0 ? fileOps().close(std::exchange(fd, -1)) : 0; }
};

// The new file until it has been renamed: removed again on every failure.
struct TemporaryFile {
    std::string path;
    Descriptor file;
    bool kept = false;
    ~TemporaryFile() {
        file.close();
        if (!path.empty() && !kept) fileOps().remove(path);
    }
};

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside the target; the name's length is bounded so that a long target name still
// leaves room for the suffix.
std::string temporaryNameFor(const std::string& target) {
    static std::mt19937 generator{std::random_device{}()};
    auto slash = target.rfind('/');
    std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[generator() % 36];
    return prefix + "." + base.substr(0, 160) + ".tarnwick-" + suffix;
}
} // namespace

std::optional<FileError> replaceFileContent(const std::string& path, std::span<const std::uint8_t> content) {
    FileOps& ops = fileOps();
    auto failure = [&](int err) { return FileError{path, fileErrorCause(err)}; };

    // A name that is a symbolic link keeps being that link: the content goes to the file it names.
    std::string target = path;
    if (std::string real; ops.resolve(path, real) == 0) target = real;

    FileStatus old;
    bool existed = false;
    if (int err = ops.status(target, old); err == 0) {
        existed = true;
        if (old.type == FileStatus::Type::Directory) return failure(EISDIR);
        // A FIFO or a device would be swapped for a plain file by the rename.
        if (old.type != FileStatus::Type::Regular) return FileError{path, "Not a regular file"};
    } else if (err != ENOENT) {
        return failure(err);
    }

    // Without sharing: the existing file is held until it has been replaced, and a file another
    // program holds is left to it.
    Descriptor held;
    if (existed) {
        if (int err = ops.openRead(target, held.fd)) return failure(err);
        if (int err = ops.lock(held.fd); err == EWOULDBLOCK)
            return FileError{path, "The file is in use by another program"};
        else if (err != 0 && !lockUnsupported(err))
            return failure(err);
        if (int err = ops.status(held.fd, old)) return failure(err);
    }

    TemporaryFile temp;
    for (int attempt = 0;; ++attempt) {
        std::string name = temporaryNameFor(target);
        int err = ops.create(name, temp.file.fd);
        if (err == 0) {
            temp.path = std::move(name);
            break;
        }
        if (err != EEXIST || attempt == 16) return failure(err);
    }
    // Nobody else knows its name yet; holding it keeps the half-written file from other openers.
    if (int err = ops.lock(temp.file.fd); err != 0 && !lockUnsupported(err)) return failure(err);

    for (std::size_t done = 0; done < content.size();) {
        std::size_t put = 0;
        int err = ops.write(temp.file.fd, content.subspan(done), put);
        if (err == EINTR) continue;
        if (err != 0) return failure(err);
        if (put == 0) return failure(EIO);
        done += put;
    }

    // The replacement keeps the old file's permissions and, where allowed, its owner.
    if (existed) {
        if (int err = ops.setPermissions(temp.file.fd, old.permissions)) return failure(err);
        FileStatus now;
        if (ops.status(temp.file.fd, now) == 0 && (now.owner != old.owner || now.group != old.group))
            ops.setOwner(temp.file.fd, old.owner, old.group); // only a privileged user may; not an error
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
