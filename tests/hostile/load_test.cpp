// SPDX-License-Identifier: Apache-2.0
// "Load Config File" in the main window when the file system fails at each step, and over names that are
// no config file at all. The user sees the one right message (or none), the window and the image stay
// as they were, nothing hangs, and the window loads the next good file.
#include "hostile_fixture.h"

#include "settings/config_file.h"

#include <sys/stat.h>

namespace {

using Load = HostileTest;

enum class Shown { Loaded, NoConfigFile, FileSizeError, FileErrorReport };

TEST_F(Load, AFailureAtEachStepShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* what;
        Step step;
        int error;
        Shown shown;
        std::string cause; // of the file-error report
    };
    const Case cases[] = {
        {"open refused", Step::OpenRead, EACCES, Shown::NoConfigFile, ""},
        {"held by another opener", Step::Lock, EWOULDBLOCK, Shown::NoConfigFile, ""},
        {"length fails", Step::Length, EIO, Shown::FileErrorReport, std::strerror(EIO)},
        {"length below the image", Step::TooShort, 0, Shown::FileSizeError, ""},
        {"read fails", Step::Read, EIO, Shown::FileErrorReport, std::strerror(EIO)},
        {"file ends early", Step::ShortRead, 0, Shown::FileErrorReport, "ended after 100 of 1660 bytes"},
    };
    const Bytes good = pattern(SETTINGS_IMAGE_SIZE, 1);
    writeFile(path("menu.cfg"), good);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withMainWindow([&](CTarnwickDlg& d) {
            const Bytes image = imageBytes();
            const MainWindowState window = MainWindowState::of(d);
            const std::size_t shown = ws_.messages.size();
            {
                FaultyFileOps ops(c.step, c.error);
                ScopedFileOps scoped(ops);
                userLoads(d, path("menu.cfg"));
                EXPECT_GT(ops.hits(), 0) << "the fault was reached";
            }
            const auto messages = messagesSince(shown);
            ASSERT_EQ(messages.size(), 1u);
            switch (c.shown) {
            case Shown::NoConfigFile:
                EXPECT_TRUE(isOwnInformation(messages[0], u"No Config File!"));
                break;
            case Shown::FileSizeError:
                EXPECT_TRUE(isOwnInformation(messages[0], u"File Size Error!"));
                break;
            default:
                expectFileErrorReport(messages[0], path("menu.cfg"), c.cause);
                break;
            }
            EXPECT_EQ(imageBytes(), image);
            EXPECT_EQ(MainWindowState::of(d), window);

            // Still usable: the same file loads once the system works again.
            userLoads(d, path("menu.cfg"));
            EXPECT_EQ(ws_.messages.size(), shown + 1);
            EXPECT_EQ(imageBytes(), negated(good));
        });
        EXPECT_EQ(readFile(path("menu.cfg")), good);
    }
}

// Names that are not config files, made by hand; none may block the window or crash it.
TEST_F(Load, NamesThatAreNoConfigFileNeitherHangNorLoad) {
    ASSERT_EQ(mkdir(path("folder.cfg").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(path("fifo.cfg").c_str(), 0644), 0);
    ASSERT_EQ(symlink("loop.cfg", path("loop.cfg").c_str()), 0);
    ASSERT_EQ(symlink("b.cfg", path("a.cfg").c_str()), 0);
    ASSERT_EQ(symlink("a.cfg", path("b.cfg").c_str()), 0);
    writeFile(path("held.cfg"), pattern(SETTINGS_IMAGE_SIZE, 2));
    OtherProcessHolds other(path("held.cfg"));
    ASSERT_TRUE(other.held());

    const std::string names[] = {path("folder.cfg"), path("fifo.cfg"), "/dev/zero",        path("loop.cfg"),
                                 path("a.cfg"),      path("held.cfg"), path("missing.cfg")};
    withMainWindow([&](CTarnwickDlg& d) {
        const Bytes image = imageBytes();
        const MainWindowState window = MainWindowState::of(d);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const std::size_t shown = ws_.messages.size();
            userLoads(d, name);
            const auto messages = messagesSince(shown);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(isOwnInformation(messages[0], u"No Config File!"));
            EXPECT_EQ(imageBytes(), image);
            EXPECT_EQ(MainWindowState::of(d), window);
        }
    });
    struct stat st {};
    ASSERT_EQ(lstat(path("fifo.cfg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A 10 GB file (sparse: it costs no disk) loads its first 1660 bytes, and saving it gives 1660 bytes.
TEST_F(Load, AHugeFileLoadsItsHeadAndSavesAsAnImage) {
    const Bytes head = pattern(SETTINGS_IMAGE_SIZE, 3);
    writeFile(path("huge.cfg"), head);
    ASSERT_EQ(truncate(path("huge.cfg").c_str(), 10LL * 1024 * 1024 * 1024), 0);
    withMainWindow([&](CTarnwickDlg& d) {
        userLoads(d, path("huge.cfg"));
        EXPECT_TRUE(ws_.messages.empty());
        EXPECT_EQ(imageBytes(), negated(head));
        userSaves(d, path("huge.cfg"));
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_TRUE(isOwnInformation(ws_.messages[0], u"Save Config File OK!"));
    });
    EXPECT_EQ(std::filesystem::file_size(path("huge.cfg")), SETTINGS_IMAGE_SIZE);
    EXPECT_EQ(listing(), std::set<std::string>{"huge.cfg"});
}

} // namespace
