// SPDX-License-Identifier: Apache-2.0
#include "system/file_replace_steps.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <string_view>

namespace {
#ifdef _WIN32
// Windows accepts either slash in a path, so splitName cuts after whichever comes last.
constexpr std::string_view SEPARATORS = "\\/";
#else
constexpr std::string_view SEPARATORS = "/";
#endif
} // namespace

// Each pass offers only what is still unwritten: if the first write of 10 bytes takes 4, the next
// starts at byte 4 and offers 6. Empty content returns 0 without a write.
int writeAll(int fd, std::span<const std::uint8_t> content, bool* changed) {
    for (std::size_t done = 0; done < content.size();) {
        std::size_t put = 0;
        const int err = fileOps().write(fd, content.subspan(done), put);
        // Noted before the error is looked at, so a write that stored some bytes and then failed
        // still counts as a change.
        if (put > 0 && changed != nullptr) *changed = true;
        if (errorIsInterrupted(err)) continue;
        if (err != 0) return err;
        // No progress and no error would otherwise repeat this loop forever.
        if (put == 0) return stalledWriteError();
        done += put;
    }
    return 0;
}

// The descriptor must stand at the start of the file: writeAll goes on from its offset, while the
// cut counts from byte 0.
int writeInPlace(int fd, std::span<const std::uint8_t> content, bool& changed) {
    if (int err = writeAll(fd, content, &changed)) return err;
    // Drops the old tail when the new content is shorter: 60 bytes written over 100 leave 60.
    if (int err = fileOps().truncate(fd, content.size())) return err;
    return fileOps().flush(fd);
}

namespace {
constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
// Written by temporaryNameFor and looked for by isSaveLeftoverOf; with another mark, leftovers
// under the present one are no longer found.
constexpr std::string_view MARK = ".tarnwick-";
constexpr std::size_t SUFFIX_LENGTH = 8;
// The longest temporary name is thus 1 + 160 + 10 + 8 = 179 bytes.
constexpr std::size_t BASE_KEPT = 160;

// The folder part of a name, with its separator ("" for a bare name), and the name in it.
std::pair<std::string, std::string> splitName(const std::string& target) {
    const auto slash = target.find_last_of(SEPARATORS);
    std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
#ifdef _WIN32
    // A bare drive-relative name ("E:menu.cfg") keeps its drive.
    if (slash == std::string::npos && base.size() >= 2 && base[1] == ':') {
        // Otherwise the leading dot of the temporary name would land before the drive letter.
        prefix = base.substr(0, 2);
        base = base.substr(2);
    }
#endif
    return {prefix, base};
}
} // namespace

// The name is not checked for being free: replaceFileContent creates the file and asks for another
// name if it exists.
std::string temporaryNameFor(const std::string& target) {
    static std::mt19937 generator{std::random_device{}()};
    const auto [prefix, base] = splitName(target);
    std::string suffix;
    for (std::size_t i = 0; i < SUFFIX_LENGTH; ++i)
        suffix += DIGITS[generator() % DIGITS.size()];
    return prefix + "." + base.substr(0, BASE_KEPT) + std::string(MARK) + suffix;
}

bool isSaveLeftoverOf(std::string_view fileName, std::string_view name) {
    const std::string_view kept = fileName.substr(0, BASE_KEPT);
    // For "menu.cfg" the length must be 1 + 8 + 10 + 8 = 27, so exactly the eight suffix
    // characters remain for the last test.
    if (name.size() != 1 + kept.size() + MARK.size() + SUFFIX_LENGTH || !name.starts_with('.')) return false;
    name.remove_prefix(1);
    if (!name.starts_with(kept)) return false;
    name.remove_prefix(kept.size());
    if (!name.starts_with(MARK)) return false;
    name.remove_prefix(MARK.size());
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return DIGITS.find(c) != std::string_view::npos; });
}

void removeLeftoversOf(const std::string& target) {
    FileOps& ops = fileOps();
    const auto [prefix, base] = splitName(target);
    std::vector<std::string> names;
    if (ops.listFolder(prefix.empty() ? "." : prefix, names) != 0) return;
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    for (const std::string& name : names) {
        if (!isSaveLeftoverOf(base, name)) continue;
        const std::string leftover = prefix + name;
        // A save under way holds its new file locked (on Windows open without sharing) and has made it
        // within the last minute.
        Descriptor held;
        if (ops.openRead(leftover, held.fd) != 0) continue;
        // Where locks are unsupported, the age below decides alone.
        if (int err = ops.lock(held.fd); err != 0 && !errorIsLockUnsupported(err)) continue;
        FileStatus st;
        // A modification time in the future gives a negative age, so that file stays too.
        if (ops.status(held.fd, st) != 0 || st.type != FileStatus::Type::Regular ||
            now - st.modified < LEFTOVER_AGE_SECONDS)
            continue;
        // Let go first: Windows deletes no file that is open without sharing.
        held.close();
        ops.remove(leftover);
    }
}

// Both lists are read before anything changes. An error midway leaves the new file with a mixture,
// which replaceFileContent discards.
int copyAttributes(int from, int to) {
    FileOps& ops = fileOps();
    std::vector<FileAttribute> had, has;
    if (int err = ops.attributes(from, had)) return err;
    if (int err = ops.attributes(to, has)) return err;
    for (const FileAttribute& a : has) {
        // Only names are compared: an attribute with a differing value is overwritten below, not
        // removed first.
        const bool kept =
            std::any_of(had.begin(), had.end(), [&](const FileAttribute& b) { return b.name == a.name; });
        if (!kept)
            if (int err = ops.removeAttribute(to, a.name)) return err;
    }
    for (const FileAttribute& a : had) {
        if (std::find(has.begin(), has.end(), a) != has.end())
            continue; // given already (a label the folder gives)
        if (int err = ops.setAttribute(to, a)) return err;
    }
    return 0;
}
