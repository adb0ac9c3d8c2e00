// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg where its files are shared with other programs and people: writers at the same moment,
// files another program holds, links, FIFOs, limits of the process, and output that reaches a terminal.
#include "cfg_fixture.h"

#include "cfg/field_elements.h"
#include "cfg/field_view.h"
#include "tests/support/other_process_holds.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <thread>

namespace {

using SharedFiles = CfgTest;

// Writers of different settings at the same moment: each one's change is in the file afterwards. Without
// the lock held from the read to the rename, a later rename drops an earlier writer's change.
TEST_F(SharedFiles, WritersAtTheSameMomentAllKeepTheirChanges) {
    const std::string f = freshFile("menu.cfg");
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const std::pair<std::string, std::string> changes[] = {
            {"videoLength", std::to_string(100 + round)},
            {"intervalCode", std::to_string(10 + round) + " sec"},
            {"passwordDigits", std::to_string(1000 + round)},
            {"serialDigits", std::to_string(2000 + round)},
            {"orgName", "Org" + std::to_string(round)},
            {"timeLapse", "00:0" + std::to_string(round) + ":1" + std::to_string(round)},
        };
        std::string script;
        for (const auto& [name, value] : changes)
            script += "( \"$TOOL\" set menu.cfg " + quote(name + "=" + value) + " || echo failed: " + name +
                      " >&2 ) & ";
        const RunResult r = shell(script + "wait");
        EXPECT_EQ(r.err, "");
        const CameraSettings s = image(f);
        for (const auto& [name, value] : changes)
            EXPECT_EQ(meaningOf(s, *findElement(name)), value) << name;
    }
    EXPECT_EQ(listing(), std::vector<std::string>{"menu.cfg"}) << "no file left behind";
}

// Two first accounts at once, of different providers: both are in the user's file.
TEST_F(SharedFiles, AccountWritersAtTheSameMomentAllKeepTheirAccounts) {
    writeText(path("pw"), "secret-1\n");
    const char* providers[] = {"Gmail", "Hotmail", "Aol", "Yahoo"};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::string script;
        for (const char* p : providers)
            script += std::string("( \"$TOOL\" providers set ") + p + " --account " + p +
                      std::to_string(round) + "@example.com <pw >/dev/null || echo failed: " + p +
                      " >&2 ) & ";
        const RunResult r = shell(script + "wait");
        EXPECT_EQ(r.err, "");
        const std::string text = readText(userFile());
        for (const char* p : providers)
            EXPECT_NE(text.find(std::string("account = ") + p + std::to_string(round) + "@example.com"),
                      std::string::npos)
                << p << "\n"
                << text;
    }
}

// A file another program holds is left to it, with the cause said once for all commands; the tool waits
// for it only as long as --wait says.
TEST_F(SharedFiles, AFileAnotherProgramHoldsIsReportedInUse) {
    const std::string f = freshFile("menu.cfg");
    writeText(path("form.json"), "{\"fields\":{\"videoLength\":{\"value\":\"7\"}}}");
    const Bytes before = readBytes(f);
    OtherProcessHolds other(f);
    ASSERT_TRUE(other.held());
    const std::vector<std::vector<std::string>> commands = {
        {"--wait", "0", "show", f},
        {"--wait", "0", "check", f},
        {"--wait", "0", "set", f, "videoLength=7"},
        {"--wait", "0", "apply", f, path("form.json")},
        {"--wait", "0", "new", "--force", f},
    };
    for (const auto& args : commands) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 1) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find(f + ": The file is in use by another program"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(f), before);
    EXPECT_EQ(listing(), (std::vector<std::string>{"form.json", "menu.cfg"}));
}

