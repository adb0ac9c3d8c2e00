// SPDX-License-Identifier: Apache-2.0
// Saving a config file: exactly the negated image, replacing what was there, and on any failure
// leaving what was there untouched and nothing else behind.
#include "settings/config_file.h"
#include "settings/defaults.h"
#include "tests/support/test_image.h"

#include "fixture.h"
#include "tests/support/faulty_file_ops.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Save = FileTest;

// Saves the shared settings image into a test folder and compares the outcome, the file's bytes
// and permissions, and the folder's whole listing, so a leftover working file fails a test just as
// wrong content does. The expected content is the negation of the image in memory. Links, FIFOs,
// modes and locks are set up with real system calls, while failing, short or interrupted steps
// come from a FaultyFileOps that ScopedFileOps installs before the save.
unsigned permissionsOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mode & 07777u;
}

TEST_F(Save, ALoadedFileComesBackByteForByte) {
    // Every byte non-zero: the carried bytes, the aux fields and the network fields all count.
    const Bytes content = patternBytes(2000, 11);
    writeFile("in.cfg", content);
    ASSERT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    ASSERT_EQ(saveConfigFile(path("out.cfg"), testImage()).outcome, SaveOutcome::Saved);
    EXPECT_EQ(readFile("out.cfg"), Bytes(content.begin(), content.begin() + SETTINGS_IMAGE_SIZE));
    // The image in memory must differ from the file; without this check, a load and a save that
    // both skipped the negation would still pass the comparison above.
    EXPECT_EQ(imageBytes(), negated(Bytes(content.begin(), content.begin() + SETTINGS_IMAGE_SIZE)));
}

TEST_F(Save, ReplacesAnExistingFileKeepingItsPermissions) {
    // 3000 bytes is longer than an image, so a save that overwrote the start without dropping the
    // old tail would fail the comparison.
    writeFile("menu.cfg", patternBytes(3000, 2));
    // 0640 differs from the 0644 a new file gets in the next test, so the mode can only match if
    // it was carried over.
    ASSERT_EQ(chmod(path("menu.cfg").c_str(), 0640), 0);
    applyDefaults(testImage());
    ASSERT_EQ(saveConfigFile(path("menu.cfg"), testImage()).outcome, SaveOutcome::Saved);
    EXPECT_EQ(readFile("menu.cfg"), negated(imageBytes()));
    EXPECT_EQ(permissionsOf(path("menu.cfg")), 0640u);
    EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
}

TEST_F(Save, ANewFileGetsTheUsualPermissions) {
    // The umask belongs to the whole process. It is put back before the first ASSERT, which would
    // leave the test early and pass 022 on to later tests.
    mode_t mask = umask(022);
    applyDefaults(testImage());
    SaveResult result = saveConfigFile(path("new.cfg"), testImage());
    umask(mask);
    ASSERT_EQ(result.outcome, SaveOutcome::Saved);
    EXPECT_EQ(permissionsOf(path("new.cfg")), 0644u);
    EXPECT_EQ(listing(), std::set<std::string>{"new.cfg"});
}

