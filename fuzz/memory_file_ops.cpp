// SPDX-License-Identifier: Apache-2.0
#include "memory_file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// The path must hold the folder, a '/' and at least one more character: "/a" is a folder of
// "/a/b", but not of "/ab" or "/a/".
bool isFolderOf(std::string_view folder, std::string_view path) {
    return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/';
}
} // namespace

// Unlinked files are passed over, so a name replaced while open finds the new file and not the old
// one still held.
int MemoryFileOps::slotOf(std::string_view path) const {
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].linked && files_[i].name == path) return static_cast<int>(i);
    return -1;
}

// Adding a slot may move every File, so a pointer from fileOf() or find() must not be kept across
// a call that can reach here.
int MemoryFileOps::freeSlot() {
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (!files_[i].inUse()) return static_cast<int>(i);
    files_.emplace_back();
    return static_cast<int>(files_.size() - 1);
}

// Only the name goes. The slot is not reused until openCount is back to zero.
void MemoryFileOps::unlink(int slot) {
    files_[static_cast<std::size_t>(slot)].linked = false;
}

void MemoryFileOps::put(std::string_view path, std::span<const std::uint8_t> bytes) {
    int slot = slotOf(path);
    if (slot >= 0 && files_[static_cast<std::size_t>(slot)].openCount > 0) {
        unlink(slot); // whoever holds it keeps the old bytes
        slot = -1;
    }
    // A file that nobody has open is overwritten in its own slot and so keeps its identity number.
    if (slot < 0) slot = freeSlot();
    File& f = files_[static_cast<std::size_t>(slot)];
    f.linked = true;
    f.name.assign(path);
    f.bytes.assign(bytes.begin(), bytes.end());
    f.permissions = 0644;
    f.lockedBy = -1;
}

const std::vector<std::uint8_t>* MemoryFileOps::find(std::string_view path) const {
    const int slot = slotOf(path);
    return slot < 0 ? nullptr : &files_[static_cast<std::size_t>(slot)].bytes;
}

void MemoryFileOps::erase(std::string_view path) {
    if (const int slot = slotOf(path); slot >= 0) unlink(slot);
}

std::size_t MemoryFileOps::openDescriptors() const {
    return static_cast<std::size_t>(std::ranges::count_if(open_, [](const Open& o) { return o.inUse; }));
}

// A file unlinked but still open does not count here; openDescriptors() shows that one.
bool MemoryFileOps::empty() const {
    return std::ranges::none_of(files_, [](const File& f) { return f.linked; });
}

int MemoryFileOps::status(const std::string& path, FileStatus& out) {
    if (const int slot = slotOf(path); slot >= 0) {
        const File& f = files_[static_cast<std::size_t>(slot)];
        // The last value, slot plus one, is the same whether asked by path or by descriptor, and
        // is never zero.
        out = {FileStatus::Type::Regular,           f.bytes.size(), f.permissions, 0, 0, 1, 0,
               static_cast<std::uint64_t>(slot) + 1};
        return 0;
    }
    // A folder exists only while some linked file lies under it.
    for (const File& f : files_)
        if (f.linked && isFolderOf(path, f.name)) {
            out = {FileStatus::Type::Directory, 0, 0755, 0, 0, 1};
            return 0;
        }
    return ENOENT;
}

int MemoryFileOps::status(int fd, FileStatus& out) {
    Open* o = descriptor(fd);
    if (o == nullptr) return EBADF;
    const File* f = fileOf(*o);
    if (f == nullptr) {
        out = {FileStatus::Type::Directory, 0, 0755, 0, 0, 1};
        return 0;
    }
    out = {FileStatus::Type::Regular,
           f->bytes.size(),
           f->permissions,
           0,
           0,
           1,
           0,
           static_cast<std::uint64_t>(o->file) + 1};
    return 0;
}

// No links here: a name is what it stands for.
int MemoryFileOps::linkStatus(const std::string& path, FileStatus& out) {
    return status(path, out);
}

int MemoryFileOps::createThrough(const std::string&, int&, unsigned) {
    return ENOENT;
}

// A folder is any name that ends before a '/': there is nothing to make.
int MemoryFileOps::makeFolder(const std::string&, unsigned) {
    return 0;
}

int MemoryFileOps::resolve(const std::string& path, std::string& out) {
    FileStatus st;
    if (int err = status(path, st)) return err;
    out = path;
    return 0;
}

int MemoryFileOps::openAs(const std::string& path, bool writable, int& fd) {
    const int slot = slotOf(path);
    // With no file of that name only a folder gets past status(). Its slot stays -1, which
    // fileOf() turns into null.
    if (slot < 0) {
        FileStatus st;
        if (int err = status(path, st)) return err;
        if (writable) return EISDIR; // a folder, opened to be flushed
    }
    auto free = std::ranges::find_if(open_, [](const Open& o) { return !o.inUse; });
    if (free == open_.end()) {
        if (open_.size() == SLOTS) return EMFILE;
        free = open_.emplace(open_.end());
    }
    // The first open in slot 0 gets 1000 + 1 * 64 + 0 = 1064; after a close, the next gets 1128
    // and 1064 is refused. Wrapping at 2^20 keeps the number well within an int.
    opens_ = (opens_ + 1) % (1 << 20);
    fd = FIRST_FD + opens_ * SLOTS + static_cast<int>(free - open_.begin());
    *free = Open{true, fd, slot, 0, writable};
    if (slot >= 0) ++files_[static_cast<std::size_t>(slot)].openCount;
    return 0;
}

