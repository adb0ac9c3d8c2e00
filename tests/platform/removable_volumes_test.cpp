// SPDX-License-Identifier: Apache-2.0
// The removable volumes, read from a fixture mount table and device tree.
#include "platform/file_dialog_places.h"
#include "system/removable_volumes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the volume listing on a mount table, a block device tree and label links built in a
// temporary folder, so the result does not depend on the machine's disks. The fixture sets the
// three paths in sources_, its helpers fill them, and a test then hands sources_ to
// listRemovableVolumes(). The MountTable tests give text straight to parseMountTable(). The
// FileDialogPlaces tests check how the volumes found turn into the places and the start folder of
// a file dialog request.
class RemovableVolumesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the path is set here. A test that wants mounts has to write the table itself, while
        // the two folders below exist from the start.
        sources_.mountTable = root_.path() / "mountinfo";
        sources_.sysBlock = root_.path() / "sys" / "block";
        sources_.byLabel = root_.path() / "by-label";
        fs::create_directories(sources_.sysBlock);
        fs::create_directories(sources_.byLabel);
    }

    static void write(const fs::path& p, const std::string& text) {
        // An ofstream creates no folders. Without this the open would fail without a word and the
        // test would run on a missing file.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A disk of the device tree with its removable flag and partitions.
    void disk(const std::string& name, const std::string& removable,
              std::initializer_list<std::string> parts) {
        // The flag is a text file of its own with a line end, and the partitions are empty folders
        // under the disk, named in full such as sdb1.
        write(sources_.sysBlock / name / "removable", removable + "\n");
        for (const std::string& part : parts)
            fs::create_directories(sources_.sysBlock / name / part);
    }
    // A folder standing for a mount point.
    fs::path mountPoint(const std::string& name) {
        fs::create_directories(root_.path() / "media" / name);
        return root_.path() / "media" / name;
    }
    // A mountinfo line for a whole file system.
    static std::string mountInfo(int id, const fs::path& at, const std::string& fs, const std::string& dev,
                                 const std::string& options = "rw,nosuid,nodev") {
        // The "/" after 179:1 is the root within the file system, which makes it a whole one, and
        // " - " ends the optional fields. The path goes in unescaped, so a name with a space would
        // shift the fields. The number 179:1 is the same in each line, so disks are told apart by
        // their /dev name alone.
        return std::to_string(id) + " 29 179:1 / " + at.string() + " " + options + " shared:1 - " + fs + " " +
               dev + " rw,fmask=0022\n";
    }

    TempFolder root_{"volumes"};
    VolumeSources sources_;
};

