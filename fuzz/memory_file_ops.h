// SPDX-License-Identifier: Apache-2.0
// The file layer kept in memory, for the fuzz targets: every load and save of a session runs through the
// same code as on a disk, but without the disk's cost (the saves' flushes above all). Regular files in
// one flat name space; a folder is any name that ends before a '/'. Locks are taken by open descriptors
// as the system's are, so a held file is refused as on a disk. A file replaced or removed while open
// stays readable through its descriptors, as on a disk.
//
// Files and descriptors live in slots that are used again, names and bytes keeping their room, so that a
// session after the first makes no allocation here: what the sanitizers' allocator costs should be the
// program's, not this stand-in's.
#pragma once

#include "system/file.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class MemoryFileOps : public FileOps {
  public:
    // The files, for the session to put inputs in and take results out.
    void put(std::string_view path, std::span<const std::uint8_t> bytes);
    const std::vector<std::uint8_t>* find(std::string_view path) const;
    void erase(std::string_view path);
    std::size_t openDescriptors() const;
    bool empty() const;

    int status(const std::string& path, FileStatus& out) override;
    int status(int fd, FileStatus& out) override;
    int resolve(const std::string& path, std::string& out) override;
    int openRead(const std::string& path, int& fd) override;
    int openWrite(const std::string& path, int& fd) override;
    int create(const std::string& path, int& fd, unsigned permissions) override;
    int linkStatus(const std::string& path, FileStatus& out) override;
    int createThrough(const std::string& link, int& fd, unsigned permissions) override;
    int makeFolder(const std::string& path, unsigned permissions) override;
    int lock(int fd) override;
    int length(int fd, std::uint64_t& out, FileStatus& status) override;
    int read(int fd, std::span<std::uint8_t> into, std::size_t& got) override;
    int write(int fd, std::span<const std::uint8_t> from, std::size_t& put) override;
    int flush(int fd) override;
    int truncate(int fd, std::uint64_t length) override;
    int setPermissions(int fd, unsigned permissions) override;
    int setOwner(int fd, unsigned owner, unsigned group) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override;
    int close(int fd) override;

  private:
    struct File {
        bool linked = false; // has its name; an unlinked file lives on while descriptors hold it
        int openCount = 0;
        std::string name;
        std::vector<std::uint8_t> bytes;
        unsigned permissions = 0644;
        int lockedBy = -1; // the descriptor holding it
        bool inUse() const { return linked || openCount > 0; }
    };
    struct Open {
        bool inUse = false;
        int fd = -1;
        int file = -1; // slot in files_; -1 for a folder
        std::size_t offset = 0;
        bool writable = false;
    };
    // A descriptor's number carries a count of opens besides its slot, so that a number used after its
    // close is refused (EBADF) even when the slot serves another open, as it would be for a while on a
    // disk.
    static constexpr int FIRST_FD = 1000, SLOTS = 64;

    int slotOf(std::string_view path) const; // the linked file of that name, or -1
    int freeSlot();
    void unlink(int slot);
    int openAs(const std::string& path, bool writable, int& fd);
    Open* descriptor(int fd);
    File* fileOf(const Open& o) { return o.file < 0 ? nullptr : &files_[static_cast<std::size_t>(o.file)]; }

    std::vector<File> files_;
    std::vector<Open> open_;
    int opens_ = 0;
};
