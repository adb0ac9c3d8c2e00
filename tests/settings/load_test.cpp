// SPDX-License-Identifier: Apache-2.0
// Loading a config file: what loads, what is refused, and that loading never hangs, never reads more
// than the image and never fills the image from bytes it did not read.
#include "settings/config_file.h"
#include "settings/defaults.h"
#include "tests/support/test_image.h"

#include "fixture.h"
#include "tests/support/as_user.h"
#include "tests/support/faulty_file_ops.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Checks the byte negation that stands between a config file and the image, then loads real files
// from a fresh folder. Since loading negates each byte, a test writes known content and expects
// its negation in the image. Where a load must be refused or fail, the image is compared with its
// state beforehand. Faults and counts come from a FaultyFileOps installed for the scope, and
// causes that depend on permissions are tried in a child process running as an ordinary user.
TEST(NegateImage, IsTheTwosComplementOfEachByte) {
    // Negation is 256 minus the byte, modulo 256: 0x20 gives 256 - 32 = 224, which is 0xE0. 0x00
    // and 0x80 are their own negatives.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0x00, 0x00}, {0x01, 0xFF}, {0x20, 0xE0}, {0x80, 0x80}, {0xFF, 0x01}, {0x02, 0xFE}, {0x7F, 0x81},
    };
    std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer{};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        buffer[i * 100 + 3] = cases[i].first;
    negateImage(buffer);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(buffer[i * 100 + 3], cases[i].second) << "byte " << int(cases[i].first);
}

// Every byte value at every place within the eight-byte steps and in the image's last four bytes, and
// back again.
TEST(NegateImage, EveryValueAtEveryPlaceAndBack) {
    for (unsigned stride : {1u, 73u}) {
        std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer{};
        // The added i / 256 shifts the sequence by one in each block of 256, so a value does not
        // come back at the same place in its eight-byte step. With stride 1, zero sits at byte 0
        // and next at byte 511, the last place of its step.
        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<std::uint8_t>(i * stride + i / 256);
        const auto original = buffer;
        negateImage(buffer);
        // For a zero byte 256 - 0 does not fit in eight bits, and the cast brings it back to 0.
        for (std::size_t i = 0; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], static_cast<std::uint8_t>(256u - original[i])) << "byte " << i;
        // Negating twice gives the original, which is why one function serves both loading and
        // saving.
        negateImage(buffer);
        EXPECT_EQ(buffer, original);
    }
}

using Load = FileTest;

TEST_F(Load, BySize) {
    struct Case {
        std::size_t size;
        LoadOutcome outcome;
    };
    // The limit is the image size: one byte less is refused, the exact size loads, and a longer
    // file loads with its tail ignored.
    const Case cases[] = {
        {0, LoadOutcome::TooShort},
        {1659, LoadOutcome::TooShort},
        {1660, LoadOutcome::Loaded},
        {2000, LoadOutcome::Loaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Starts from the defaults, not from zeros, so that a refused load which cleared the image
        // would show.
        applyDefaults(testImage());
        const Bytes before = imageBytes();
        const Bytes content = patternBytes(c.size, 3);
        writeFile("in.cfg", content);
        LoadResult result = loadConfigFile(path("in.cfg"), testImage());
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == LoadOutcome::Loaded)
            EXPECT_EQ(imageBytes(), negated(Bytes(content.begin(), content.begin() + SETTINGS_IMAGE_SIZE)));
        else
            EXPECT_EQ(imageBytes(), before);
    }
}

