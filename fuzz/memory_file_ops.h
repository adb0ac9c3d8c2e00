// The file layer kept in memory, for the fuzz targets: every load and save of a session runs through the
// same code as on a disk, but without the disk's cost (the saves' flushes above all). Regular files in
// one flat name space; a folder is any name that ends before a '/'. Locks are taken by open descriptors
// as the system's are, so a held file is refused as on a disk.
#pragma once

#include "platform/file.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MemoryFileOps : public FileOps {
  public:
    // The files, for the session to put inputs in and take results out.
    void put(const std::string& path, std::vector<std::uint8_t> bytes);
    const std::vector<std::uint8_t>* find(const std::string& path) const;
    void erase(const std::string& path);
    std::size_t openDescriptors() const { return open_.size(); }
    bool empty() const { return files_.empty(); }

    int status(const std::string& path, FileStatus& out) override;
    int status(int fd, FileStatus& out) override;
    int resolve(const std::string& path, std::string& out) override;
    int openRead(const std::string& path, int& fd) override;
    int openWrite(const std::string& path, int& fd) override;
    int create(const std::string& path, int& fd) override;
    int lock(int fd) override;
    int length(int fd, std::uint64_t& out) override;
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
        std::vector<std::uint8_t> bytes;
        unsigned permissions = 0644;
        int lockedBy = -1; // the descriptor holding it
    };
    struct Open {
        std::shared_ptr<File> file;
        std::size_t offset = 0;
        bool writable = false;
    };
    int openAs(const std::string& path, bool writable, int& fd);
    Open* descriptor(int fd);

    std::map<std::string, std::shared_ptr<File>> files_;
    std::map<int, Open> open_;
    int nextFd_ = 1000;
};
