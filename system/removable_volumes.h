// SPDX-License-Identifier: Apache-2.0
// The mounted removable volumes (memory cards in a reader, USB sticks): where the camera's card is.
//
// Read from the system's mount table (/proc/self/mountinfo, or a table in the /proc/mounts form) and the
// block devices in /sys/block: a mounted device counts as removable when its disk reports removable 1, is
// an SD/MMC card (mmcblk*, whose readers often report 0) or hangs off a USB bus. Only whole file systems
// mounted from a /dev node are listed, each device once; optical discs (iso9660, udf) are not. Every root is
// injectable, so that tests read a mount table and a device tree from fixture files. libmount and libudev
// would read the same sources, but they take their paths from the live system, which the fixture-file
// tests rely on replacing; the table's form (space-separated, octal escapes) is small enough to read here.
//
// On Windows: the drives GetDriveTypeW calls removable, each with its volume label (a drive without a
// medium is left out); the sources only tell whether to look at all (none() does not).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view CAMERA_CONFIG_FILE_NAME = "menu.cfg";

struct VolumeSources {
    std::filesystem::path mountTable = "/proc/self/mountinfo";
    std::filesystem::path sysBlock = "/sys/block";
    std::filesystem::path byLabel = "/dev/disk/by-label"; // udev's label links, for the volume label

    static VolumeSources none() { return {{}, {}, {}}; }
};

struct RemovableVolume {
    std::string label;          // the file system's label, else the mount point's last folder
    std::filesystem::path root; // the mount point
    std::string device;         // "/dev/sdb1"
    std::string fileSystem;     // "vfat", "exfat", ...
    bool readOnly = false;
    bool holdsConfig = false;      // a menu.cfg (any letter case, as FAT keeps it) in the root
    std::size_t saveLeftovers = 0; // hidden files of saves of it that were cut off (file.h: isSaveLeftoverOf)
};

struct MountEntry {
    std::string device;
    std::filesystem::path mountPoint;
    std::string fileSystem;
    bool readOnly = false;
    bool wholeFileSystem = true; // false for a bind mount of a sub-folder (mountinfo's root field)
};

// The lines of a mount table, in either form; lines of neither form are skipped. Octal escapes
// (\040 for a space) in paths are decoded.
std::vector<MountEntry> parseMountTable(std::string_view text);

// The removable volumes of the table, in its order; none, without reading anything, when the sources
// name no mount table (VolumeSources::none()).
std::vector<RemovableVolume> listRemovableVolumes(const VolumeSources& sources = {});

// Whether the folder holds menu.cfg as a regular file, letters in any case.
bool holdsCameraConfig(const std::filesystem::path& folder);
// How many new files of saves of menu.cfg (any letter case) that were cut off lie in the folder.
std::size_t countSaveLeftovers(const std::filesystem::path& folder);

// The sources the file dialogs read; tests point them at fixtures.
const VolumeSources& fileDialogVolumeSources();
void setFileDialogVolumeSources(VolumeSources sources);