TEST(MountTable, ReadsBothFormsAndDecodesEscapedSpaces) {
    // In the C++ source "\\040" is a backslash and three octal digits, 040 being a space and 011 a
    // tab. The first two lines are in mountinfo form. The third has the shorter form: device,
    // mount point, type, options. The last two give no entry, which leaves three.
    const std::vector<MountEntry> entries = parseMountTable(
        "36 35 98:0 / /media/ann/MY\\040CARD rw,noatime master:1 - vfat /dev/sdb1 rw,errors=continue\n"
        "37 35 98:0 /sub /mnt/bind rw shared:2 shared:3 - vfat /dev/sdb1 ro\n"
        "/dev/sdc1 /media/USB\\011STICK exfat ro,nosuid 0 0\n"
        "garbage\n"
        "\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].device, "/dev/sdb1");
    EXPECT_EQ(entries[0].mountPoint, "/media/ann/MY CARD");
    EXPECT_EQ(entries[0].fileSystem, "vfat");
    EXPECT_FALSE(entries[0].readOnly);
    EXPECT_TRUE(entries[0].wholeFileSystem);
    EXPECT_FALSE(entries[1].wholeFileSystem) << "a bind mount of a sub-folder is not the card's root";
    // The mount options of this line say rw and only the part after the separator says ro, so
    // either place is enough to make an entry read-only.
    EXPECT_TRUE(entries[1].readOnly) << "read-only in the super options";
    EXPECT_EQ(entries[2].device, "/dev/sdc1");
    EXPECT_EQ(entries[2].mountPoint, "/media/USB\tSTICK");
    EXPECT_EQ(entries[2].fileSystem, "exfat");
    EXPECT_TRUE(entries[2].readOnly);
}

TEST(MountTable, CutOffLinesAreSkipped) {
    // The separator is there, but the file system and device that must follow it are not.
    EXPECT_TRUE(parseMountTable("36 35 98:0 / /media/x rw master:1 -\n").empty());
    EXPECT_TRUE(parseMountTable("36 35 98:0 / /media/x rw master:1 vfat /dev/sdb1\n").empty())
        << "a mountinfo line without its separator";
    EXPECT_TRUE(parseMountTable("/dev/sdb1 /media/x\n").empty());
    // The backslash is followed by a space, not by three octal digits, so it is no escape and must
    // not cost the line its entry.
    EXPECT_EQ(parseMountTable("/dev/sdb1 /media/x\\ vfat rw 0 0").size(), 1u) << "a stray backslash stays";
}

TEST_F(RemovableVolumesTest, ListsRemovableDisksSdCardsAndUsbSticksOnly) {
    disk("sda", "0", {"sda1", "sda2"});  // the system disk
    disk("sdb", "1", {"sdb1"});          // a card in a USB reader
    disk("mmcblk0", "0", {"mmcblk0p1"}); // a built-in SD reader that says 0
    // A USB stick that says 0, seen by its bus: sysfs links the disk into the device tree.
    fs::create_directories(root_.path() / "devices" / "pci0000:00" / "usb2" / "2-1" / "block" / "sdc" /
                           "sdc1");
    write(root_.path() / "devices" / "pci0000:00" / "usb2" / "2-1" / "block" / "sdc" / "removable", "0\n");
    // The target is relative to the link's own folder, sys/block, so two steps up lead to the
    // fixture's root. The folder usb2 on that path is the only sign of USB here, as the removable
    // flag reads 0.
    fs::create_directory_symlink("../../devices/pci0000:00/usb2/2-1/block/sdc", sources_.sysBlock / "sdc");
    disk("loop0", "0", {});
    disk("sr0", "1", {}); // an optical drive: removable, but no card

    const fs::path card = mountPoint("3A21-0F7C");
    const fs::path sd = mountPoint("CAMERA");
    const fs::path stick = mountPoint("STICK");
    // The last line mounts /dev/sdb1 a second time. The card is still expected once, under its
    // first mount point, so three volumes come from the four lines that mountInfo() makes.
    write(sources_.mountTable, "21 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                               "22 21 0:5 / /proc rw - proc proc rw\n"
                               "23 21 7:0 / /snap/core rw - squashfs /dev/loop0 ro\n" +
                                   mountInfo(40, card, "vfat", "/dev/sdb1") +
                                   mountInfo(41, sd, "exfat", "/dev/mmcblk0p1", "ro") +
                                   mountInfo(42, stick, "vfat", "/dev/sdc1") +
                                   mountInfo(43, root_.path() / "again", "vfat", "/dev/sdb1"));

    const std::vector<RemovableVolume> volumes = listRemovableVolumes(sources_);
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_EQ(volumes[0].root, card);
    EXPECT_EQ(volumes[0].label, "3A21-0F7C") << "no label link: the mount point's folder";
    EXPECT_EQ(volumes[0].device, "/dev/sdb1");
    EXPECT_EQ(volumes[0].fileSystem, "vfat");
    EXPECT_EQ(volumes[1].root, sd);
    EXPECT_EQ(volumes[1].fileSystem, "exfat");
    // The ro was passed as a mount option. The part after the separator still says rw for this
    // volume.
    EXPECT_TRUE(volumes[1].readOnly);
    EXPECT_EQ(volumes[2].root, stick);
}

TEST_F(RemovableVolumesTest, LabelComesFromTheLabelLinksAndMenuCfgIsFoundInAnyCase) {
    disk("sdb", "1", {"sdb1"});
    disk("sdc", "1", {"sdc1"});
    const fs::path card = mountPoint("disk");
    const fs::path other = mountPoint("other");
    // The link leads to no file made here, so only the last part of its target, sdb1, ties the
    // label to the device. In the link's name \x20 is an escaped space, which the label shows
    // decoded.
    fs::create_symlink("../../sdb1", sources_.byLabel / "TRAIL\\x20CAM");
    write(card / "MENU.CFG", std::string(1660, '\0'));
    fs::create_directories(other / "menu.cfg"); // a folder of that name is no config file
    write(other / "sub" / "menu.cfg", "x");     // one folder too deep: the camera ignores it
    write(sources_.mountTable,
          mountInfo(40, card, "vfat", "/dev/sdb1") + mountInfo(41, other, "vfat", "/dev/sdc1"));

    const std::vector<RemovableVolume> volumes = listRemovableVolumes(sources_);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].label, "TRAIL CAM");
    EXPECT_TRUE(volumes[0].holdsConfig);
    // sdc1 has no label link, so its mount folder gives the name.
    EXPECT_EQ(volumes[1].label, "other");
    EXPECT_FALSE(volumes[1].holdsConfig);
}

