#include "memory_file_ops.h"

#include <cstring>

#include <algorithm>
#include <cerrno>

namespace {
bool isFolderOf(const std::string& folder, const std::string& path) {
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}
} // namespace

void MemoryFileOps::put(const std::string& path, std::vector<std::uint8_t> bytes) {
    auto file = std::make_shared<File>();
    file->bytes = std::move(bytes);
    files_[path] = std::move(file);
}

const std::vector<std::uint8_t>* MemoryFileOps::find(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second->bytes;
}

void MemoryFileOps::erase(const std::string& path) {
    files_.erase(path);
}

int MemoryFileOps::status(const std::string& path, FileStatus& out) {
    if (auto it = files_.find(path); it != files_.end()) {
        out = {FileStatus::Type::Regular, it->second->bytes.size(), it->second->permissions, 0, 0, 1};
        return 0;
    }
    for (const auto& [name, file] : files_)
        if (isFolderOf(path, name)) {
            out = {FileStatus::Type::Directory, 0, 0755, 0, 0, 1};
            return 0;
        }
    return ENOENT;
}

int MemoryFileOps::status(int fd, FileStatus& out) {
    const Open* o = descriptor(fd);
    if (o == nullptr) return EBADF;
    if (!o->file) {
        out = {FileStatus::Type::Directory, 0, 0755, 0, 0, 1};
        return 0;
    }
    out = {FileStatus::Type::Regular, o->file->bytes.size(), o->file->permissions, 0, 0, 1};
    return 0;
}

int MemoryFileOps::resolve(const std::string& path, std::string& out) {
    FileStatus st;
    if (int err = status(path, st)) return err;
    out = path;
    return 0;
}

int MemoryFileOps::openAs(const std::string& path, bool writable, int& fd) {
    std::shared_ptr<File> file;
    if (auto it = files_.find(path); it != files_.end()) {
        file = it->second;
    } else {
        FileStatus st;
        if (int err = status(path, st)) return err;
        if (writable) return EISDIR; // a folder, opened to be flushed
    }
    fd = nextFd_++;
    open_[fd] = Open{std::move(file), 0, writable};
    return 0;
}

int MemoryFileOps::openRead(const std::string& path, int& fd) {
    return openAs(path, false, fd);
}

int MemoryFileOps::openWrite(const std::string& path, int& fd) {
    return openAs(path, true, fd);
}

int MemoryFileOps::create(const std::string& path, int& fd) {
    if (files_.contains(path)) return EEXIST;
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        FileStatus folder;
        if (status(path.substr(0, slash), folder) != 0) return ENOENT;
    }
    put(path, {});
    return openAs(path, true, fd);
}

int MemoryFileOps::lock(int fd) {
    Open* o = descriptor(fd);
    if (o == nullptr) return EBADF;
    if (!o->file) return 0;
    if (o->file->lockedBy >= 0 && o->file->lockedBy != fd) return EWOULDBLOCK;
    o->file->lockedBy = fd;
    return 0;
}

int MemoryFileOps::length(int fd, std::uint64_t& out) {
    const Open* o = descriptor(fd);
    if (o == nullptr) return EBADF;
    if (!o->file) return EISDIR;
    out = o->file->bytes.size();
    return 0;
}

int MemoryFileOps::read(int fd, std::span<std::uint8_t> into, std::size_t& got) {
    Open* o = descriptor(fd);
    got = 0;
    if (o == nullptr || o->writable) return EBADF;
    if (!o->file) return EISDIR;
    const auto& bytes = o->file->bytes;
    got = std::min(into.size(), bytes.size() - std::min(o->offset, bytes.size()));
    if (got > 0) std::memcpy(into.data(), bytes.data() + o->offset, got);
    o->offset += got;
    return 0;
}

int MemoryFileOps::write(int fd, std::span<const std::uint8_t> from, std::size_t& put) {
    Open* o = descriptor(fd);
    put = 0;
    if (o == nullptr || !o->writable || !o->file) return EBADF;
    auto& bytes = o->file->bytes;
    if (bytes.size() < o->offset + from.size()) bytes.resize(o->offset + from.size());
    if (!from.empty()) std::memcpy(bytes.data() + o->offset, from.data(), from.size());
    o->offset += from.size();
    put = from.size();
    return 0;
}

int MemoryFileOps::flush(int fd) {
    return descriptor(fd) != nullptr ? 0 : EBADF;
}

int MemoryFileOps::truncate(int fd, std::uint64_t length) {
    Open* o = descriptor(fd);
    if (o == nullptr || !o->writable || !o->file) return EBADF;
    o->file->bytes.resize(length);
    return 0;
}

int MemoryFileOps::setPermissions(int fd, unsigned permissions) {
    Open* o = descriptor(fd);
    if (o == nullptr || !o->file) return EBADF;
    o->file->permissions = permissions;
    return 0;
}

int MemoryFileOps::setOwner(int fd, unsigned, unsigned) {
    return descriptor(fd) != nullptr ? 0 : EBADF;
}

int MemoryFileOps::rename(const std::string& from, const std::string& to) {
    auto it = files_.find(from);
    if (it == files_.end()) return ENOENT;
    std::shared_ptr<File> file = it->second;
    files_.erase(it);
    files_[to] = std::move(file);
    return 0;
}

int MemoryFileOps::remove(const std::string& path) {
    return files_.erase(path) == 1 ? 0 : ENOENT;
}

int MemoryFileOps::close(int fd) {
    auto it = open_.find(fd);
    if (it == open_.end()) return EBADF;
    if (it->second.file && it->second.file->lockedBy == fd) it->second.file->lockedBy = -1;
    open_.erase(it);
    return 0;
}

MemoryFileOps::Open* MemoryFileOps::descriptor(int fd) {
    auto it = open_.find(fd);
    return it == open_.end() ? nullptr : &it->second;
}