// Anything but a regular file is refused at once, whatever names it: the config file, the form, the
// accounts file; nothing waits for a FIFO's writer.
TEST_F(SharedFiles, AFifoOrADeviceIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    const std::string f = freshFile("menu.cfg");
    const Bytes before = readBytes(f);
    writeText(path("form.json"), "{}");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"show", path("fifo")}, path("fifo") + ": Not a regular file"},
        {{"set", path("fifo"), "videoLength=5"}, path("fifo") + ": Not a regular file"},
        {{"apply", path("fifo"), path("form.json")}, path("fifo") + ": Not a regular file"},
        {{"show", "/dev/zero"}, "/dev/zero: Not a regular file"},
        {{"apply", f, path("fifo")}, path("fifo") + ": Not a regular file"},
        {{"apply", f, "/dev/zero"}, "/dev/zero: Not a regular file"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << ::testing::PrintToString(c.args);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(f), before);
}

// A link is written through as a plain write through it would be: it stays a link, also when its file
// does not exist yet, and the file it names gets the bytes.
TEST_F(SharedFiles, ALinkStaysALinkAndItsFileIsWritten) {
    std::filesystem::create_directories(path("real"));
    ASSERT_EQ(symlink("real/menu.cfg", path("dangling.cfg").c_str()), 0);
    RunResult r = run({"new", "--force", path("dangling.cfg")});
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(lstat(path("dangling.cfg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "still a link";
    EXPECT_EQ(readBytes(path("real/menu.cfg")).size(), SETTINGS_IMAGE_SIZE);

    r = run({"set", path("dangling.cfg"), "videoLength=77"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(lstat(path("dangling.cfg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(image(path("real/menu.cfg")).get(fields::videoLength), 77u);
    EXPECT_EQ(listing("real"), std::vector<std::string>{"menu.cfg"});
}

// In a folder anyone may write, with its sticky bit (/tmp), the system follows a link only for its
// owner or the folder's (fs.protected_symlinks): the tool opens the name, so that rule holds for it too.
TEST_F(SharedFiles, ALinkTheSystemWillNotFollowIsNotFollowed) {
    if (readText("/proc/sys/fs/protected_symlinks") != "1\n")
        GTEST_SKIP() << "the system follows every link here (fs.protected_symlinks is not 1)";
    const std::string sticky = path("sticky");
    ASSERT_EQ(mkdir(sticky.c_str(), 0777), 0);
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(chown(sticky.c_str(), 65534, 65534), 0);
    const std::string victim = freshFile("victim.cfg");
    const Bytes before = readBytes(victim);
    ASSERT_EQ(symlink(victim.c_str(), (sticky + "/menu.cfg").c_str()), 0);
    ASSERT_EQ(lchown((sticky + "/menu.cfg").c_str(), 65533, 65533), 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", sticky + "/menu.cfg", "videoLength=9"},
          {"new", "--force", sticky + "/menu.cfg"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 1) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(victim), before);
}

// A limit of the process ends the command with a message; the file stays as it was and no temporary
// file is left.
TEST_F(SharedFiles, AFileSizeLimitEndsTheCommandAndLeavesNothing) {
    const std::string f = freshFile("menu.cfg");
    const Bytes before = readBytes(f);
    for (const std::string& command :
         {std::string("set menu.cfg videoLength=31"), std::string("new --force other.cfg")}) {
        const RunResult r = shell("ulimit -f 1; \"$TOOL\" " + command);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(f), before);
    EXPECT_EQ(listing(), std::vector<std::string>{"menu.cfg"});
}

// Output that cannot be written ends the command with a failure status and the cause on standard error.
TEST_F(SharedFiles, OutputThatCannotBeWrittenFailsTheCommand) {
    freshFile("menu.cfg");
    const std::pair<std::string, std::string> cases[] = {
        {"\"$TOOL\" show menu.cfg >/dev/full", "No space left on device"},
        {"\"$TOOL\" show --json menu.cfg >/dev/full", "No space left on device"},
        {"\"$TOOL\" check menu.cfg >&-", "Bad file descriptor"},
        {"\"$TOOL\" --help >/dev/full", "No space left on device"},
    };
    for (const auto& [script, cause] : cases) {
        const RunResult r = shell(script);
        EXPECT_EQ(r.status, 1) << script;
        EXPECT_NE(r.err.find("cannot write to the standard output: " + cause), std::string::npos) << r.err;
    }
}

} // namespace
