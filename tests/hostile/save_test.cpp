// SPDX-License-Identifier: Apache-2.0
// "Save Config File" in the main window when the file system fails at each step, and over names that
// cannot take a config file. The user sees the platform's file-error report and never "Save Config File
// OK!", the file that was there stays byte for byte, no half-written file is left in the folder, and the
// image holds the main window's values (they are stored before the file is asked for).
#include "hostile_fixture.h"
#include "tests/support/as_user.h"
#include "tests/support/test_image.h"

#include <sstream>
#include <sys/stat.h>

namespace {

using Save = HostileTest;

constexpr int FRENCH = 1;

// The user's own changes in the main window, which a save stores whether or not the file is written.
void userEdits(CTarnwickDlg& d) {
    d.userSelect(main_ids::LANGUAGE, FRENCH);
    d.userType(main_ids::VIDEO_LENGTH, u"45");
}
void expectEditsStored() {
    EXPECT_EQ(testImage().get(fields::language), static_cast<std::uint32_t>(FRENCH));
    EXPECT_EQ(testImage().get(fields::videoLength), 45u);
}

TEST_F(Save, AFailureAtEachStepIsReportedAndLeavesThePreviousFile) {
    struct Case {
        const char* what;
        Step step;
        int error;
        std::string cause;
    };
    const Case cases[] = {
        {"open for writing, read-only file system", Step::OpenWrite, EROFS, std::strerror(EROFS)},
        {"create", Step::Create, ENOSPC, std::strerror(ENOSPC)},
        {"write", Step::Write, ENOSPC, std::strerror(ENOSPC)},
        {"write takes nothing", Step::ShortWrite, 0, std::strerror(EIO)},
        {"flush to the disk", Step::SyncFile, EIO, std::strerror(EIO)},
        {"close", Step::CloseNew, EIO, std::strerror(EIO)},
        {"permissions", Step::SetPermissions, EPERM, std::strerror(EPERM)},
        {"rename", Step::Rename, EXDEV, std::strerror(EXDEV)},
    };
    const Bytes previous = pattern(SETTINGS_IMAGE_SIZE, 4);
    for (bool existed : {true, false}) {
        for (const Case& c : cases) {
            // A new file keeps the usual permissions, and there is nothing to open for writing.
            if (!existed && (c.step == Step::SetPermissions || c.step == Step::OpenWrite)) continue;
            SCOPED_TRACE(std::string(c.what) + (existed ? ", over a file" : ", as a new file"));
            std::filesystem::remove(path("menu.cfg"));
            if (existed) writeFile(path("menu.cfg"), previous);
            withMainWindow([&](CTarnwickDlg& d) {
                userEdits(d);
                const std::size_t shown = ws_.messages.size();
                {
                    FaultyFileOps ops(c.step, c.error);
                    ScopedFileOps scoped(ops);
                    userSaves(d, path("menu.cfg"));
                    EXPECT_GT(ops.hits(), 0) << "the fault was reached";
                }
                const auto messages = messagesSince(shown);
                ASSERT_EQ(messages.size(), 1u);
                expectFileErrorReport(messages[0], path("menu.cfg"), c.cause);
                expectEditsStored();
                if (existed) {
                    EXPECT_EQ(readFile(path("menu.cfg")), previous);
                    EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
                } else {
                    EXPECT_EQ(listing(), std::set<std::string>{});
                }

                // Nothing is retried, and the window saves once the system works again.
                userSaves(d, path("menu.cfg"));
                ASSERT_EQ(ws_.messages.size(), shown + 2);
                EXPECT_TRUE(isOwnInformation(ws_.messages.back(), u"Save Config File OK!"));
                EXPECT_EQ(readFile(path("menu.cfg")), negated(imageBytes()));
                EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
            });
        }
    }
}

// The content is on the disk once the new file is flushed and renamed; a folder that cannot be flushed
// afterwards does not undo that.
TEST_F(Save, AFolderThatCannotBeFlushedStillSaves) {
    writeFile(path("menu.cfg"), pattern(SETTINGS_IMAGE_SIZE, 5));
    withMainWindow([&](CTarnwickDlg& d) {
        userEdits(d);
        FaultyFileOps ops(Step::SyncFolder, EIO);
        ScopedFileOps scoped(ops);
        userSaves(d, path("menu.cfg"));
        EXPECT_GT(ops.hits(), 0);
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_TRUE(isOwnInformation(ws_.messages[0], u"Save Config File OK!"));
    });
    expectEditsStored();
    EXPECT_EQ(readFile(path("menu.cfg")), negated(imageBytes()));
    EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
}

TEST_F(Save, NamesThatCannotTakeAConfigFileAreReportedAndKept) {
    ASSERT_EQ(mkdir(path("folder.cfg").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(path("fifo.cfg").c_str(), 0644), 0);
    ASSERT_EQ(symlink("loop.cfg", path("loop.cfg").c_str()), 0);
    const Bytes held = pattern(SETTINGS_IMAGE_SIZE, 6);
    writeFile(path("held.cfg"), held);
    OtherProcessHolds other(path("held.cfg"));
    ASSERT_TRUE(other.held());
    const std::set<std::string> before = listing();

    const std::string names[] = {path("folder.cfg"), path("fifo.cfg"), path("loop.cfg"), path("held.cfg"),
                                 path("no-such-folder/menu.cfg")};
    withMainWindow([&](CTarnwickDlg& d) {
        userEdits(d);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const std::size_t shown = ws_.messages.size();
            userSaves(d, name);
            const auto messages = messagesSince(shown);
            ASSERT_EQ(messages.size(), 1u);
            expectFileErrorReport(messages[0], name, "");
            expectEditsStored();
        }
    });
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(readFile(path("held.cfg")), held);
    struct stat st {};
    ASSERT_EQ(lstat(path("fifo.cfg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat(path("folder.cfg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// A link is opened by its name, so that the system's own rules for following links decide (a link in a
// sticky folder anyone may write is not followed for another user); it stays a link, also when the file
// it names does not exist yet, which the save then creates through it.
TEST_F(Save, ALinkIsOpenedByItsNameAndStaysALink) {
    ASSERT_EQ(mkdir(path("real").c_str(), 0755), 0);
    writeFile(path("real/menu.cfg"), pattern(SETTINGS_IMAGE_SIZE, 7));
    ASSERT_EQ(symlink("real/menu.cfg", path("menu.cfg").c_str()), 0);
    ASSERT_EQ(symlink("real/new.cfg", path("dangling.cfg").c_str()), 0);
    for (const std::string& name : {std::string("menu.cfg"), std::string("dangling.cfg")}) {
        SCOPED_TRACE(name);
        withMainWindow([&](CTarnwickDlg& d) {
            userEdits(d);
            FaultyFileOps ops;
            ScopedFileOps scoped(ops);
            const std::size_t shown = ws_.messages.size();
            userSaves(d, path(name));
            EXPECT_EQ(ops.openedForWriting, std::vector<std::string>{path(name)});
            ASSERT_EQ(ws_.messages.size(), shown + 1);
            EXPECT_TRUE(isOwnInformation(ws_.messages.back(), u"Save Config File OK!"));
        });
        struct stat st {};
        ASSERT_EQ(lstat(path(name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(readFile(path(name)), negated(imageBytes()));
    }
    std::set<std::string> real;
    for (const auto& e : std::filesystem::directory_iterator(path("real")))
        real.insert(e.path().filename().string());
    EXPECT_EQ(real, (std::set<std::string>{"menu.cfg", "new.cfg"})) << "no file left behind";
}

// As an ordinary user on the real file system: what the system refuses to write is reported and left
// as it was; a file the user may write is saved even where its folder takes no new file, and every name
// of a hard-linked file shows the saved bytes.
TEST_F(Save, AsAUserTheSaveDoesWhatAPlainWriteWould) {
    struct Case {
        const char* what;
        unsigned fileMode;
        unsigned folderMode;
        bool hardLinked;
        int refusal; // 0: saved
    };
    const Case cases[] = {
        {"a write-protected file", 0444, 0755, false, EACCES},
        {"a write-protected file in a folder that takes no new file", 0444, 0555, false, EACCES},
        {"a writable file in a folder that takes no new file", 0644, 0555, false, 0},
        {"a hard-linked file", 0644, 0755, true, 0},
    };
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    const Bytes previous = pattern(SETTINGS_IMAGE_SIZE, 9);
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = path("case" + std::to_string(++number));
        const std::string file = folder + "/menu.cfg", other = folder + "/other.cfg";
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        writeFile(file, previous);
        if (c.hardLinked) {
            ASSERT_EQ(link(file.c_str(), other.c_str()), 0);
        }
        ASSERT_EQ(chown(file.c_str(), ordinaryUserId(), ordinaryGroupId()), 0);
        ASSERT_EQ(chmod(file.c_str(), c.fileMode), 0);
        ASSERT_EQ(chown(folder.c_str(), ordinaryUserId(), ordinaryGroupId()), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);

        // The child tells what the user saw: icon, owner and text of each message, each message ended by
        // a record separator (the texts hold line breaks).
        const std::optional<std::string> seen = runAsOrdinaryUser([&] {
            std::string out;
            withMainWindow([&](CTarnwickDlg& d) {
                userEdits(d);
                const std::size_t shown = ws_.messages.size();
                userSaves(d, file);
                for (const auto& m : messagesSince(shown))
                    out += std::to_string(static_cast<int>(m.icon)) + "|" + std::to_string(m.ownerTemplate) +
                           "|" + toUtf8(m.text) + "\x1e";
            });
            return out;
        });
        chmod(folder.c_str(), 0755); // for the cleaning up

        ASSERT_TRUE(seen.has_value()) << "the child ran";
        std::istringstream messages(*seen);
        std::string line, more;
        ASSERT_TRUE(std::getline(messages, line, '\x1e')) << "a message was shown";
        EXPECT_FALSE(std::getline(messages, more, '\x1e')) << "only one: " << more;
        if (c.refusal) {
            const std::string report = std::to_string(static_cast<int>(MbIcon::Stop)) + "|" +
                                       std::to_string(IDD_TARNWICK_DIALOG) + "|";
            EXPECT_TRUE(line.starts_with(report)) << line;
            EXPECT_NE(line.find(file), std::string::npos) << line;
            EXPECT_NE(line.find(std::strerror(c.refusal)), std::string::npos) << line;
            EXPECT_EQ(readFile(file), previous);
        } else {
            EXPECT_EQ(line,
                      std::to_string(static_cast<int>(MbIcon::Information)) + "|0|Save Config File OK!");
            const Bytes saved = readFile(file);
            ASSERT_EQ(saved.size(), SETTINGS_IMAGE_SIZE);
            CameraSettings written;
            std::ranges::copy(negated(saved), written.bytes().begin());
            EXPECT_EQ(written.get(fields::language), static_cast<std::uint32_t>(FRENCH))
                << "the user's edits";
            EXPECT_EQ(written.get(fields::videoLength), 45u);
            if (c.hardLinked) {
                EXPECT_EQ(readFile(other), saved);
            }
        }
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.insert(e.path().filename().string());
        const std::set<std::string> expected =
            c.hardLinked ? std::set<std::string>{"menu.cfg", "other.cfg"} : std::set<std::string>{"menu.cfg"};
        EXPECT_EQ(names, expected) << "no file left behind";
    }
}

} // namespace
