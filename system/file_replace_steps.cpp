// SPDX-License-Identifier: Apache-2.0
#include "system/file_replace_steps.h"

#include <random>
#include <string_view>

namespace {
#ifdef _WIN32
// Both characters separate folders here, and find_last_of stops at whichever comes last, so
// "a/b\c" splits after the backslash.
constexpr std::string_view SEPARATORS = "\\/";
#else
constexpr std::string_view SEPARATORS = "/";
#endif
} // namespace

// Moves on by what each write reports as stored, so a short write is followed by one for the rest.
// Empty content makes no write call and returns 0.
int writeAll(int fd, std::span<const std::uint8_t> content) {
    for (std::size_t done = 0; done < content.size();) {
        std::size_t put = 0;
        const int err = fileOps().write(fd, content.subspan(done), put);
        // Nothing is counted as done, so the retry offers the same bytes again.
        if (errorIsInterrupted(err)) continue;
        if (err != 0) return err;
        // No progress without an error would otherwise repeat this loop forever.
        if (put == 0) return stalledWriteError();
        done += put;
    }
    return 0;
}

int writeInPlace(int fd, std::span<const std::uint8_t> content) {
    // The descriptor must stand at offset 0: writing starts at its current offset, while the cut
    // below counts from the start of the file.
    if (int err = writeAll(fd, content)) return err;
    if (int err = fileOps().truncate(fd, content.size())) return err;
    return fileOps().flush(fd);
}

std::string temporaryNameFor(const std::string& target) {
    // Seeded once and then advanced by each call, so a caller retrying after a name clash gets a
    // fresh suffix.
    static std::mt19937 generator{std::random_device{}()};
    const auto slash = target.find_last_of(SEPARATORS);
    std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
#ifdef _WIN32
    // A bare drive-relative name ("E:menu.cfg") keeps its drive.
    if (slash == std::string::npos && base.size() >= 2 && base[1] == ':') {
        prefix = base.substr(0, 2);
        base = base.substr(2);
    }
#endif
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[generator() % 36];
    // For "/a/menu.cfg" this gives "/a/.menu.cfg.tarnwick-" and the suffix. The folder part stays
    // in front, so the later rename remains within one folder.
    return prefix + "." + base.substr(0, 160) + ".tarnwick-" + suffix;
}