TEST_F(RemovableVolumesTest, MissingSourcesListNothing) {
    // First the table is missing while the device tree exists, then the table lists sdb1 while the
    // tree is missing. Each gap alone must end in an empty list and not in an exception.
    sources_.mountTable = root_.path() / "no-such-table";
    EXPECT_TRUE(listRemovableVolumes(sources_).empty());
    write(root_.path() / "table", "/dev/sdb1 /media/x vfat rw 0 0\n");
    sources_.mountTable = root_.path() / "table";
    sources_.sysBlock = root_.path() / "no-such-sys";
    EXPECT_TRUE(listRemovableVolumes(sources_).empty()) << "a device the tree does not know is not removable";
}

TEST(FileDialogPlaces, OneVolumeIsTheStartAndEveryVolumeIsAPlace) {
    const RemovableVolume a{"CAMERA", "/media/ann/CAMERA", "/dev/sdb1", "vfat", false, true};
    const RemovableVolume b{"STICK", "/media/ann/STICK", "/dev/sdc1", "vfat", false, false};
    struct Case {
        std::vector<RemovableVolume> volumes;
        std::string start;
    };
    // One volume alone sets the start folder to its root. With none or with two the choice is
    // open, and the start stays as the new request had it.
    for (const Case& c : {Case{{}, ""}, Case{{a}, "/media/ann/CAMERA"}, Case{{a, b}, ""}}) {
        FileDialogRequest request;
        addRemovableVolumes(request, c.volumes);
        EXPECT_EQ(request.initialFolder, c.start);
        ASSERT_EQ(request.places.size(), c.volumes.size());
        for (std::size_t i = 0; i < c.volumes.size(); ++i) {
            EXPECT_EQ(request.places[i].label, c.volumes[i].label);
            EXPECT_EQ(request.places[i].folder, c.volumes[i].root.string());
        }
    }
}

} // namespace

namespace {

TEST(FileDialogPlaces, TheLastFolderUsedIsTheStartUnlessOneCardIsMounted) {
    const RemovableVolume card{"CAMERA", "/media/ann/CAMERA", "/dev/sdb1", "vfat", false, true};
    const RemovableVolume stick{"STICK", "/media/ann/STICK", "/dev/sdc1", "vfat", false, false};
    struct Case {
        std::string chosen;
        std::vector<RemovableVolume> volumes;
        std::string start;
    };
    const Case cases[] = {
        {"/home/ann/saves/menu.cfg", {}, "/home/ann/saves"},
        {"/home/ann/saves/menu.cfg", {card}, "/media/ann/CAMERA"},
        {"/home/ann/saves/menu.cfg", {card, stick}, "/home/ann/saves"},
        {"/menu.cfg", {}, "/"},
        {"menu.cfg", {}, ""}, // no folder in it: nothing learnt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The remembered folder outlives the request. Without this, the last case, which has no
        // folder to learn, would still find "/" from the case before it.
        forgetFileDialogFolder();
        rememberFileDialogChoice(c.chosen);
        FileDialogRequest request;
        // The last folder goes in before the volumes are added, because a single volume has to
        // replace it. With {card} the start becomes /media/ann/CAMERA, with {card, stick} it stays
        // /home/ann/saves.
        request.initialFolder = lastFileDialogFolder();
        addRemovableVolumes(request, c.volumes);
        EXPECT_EQ(request.initialFolder, c.start);
    }
    // Leaves no remembered folder behind for tests that run later in the same process.
    forgetFileDialogFolder();
}

} // namespace
