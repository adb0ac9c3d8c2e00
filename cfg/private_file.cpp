// SPDX-License-Identifier: Apache-2.0
#include "cfg/private_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the error number as an argument, so that callers can save errno before cleanup calls
// overwrite it.
std::string cause(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// For accounts.json this gives .accounts.json.tarnwick- and eight random characters, in the same
// folder, because rename cannot move a file between file systems.
std::string temporaryName(const std::filesystem::path& path) {
    std::random_device random;
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[random() % 36];
    return (path.parent_path() /
            std::string(".").append(path.filename().string()).append(".tarnwick-").append(suffix))
        .string();
}

// Every folder on the way that does not exist yet, each mode 0700.
std::optional<std::string> makeFolders(const std::filesystem::path& folder) {
    // A bare file name has an empty parent, meaning the current folder: nothing to create.
    if (folder.empty()) return std::nullopt;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? std::nullopt
                                   : std::optional<std::string>(folder.string() + " is not a folder");
    // Parents are made first, as mkdir creates one level only. The root is its own parent, which
    // the comparison catches to end the recursion.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        if (auto failed = makeFolders(folder.parent_path())) return failed;
    // EEXIST is accepted because another process may create the folder between stat and mkdir.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return cause("cannot create " + folder.string(), errno);
    return std::nullopt;
}

} // namespace

std::optional<std::string> writePrivateFile(const std::filesystem::path& path, std::string_view text) {
    if (auto failed = makeFolders(path.parent_path())) return failed;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = temporaryName(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is worth another try, with a new suffix; attempts 0 to 16 make
        // 17 at most.
        if (fd < 0 && (errno != EEXIST || attempt == 16))
            return cause("cannot create a file beside " + path.string(), errno);
    }
    const auto fail = [&](const std::string& what) {
        // Saved first, since close and unlink may change errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return cause(what + " " + path.string(), error);
    };
    // The mode given to open is masked by the umask; 0600 is what it must be, whatever the umask.
    if (::fchmod(fd, 0600) != 0) return fail("cannot restrict");
    // write may take only part of the text, so the loop continues from done; an empty text skips
    // it and gives an empty file.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return fail("cannot write");
        done += static_cast<std::size_t>(put);
    }
    // The content must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0) return fail("cannot flush");
    // Does not use fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return cause("cannot write " + path.string(), error);
    }
    // Until this succeeds, the old file under this name is untouched.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return cause("cannot replace " + path.string(), error);
    }
    // The rename reaches the disk with its folder; the content is there already.
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    // Failures here are not reported: the new file is already in place.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}