TEST_F(Save, ThroughASymbolicLinkWritesTheLinkedFileAndKeepsTheLink) {
    writeFile("real.cfg", patternBytes(SETTINGS_IMAGE_SIZE));
    // The link's target is relative, so it resolves in the link's own folder, not in the working
    // directory.
    ASSERT_EQ(symlink("real.cfg", path("link.cfg").c_str()), 0);
    applyDefaults(testImage());
    ASSERT_EQ(saveConfigFile(path("link.cfg"), testImage()).outcome, SaveOutcome::Saved);
    struct stat st {};
    // lstat examines the link itself; stat would follow it and report a regular file either way.
    ASSERT_EQ(lstat(path("link.cfg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readFile("real.cfg"), negated(imageBytes()));
    EXPECT_EQ(listing(), (std::set<std::string>{"link.cfg", "real.cfg"}));
}

TEST_F(Save, AVeryLongNameStillSaves) {
    // Common file systems allow 255 bytes in a name, so a working name made by adding more than
    // five characters to this one could not be created.
    const std::string name(250, 'n');
    applyDefaults(testImage());
    ASSERT_EQ(saveConfigFile(path(name), testImage()).outcome, SaveOutcome::Saved);
    EXPECT_EQ(readFile(name), negated(imageBytes()));
    EXPECT_EQ(listing(), std::set<std::string>{name});
}

TEST_F(Save, PiecewiseAndInterruptedWritesStillSaveTheWholeImage) {
    setImage(patternBytes(SETTINGS_IMAGE_SIZE, 4));
    FaultyFileOps ops;
    // At 7 bytes a call, 1660 bytes need at least 238 writes, the last carrying a single byte. The
    // EINTR comes before anything is written, so that call has to be repeated with the same bytes.
    ops.chunk = 7;
    ops.interruptOnce = true;
    ScopedFileOps scoped(ops);
    ASSERT_EQ(saveConfigFile(path("out.cfg"), testImage()).outcome, SaveOutcome::Saved);
    EXPECT_EQ(readFile("out.cfg"), negated(imageBytes()));
}

TEST_F(Save, NamesThatAreNoRegularFileAreRefusedAndKept) {
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
    // Nobody reads this FIFO, so a plain blocking open for writing would hang the test instead of
    // failing it.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    struct Case {
        std::string name;
        std::string cause;
    };
    const Case cases[] = {
        {path("folder"), std::strerror(EISDIR)},
        {path("fifo"), "Not a regular file"},
        {path("missing/out.cfg"), std::strerror(ENOENT)},
    };
    for (const Case& c : cases) {
        SaveResult result = saveConfigFile(c.name, testImage());
        EXPECT_EQ(result.outcome, SaveOutcome::FileError) << c.name;
        EXPECT_EQ(result.error.fileName, c.name);
        EXPECT_EQ(result.error.cause, c.cause);
    }
    struct stat st {};
    ASSERT_EQ(lstat(path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(listing(), (std::set<std::string>{"fifo", "folder"}));
}

// Each step of a save made to fail in turn, over an existing file and over none.
TEST_F(Save, AFailureAtAnyStepLeavesThePreviousFileAndNothingElse) {
    struct Case {
        Step step;
        int error;
    };
    const Case cases[] = {
        {Step::OpenWrite, EROFS},      {Step::OpenWrite, EACCES}, {Step::Create, ENOSPC},
        {Step::Write, ENOSPC},         {Step::SyncFile, EIO},     {Step::CloseNew, EIO},
        {Step::SetPermissions, EPERM}, {Step::Rename, EACCES},
    };
    const Bytes previous = patternBytes(SETTINGS_IMAGE_SIZE, 8);
    setImage(patternBytes(SETTINGS_IMAGE_SIZE, 21));
    for (bool existed : {true, false}) {
        // Over an existing file all eight cases run; as a new file five remain.
        for (const Case& c : cases) {
            // A new file keeps the usual permissions, and there is nothing to open for writing.
            if (!existed && (c.step == Step::SetPermissions || c.step == Step::OpenWrite)) continue;
            SCOPED_TRACE(std::string(stepName(c.step)) + (existed ? " over a file" : " as a new file"));
            // Clears what the previous round left; removing a name that does not exist is no error
            // here.
            std::filesystem::remove(path("menu.cfg"));
            if (existed) writeFile("menu.cfg", previous);
            FaultyFileOps ops;
            ops.failAt = c.step;
            ops.error = c.error;
            // Declared after ops, so it is destroyed first and the previous operations are back
            // before ops goes.
            ScopedFileOps scoped(ops);

            SaveResult result = saveConfigFile(path("menu.cfg"), testImage());

            EXPECT_EQ(result.outcome, SaveOutcome::FileError);
            EXPECT_EQ(result.error.fileName, path("menu.cfg"));
            EXPECT_EQ(result.error.cause, std::strerror(c.error));
            if (existed) {
                EXPECT_EQ(readFile("menu.cfg"), previous);
                EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
            } else {
                // An empty folder shows that the partly made new file was removed too.
                EXPECT_EQ(listing(), std::set<std::string>{});
            }
        }
    }
}

TEST_F(Save, AFileHeldByAnotherOpenerIsLeftToIt) {
    const Bytes previous = patternBytes(SETTINGS_IMAGE_SIZE, 6);
    writeFile("menu.cfg", previous);
    // A flock belongs to the opening, not to the process, so a second open here conflicts with the
    // save as another program's would.
    int other = open(path("menu.cfg").c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    applyDefaults(testImage());
    SaveResult result = saveConfigFile(path("menu.cfg"), testImage());
    close(other);
    EXPECT_EQ(result.outcome, SaveOutcome::FileError);
    EXPECT_EQ(result.error.fileName, path("menu.cfg"));
    EXPECT_EQ(result.error.cause, "The file is in use by another program");
    EXPECT_EQ(readFile("menu.cfg"), previous);
    EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
}

TEST_F(Save, TheOldAndTheNewFileAreHeldWhileWritten) {
    writeFile("menu.cfg", patternBytes(SETTINGS_IMAGE_SIZE));
    FaultyFileOps ops;
    std::vector<int> lockResults; // one per file in the folder
    ops.duringWrite = [&] {
        for (const std::string& name : listing()) {
            int other = open(path(name).c_str(), O_RDONLY);
            // errno is read before close can change it. A lock that succeeds is recorded as 0 and
            // dropped by the close.
            lockResults.push_back(flock(other, LOCK_EX | LOCK_NB) == 0 ? 0 : errno);
            close(other);
        }
    };
    ScopedFileOps scoped(ops);
    ASSERT_EQ(saveConfigFile(path("menu.cfg"), testImage()).outcome, SaveOutcome::Saved);
    // Two entries mean one write call with two files present, the old and the new, each refusing
    // the lock.
    EXPECT_EQ(lockResults, (std::vector<int>{EWOULDBLOCK, EWOULDBLOCK}));
}

} // namespace
