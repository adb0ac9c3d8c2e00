// SPDX-License-Identifier: Apache-2.0
// The removable volumes on Linux: the mount table and the block devices' sysfs entries.
#include "system/removable_volumes.h"
#include "system/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Mount tables are small; anything beyond this is not one.
constexpr std::size_t MOUNT_TABLE_LIMIT = 4 * 1024 * 1024;

// udev writes unsafe characters of a label link's name as \x and two hex digits ("MY\x20CARD").
std::string decodeHex(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16)));
            i += 3;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Opened without waiting, and read only when a regular file: a FIFO or a device given as a table is
// refused rather than waited on or read without end. Read as it comes, up to the end: the system's tables
// (/proc, /sys) tell no length, and a buffer of the whole limit, zeroed, would cost far more than the
// usual small file. Not through the file layer's operations: those stand for the config file's steps,
// which tests make fail one by one.
std::string readSmallFile(const fs::path& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) text.clear();
            if (got <= 0) break;
            text.append(chunk, static_cast<std::size_t>(got));
            if (text.size() > limit) {
                text.clear();
                break;
            }
        }
    }
    ::close(fd);
    return text;
}

// The disk in sysBlock that the device node is, or a partition of; empty when none.
std::string diskOf(const fs::path& sysBlock, const std::string& deviceName) {
    std::error_code error;
    for (fs::directory_iterator it(sysBlock, error), end; !error && it != end; it.increment(error)) {
        const std::string disk = it->path().filename().string();
        std::error_code missing;
        if (disk == deviceName || fs::exists(it->path() / deviceName, missing)) return disk;
    }
    return {};
}

bool isRemovableDisk(const fs::path& sysBlock, const std::string& disk) {
    if (disk.starts_with("mmcblk")) return true; // SD/MMC: removable by nature, whatever the reader says
    if (trimmed(readSmallFile(sysBlock / disk / "removable", 16), " \t\r\n") == "1") return true;
    // Many USB sticks and card readers report 0; their sysfs link runs through the USB bus.
    std::error_code error;
    const fs::path link = fs::read_symlink(sysBlock / disk, error);
    return !error && link.generic_string().find("/usb") != std::string::npos;
}

std::string labelOf(const fs::path& byLabel, const std::string& deviceName) {
    std::error_code error;
    for (fs::directory_iterator it(byLabel, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        if (!linkError && target.filename() == deviceName) return decodeHex(it->path().filename().string());
    }
    return {};
}

} // namespace

std::vector<RemovableVolume> listRemovableVolumes(const VolumeSources& sources) {
    std::vector<RemovableVolume> volumes;
    if (sources.mountTable.empty()) return volumes;
    for (const MountEntry& entry : parseMountTable(readSmallFile(sources.mountTable, MOUNT_TABLE_LIMIT))) {
        if (!entry.wholeFileSystem || !entry.device.starts_with("/dev/")) continue;
        // A disc in an optical drive reports removable too, but no camera card is one.
        if (entry.fileSystem == "iso9660" || entry.fileSystem == "udf") continue;
        const auto seen = std::find_if(volumes.begin(), volumes.end(),
                                       [&](const RemovableVolume& v) { return v.device == entry.device; });
        if (seen != volumes.end()) continue;
        const std::string deviceName = fs::path(entry.device).filename().string();
        const std::string disk = diskOf(sources.sysBlock, deviceName);
        if (disk.empty() || !isRemovableDisk(sources.sysBlock, disk)) continue;
        RemovableVolume volume;
        volume.label = labelOf(sources.byLabel, deviceName);
        if (volume.label.empty()) volume.label = entry.mountPoint.filename().string();
        volume.root = entry.mountPoint;
        volume.device = entry.device;
        volume.fileSystem = entry.fileSystem;
        volume.readOnly = entry.readOnly;
        volume.holdsConfig = holdsCameraConfig(entry.mountPoint);
        volume.saveLeftovers = countSaveLeftovers(entry.mountPoint);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}