TEST_F(Load, AFileOfZeroBytesLoadsAsAnAllZeroImage) {
    // Without this the image would already be zero from SetUp, and a load that did nothing would
    // pass.
    applyDefaults(testImage());
    writeFile("zero.cfg", Bytes(SETTINGS_IMAGE_SIZE, 0));
    ASSERT_EQ(loadConfigFile(path("zero.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(imageBytes(), Bytes(SETTINGS_IMAGE_SIZE, 0));
}

// Names that are not regular files are refused before anything could wait on them.
TEST_F(Load, WhatCannotBeOpenedIsNotOpened) {
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
    // Nobody writes to this fifo, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    // The link names itself, so following it can never reach a file.
    ASSERT_EQ(symlink("loop", path("loop").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", path("dangling").c_str()), 0);
    writeFile("plain", patternBytes(SETTINGS_IMAGE_SIZE));

    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // One byte is held back and addr starts zeroed, so the path stays terminated even if it is
    // cut.
    std::strncpy(addr.sun_path, path("socket").c_str(), sizeof addr.sun_path - 1);
    // Binding is what makes the socket's name appear in the folder.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    // "plain/x" uses a regular file as a folder, and /dev/zero would supply bytes without end if
    // it were read.
    const std::string names[] = {
        path("missing.cfg"), path("folder"), path("fifo"), path("socket"), path("loop"), path("dangling"),
        path("plain/x"),     "/dev/zero",    "",
    };
    applyDefaults(testImage());
    const Bytes before = imageBytes();
    for (const std::string& name : names) {
        EXPECT_EQ(loadConfigFile(name, testImage()).outcome, LoadOutcome::NotOpened) << name;
        EXPECT_EQ(imageBytes(), before) << name;
    }
    close(sock);
}

// A file that cannot be opened keeps the system's cause in the result, so that nobody has to open it a
// second time to tell the user why. The unreadable file is tried as an ordinary user (root reads it).
TEST_F(Load, NotOpenedCarriesTheSystemsCause) {
    // The child runs as another user when the test is run by root, and needs the right to enter
    // the folder.
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("loop", path("loop").c_str()), 0);
    writeFile("unreadable.cfg", patternBytes(SETTINGS_IMAGE_SIZE));
    ASSERT_EQ(chown(path("unreadable.cfg").c_str(), ordinaryUserId(), ordinaryGroupId()), 0);
    // The owner may write but not read, so opening for reading gives EACCES.
    ASSERT_EQ(chmod(path("unreadable.cfg").c_str(), 0200), 0);
    writeFile("held.cfg", patternBytes(SETTINGS_IMAGE_SIZE));
    int other = open(path("held.cfg").c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the test fail at once instead of waiting if the lock cannot be had. It stays
    // held through all the cases, until other is closed.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    struct Case {
        std::string name;
        std::string cause;
    };
    // The system's text, but one of the file layer's own where the system's names no cause a user knows.
    const Case cases[] = {
        {path("missing.cfg"), std::strerror(ENOENT)},
        {path("folder"), std::strerror(EISDIR)},
        {path("fifo"), "Not a regular file"},
        {path("loop"), std::strerror(ELOOP)},
        {path("unreadable.cfg"), std::strerror(EACCES)},
        {path("held.cfg"), "The file is in use by another program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Outcome, file name and cause are folded into one string, because a string is what comes
        // back from the child. A wrong file name therefore shows up as a wrong cause.
        auto load = [&] {
            const LoadResult r = loadConfigFile(c.name, testImage());
            if (r.outcome != LoadOutcome::NotOpened) return std::string("opened");
            return r.error.fileName == c.name ? r.error.cause : "wrong file name " + r.error.fileName;
        };
        const std::optional<std::string> answer = runAsOrdinaryUser(load);
        ASSERT_TRUE(answer.has_value()) << "the child ran";
        EXPECT_EQ(*answer, c.cause);
    }
    close(other);
}

TEST_F(Load, AnOpenFailureOfTheSystemIsNotOpened) {
    writeFile("in.cfg", patternBytes(SETTINGS_IMAGE_SIZE));
    FaultyFileOps ops;
    ops.failAt = Step::OpenRead;
    ops.error = EACCES; // as for a user without read permission
    ScopedFileOps scoped(ops);
    EXPECT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::NotOpened);
    EXPECT_EQ(imageBytes(), Bytes(SETTINGS_IMAGE_SIZE, 0));
}

TEST_F(Load, AHugeSparseFileLoadsOnlyItsFirstBytes) {
    const Bytes head = patternBytes(SETTINGS_IMAGE_SIZE, 5);
    writeFile("huge.cfg", head);
    // Growing the file with truncate writes no data, so the 10 GiB take almost no disk space on
    // file systems with sparse files. The LL keeps the product from overflowing an int.
    ASSERT_EQ(truncate(path("huge.cfg").c_str(), 10LL * 1024 * 1024 * 1024), 0);
    FaultyFileOps counting;
    ScopedFileOps scoped(counting);
    ASSERT_EQ(loadConfigFile(path("huge.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(imageBytes(), negated(head));
    // Counts what was asked for, so a request for more than the image fails even though the loaded
    // bytes would be right.
    EXPECT_EQ(counting.bytesRequested, SETTINGS_IMAGE_SIZE);
}

TEST_F(Load, PiecewiseAndInterruptedReadsStillLoadTheWholeImage) {
    const Bytes content = patternBytes(SETTINGS_IMAGE_SIZE, 9);
    writeFile("in.cfg", content);
    FaultyFileOps ops;
    // 1660 is 237 times 7 plus 1, so the load has to go on through 238 partial reads and place
    // each piece after the last.
    ops.chunk = 7;
    ops.interruptOnce = true;
    ScopedFileOps scoped(ops);
    ASSERT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(imageBytes(), negated(content));
}

TEST_F(Load, AFileThatFailsWhileReadIsAFileErrorAndLeavesTheImage) {
    struct Case {
        const char* what;
        Step failAt;
        std::uint64_t claimedLength; // non-zero: the file is shorter than its length said
        std::string cause;
    };
    // In the last case the claimed 5000 bytes pass the size check, and the file then ends after
    // 1000, short of the 1660 needed. That is a file error, not TooShort, because the length had
    // promised enough.
    const Case cases[] = {
        {"length", Step::Length, 0, std::strerror(EIO)},
        {"read", Step::Read, 0, std::strerror(EIO)},
        {"short read", Step::None, 5000, "The file ended after 1000 of 1660 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("in.cfg", patternBytes(c.claimedLength ? 1000 : SETTINGS_IMAGE_SIZE));
        applyDefaults(testImage());
        const Bytes before = imageBytes();
        FaultyFileOps ops;
        ops.failAt = c.failAt;
        ops.lengthOverride = c.claimedLength;
        // Declared after ops, so it is destroyed first and the installed pointer never outlives
        // the object, in each round of the loop.
        ScopedFileOps scoped(ops);
        LoadResult result = loadConfigFile(path("in.cfg"), testImage());
        EXPECT_EQ(result.outcome, LoadOutcome::FileError);
        EXPECT_EQ(result.error.fileName, path("in.cfg"));
        EXPECT_EQ(result.error.cause, c.cause);
        EXPECT_EQ(imageBytes(), before);
    }
}

TEST_F(Load, AFileHeldByAnotherOpenerIsNotOpenedUntilReleased) {
    const Bytes content = patternBytes(SETTINGS_IMAGE_SIZE, 1);
    writeFile("in.cfg", content);
    // Locks belong to open file descriptions: this one is another opener, as another program is.
    int other = open(path("in.cfg").c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::NotOpened);
    EXPECT_EQ(imageBytes(), Bytes(SETTINGS_IMAGE_SIZE, 0));
    // Closing the only descriptor of that open file also drops its lock. The same path then loads,
    // which shows that the lock was the sole obstacle.
    close(other);
    EXPECT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(imageBytes(), negated(content));
}

TEST_F(Load, TheFileIsHeldWhileItIsRead) {
    writeFile("in.cfg", patternBytes(SETTINGS_IMAGE_SIZE));
    FaultyFileOps ops;
    int lockResult = 0;
    // Runs in the middle of the load and asks for an exclusive lock through a second open of the
    // file, which any lock held by the loader refuses.
    ops.duringRead = [&] {
        int other = open(path("in.cfg").c_str(), O_RDONLY);
        // errno is taken before close, which could change it.
        lockResult = flock(other, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        close(other);
    };
    ScopedFileOps scoped(ops);
    ASSERT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    // lockResult starts at 0, so this also fails if the hook never ran.
    EXPECT_EQ(lockResult, EWOULDBLOCK);
}

} // namespace