int MemoryFileOps::openRead(const std::string& path, int& fd) {
    return openAs(path, false, fd);
}

int MemoryFileOps::openWrite(const std::string& path, int& fd) {
    return openAs(path, true, fd);
}

int MemoryFileOps::create(const std::string& path, int& fd, unsigned) {
    if (slotOf(path) >= 0) return EEXIST;
    const auto slash = path.rfind('/');
    // A file directly under the root has its slash at 0 and skips the lookup, since status() does
    // not know "/" as a folder.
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
    File* f = fileOf(*o);
    if (f == nullptr) return 0;
    // The lock belongs to the descriptor: taking it again through the same one succeeds, while a
    // second open of the same file is refused.
    if (f->lockedBy >= 0 && f->lockedBy != fd) return EWOULDBLOCK;
    f->lockedBy = fd;
    return 0;
}

int MemoryFileOps::length(int fd, std::uint64_t& out, FileStatus& status) {
    // The qualified name is needed because the parameter hides the method.
    if (int err = MemoryFileOps::status(fd, status)) return err;
    if (status.type != FileStatus::Type::Regular) return EISDIR;
    out = status.length;
    return 0;
}

int MemoryFileOps::read(int fd, std::span<std::uint8_t> into, std::size_t& got) {
    Open* o = descriptor(fd);
    got = 0;
    if (o == nullptr || o->writable) return EBADF;
    const File* f = fileOf(*o);
    if (f == nullptr) return EISDIR;
    // The inner min keeps the unsigned subtraction from wrapping when the file was cut below the
    // offset. With 10 bytes, offset 8 and room for 5, got is 2; at the end it is 0, without an
    // error.
    got = std::min(into.size(), f->bytes.size() - std::min(o->offset, f->bytes.size()));
    if (got > 0) std::memcpy(into.data(), f->bytes.data() + o->offset, got);
    o->offset += got;
    return 0;
}

int MemoryFileOps::write(int fd, std::span<const std::uint8_t> from, std::size_t& put) {
    Open* o = descriptor(fd);
    put = 0;
    if (o == nullptr || !o->writable) return EBADF;
    File* f = fileOf(*o);
    if (f == nullptr) return EBADF;
    // The file grows only when the write passes its end; a write inside it leaves the later bytes
    // alone.
    if (f->bytes.size() < o->offset + from.size()) f->bytes.resize(o->offset + from.size());
    if (!from.empty()) std::memcpy(f->bytes.data() + o->offset, from.data(), from.size());
    o->offset += from.size();
    put = from.size();
    return 0;
}

int MemoryFileOps::flush(int fd) {
    return descriptor(fd) != nullptr ? 0 : EBADF;
}

int MemoryFileOps::truncate(int fd, std::uint64_t length) {
    Open* o = descriptor(fd);
    if (o == nullptr || !o->writable) return EBADF;
    File* f = fileOf(*o);
    if (f == nullptr) return EBADF;
    // The offset stays where it was: after 4 bytes written and a cut to 0, a write of 3 gives 7
    // bytes, the first 4 zero.
    f->bytes.resize(length);
    return 0;
}

int MemoryFileOps::setPermissions(int fd, unsigned permissions) {
    Open* o = descriptor(fd);
    File* f = o == nullptr ? nullptr : fileOf(*o);
    if (f == nullptr) return EBADF;
    f->permissions = permissions;
    return 0;
}

int MemoryFileOps::setOwner(int fd, unsigned, unsigned) {
    return descriptor(fd) != nullptr ? 0 : EBADF;
}

int MemoryFileOps::rename(const std::string& from, const std::string& to) {
    const int slot = slotOf(from);
    if (slot < 0) return ENOENT;
    // The old target loses its name first, so that no two linked files share one. Renaming a file
    // to itself must not unlink it. Open descriptors refer to the slot and follow the file to its
    // new name.
    if (const int replaced = slotOf(to); replaced >= 0 && replaced != slot) unlink(replaced);
    files_[static_cast<std::size_t>(slot)].name.assign(to);
    return 0;
}

// Unlike erase(), a missing name is reported.
int MemoryFileOps::remove(const std::string& path) {
    const int slot = slotOf(path);
    if (slot < 0) return ENOENT;
    unlink(slot);
    return 0;
}

int MemoryFileOps::close(int fd) {
    Open* o = descriptor(fd);
    if (o == nullptr) return EBADF;
    if (File* f = fileOf(*o)) {
        // Closing another descriptor of the same file leaves the lock with its holder.
        if (f->lockedBy == fd) f->lockedBy = -1;
        --f->openCount;
    }
    o->inUse = false;
    return 0;
}

MemoryFileOps::Open* MemoryFileOps::descriptor(int fd) {
    // Smaller numbers would give a negative remainder below, and so a bad index.
    if (fd < FIRST_FD) return nullptr;
    const int i = (fd - FIRST_FD) % SLOTS;
    if (i >= static_cast<int>(open_.size())) return nullptr;
    Open& o = open_[static_cast<std::size_t>(i)];
    // The slot comes from the remainder, and the full number must match too: 1064 and 1128 both
    // lead to slot 0, but only the one last opened there is accepted.
    return o.inUse && o.fd == fd ? &o : nullptr;
}
