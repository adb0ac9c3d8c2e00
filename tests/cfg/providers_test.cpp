// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg providers and cards: the user's own sender accounts, and the mounted cards.
#include "cfg_fixture.h"

#include "settings/camera_settings.h"

#include <sys/stat.h>

namespace {

// Runs the tool's providers and cards commands as a user would and judges them by exit status,
// printed text and the files left on disk. The accounts tests write the user's file, through
// setAccount or directly, then read it back or let later commands use it, so the order of runs
// within a test matters. The cards tests describe disks and mounts with made-up files passed as
// options, so the result doesn't depend on the machine's real drives.
class Providers : public CfgTest {
  protected:
    // The password on the standard input, as a script gives it.
    RunResult setAccount(const std::string& provider, const std::string& account,
                         const std::string& password) {
        // The password goes in exactly as given, with no line ending added, so each test chooses
        // whether it ends in a line feed, CR LF or nothing.
        writeText(path("password"), password);
        return run({"providers", "set", provider, "--account", account}, path("password"));
    }
};

TEST_F(Providers, SetWritesTheUsersFilePrivatelyAndTheToolUsesIt) {
    const RunResult r = setAccount("Gmail", "cam@example.com", "app-pass-1234\n");
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(userFile().c_str(), &st), 0);
    // Windows keeps it private by its ACL instead (tests/windows checks that).
    if (!windowsTool()) {
        // The mask drops the file type bits from st_mode and leaves the permissions: read and
        // write for the owner, nothing for anyone else.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    const std::string text = readText(userFile());
    // Matching the three lines as one string also proves that both keys stand directly under their
    // section header, in this order.
    EXPECT_NE(text.find("[Gmail]\naccount = cam@example.com\npassword = app-pass-1234\n"), std::string::npos);
    EXPECT_NE(text.find("[Yahoo]"), std::string::npos) << "made from the shipped example, comments and all";

    const RunResult list = run({"providers"});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("file: " + shownUserFile() + " (your own)"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("cam@example.com  password set"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("app-pass-1234"), std::string::npos) << "passwords are never shown";

    // Picking the provider stores what the user's file gives, as the 4G setup's OK does.
    const std::string file = freshFile("menu.cfg");
    // Only the provider is named here, so the address, password and server read back below have to
    // be filled in by the tool from that choice.
    ASSERT_EQ(run({"set", file, "smtpType=Gmail"}).status, 0);
    const CameraSettings s = image(file);
    EXPECT_EQ(s.readText(fields::smtpEmail), u"cam@example.com");
    EXPECT_EQ(s.readText(fields::smtpPassword), u"app-pass-1234");
    EXPECT_EQ(s.readText(fields::smtpServer), u"smtp.gmail.com");
}

TEST_F(Providers, SetAgainReplacesTheKeysInPlaceAndKeepsTheOtherProviders) {
    ASSERT_EQ(setAccount("gmail", "a@example.com", "first").status, 0) << "names ignore case";
    ASSERT_EQ(setAccount("Yahoo", "y@example.com", "yahoo-pw").status, 0);
    // The whole line ending must go: a carriage return kept from the CR LF would stand between
    // "second" and the line feed, and the search for the Gmail block below would fail.
    ASSERT_EQ(setAccount("Gmail", "b@example.com", "second\r\n").status, 0);
    const std::string text = readText(userFile());
    EXPECT_NE(text.find("[Gmail]\naccount = b@example.com\npassword = second\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Yahoo]\naccount = y@example.com\npassword = yahoo-pw\n"), std::string::npos)
        << text;
    // The first account must be gone altogether, not left behind as a second key or in a comment.
    EXPECT_EQ(text.find("a@example.com"), std::string::npos);
    EXPECT_EQ(run({"providers", "check"}).status, 0);
}

TEST_F(Providers, ValuesThatCannotBeStoredWholeAreRefusedAndNothingIsWritten) {
    // A good entry is stored first so that the comparison after each refusal would show an
    // existing account being lost or altered.
    ASSERT_EQ(setAccount("Hotmail", "h@example.com", "keep-me").status, 0);
    const std::string before = readText(userFile());
    struct Case {
        std::string provider, account, password, reason;
        int status;
    };
    // The lengths sit just past the limit or come from a sum: 33 characters against a field of 32,
    // and 25 letters plus the 12 of "@example.com" make 37. A lone line feed counts as an empty
    // password, while no input at all is reported as no password given. A refused value exits with
    // 1, an unknown provider name with 2.
    const Case cases[] = {
        {"Hotmail", "h@example.com", "with space", "holds a space", 1},
        {"Hotmail", "h@example.com", std::string(33, 'p'), "33 characters long; its field holds 32", 1},
        {"Hotmail", std::string(25, 'a') + "@example.com", "pw", "37 characters long", 1},
        {"Hotmail", "h@example.com", "p\xC3\xA4ss", "printable ASCII only", 1},
        {"Hotmail", "no-at-sign", "pw", "not an e-mail address", 1},
        {"Hotmail", "h@example.com", "\n", "the password is empty", 1},
        {"Hotmail", "h@example.com", "", "no password given", 1},
        {"Hotmail", "", "pw", "the account is empty", 1},
        {"Outlook", "h@example.com", "pw", "the providers are Gmail, Hotmail, Aol, Yahoo", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + " / " + c.password);
        const RunResult r = setAccount(c.provider, c.account, c.password);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(readText(userFile()), before);
    }
}

TEST_F(Providers, CheckNamesEachBadLineWithItsNumber) {
    // The file is written directly because providers set refuses such values, so the folder has to
    // be made here first.
    std::filesystem::create_directories(userFolder());
    writeText(userFile(), "# mine\n"
                          "[Gmail]\n"
                          "account = g@example.com\n"
                          "password = two words\n"
                          "[Yahoo]\n"
                          "account = " +
                              std::string(33, 'y') + "\n");
    RunResult r = run({"providers", "check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(shownUserFile() + ":4: [Gmail] password holds a space"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(shownUserFile() + ":6: [Yahoo] account is 33 characters long"), std::string::npos)
        << r.out;

    // Choosing the refused provider says why instead of storing an empty account.
    const std::string file = freshFile("menu.cfg");
    const Bytes before = readBytes(file);
    r = run({"set", file, "smtpType=Gmail"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the password holds a space"), std::string::npos) << r.err;
    // The file is named with the line, as the user must find it to mend it.
    EXPECT_NE(r.err.find("(" + shownUserFile() + ", line 4)"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(file), before);

    writeText(userFile(), "[Gmail]\naccount = g@example.com\n[Other]\nuser = x\n[Gmail]\nno equals sign\n");
    r = run({"providers", "check"});
    EXPECT_EQ(r.status, 1);
    for (const std::string line : {":3: unknown section [Other]", ":5: section [Gmail] a second time",
                                   ":6: neither a section, a comment nor key = value"})
        EXPECT_NE(r.out.find(shownUserFile() + line), std::string::npos) << line << "\n" << r.out;
    // Faults in the file's structure cost every provider its account, even though Gmail's first
    // section is well formed.
    EXPECT_NE(r.out.find("every provider is left without an account"), std::string::npos);
    // A broken file of the user's own is not written over.
    EXPECT_EQ(setAccount("Aol", "a@example.com", "pw").status, 1);
}

TEST_F(Providers, TheUsersFileComesFirstThenTheShippedExample) {
    // This has to run before the user's file is created below, since that file would be chosen
    // instead.
    RunResult r = run({"providers"});
    ASSERT_EQ(r.status, 0) << r.err;
    // /etc/tarnwick/ holds the same example where the package is installed.
    EXPECT_TRUE(r.out.find("(the example shipped with the program)") != std::string::npos ||
                r.out.find("/etc/tarnwick/mail-providers.conf (this computer's)") != std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Gmail    no account"), std::string::npos) << r.out;
    EXPECT_EQ(run({"providers", "check"}).status, 0);

    std::filesystem::create_directories(userFolder());
    writeText(userFile(), "[Aol]\naccount = mine@aol.com\npassword = x\n");
    r = run({"providers"});
    EXPECT_NE(r.out.find("file: " + shownUserFile() + " (your own)"), std::string::npos) << r.out;
    // Names are padded to a common column: "Aol" is followed by six spaces where "Gmail" above has
    // four.
    EXPECT_NE(r.out.find("Aol      mine@aol.com  password set"), std::string::npos) << r.out;

    // A file named on the command line wins over all.
    writeText(path("named.conf"), "[Yahoo]\naccount = y@yahoo.com\n");
    // The user's own file still exists at this point, so the result shows that the option outranks
    // it.
    r = run({"--mail-providers", path("named.conf"), "providers"});
    EXPECT_NE(r.out.find("file: " + path("named.conf") + " (named with --mail-providers)"),
              std::string::npos);
    EXPECT_NE(r.out.find("y@yahoo.com  no password"), std::string::npos) << r.out;
}

TEST_F(Providers, CardsListsTheMountedRemovableVolumes) {
    std::filesystem::create_directories(path("sys/sdb/sdb1"));
    writeText(path("sys/sdb/removable"), "1\n");
    std::filesystem::create_directories(path("media/CAMERA"));
    writeText(path("media/CAMERA/menu.cfg"), "x");
    // The root file system on sda1 has no entry in the made-up sys tree and must not be listed.
    writeText(path("mounts"),
              "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + path("media/CAMERA") + " vfat rw 0 0\n");
    const std::vector<std::string> sources = {"--mount-table", path("mounts"), "--sys-block",
                                              path("sys"),     "--by-label",   path("none")};
    std::vector<std::string> args = {"cards"};
    args.insert(args.end(), sources.begin(), sources.end());
    RunResult r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Comparing the whole output rules out a heading or a second volume. The by-label folder is
    // never created, so the label comes from the mount folder's name.
    EXPECT_EQ(r.out, "CAMERA\t" + path("media/CAMERA") + "\tvfat\tmenu.cfg\n");
    args.push_back("--json");
    r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"root\": \"" + path("media/CAMERA") + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"holdsConfig\": true"), std::string::npos) << r.out;
    // Only the mount table changes; the disk entry and the folder stay. As --json is still among
    // the arguments, no cards means an empty array rather than empty output.
    writeText(path("mounts"), "/dev/sda1 / ext4 rw 0 0\n");
    r = run(args);
    EXPECT_EQ(r.out, "[]\n");
}

// The hidden new files that saves cut off (a card pulled, a camera switched off) left on a card are
// counted, whatever the case of the name FAT shows; names that only look alike are not.
TEST_F(Providers, CardsCountTheLeftoversOfInterruptedSaves) {
    // No removable flag is written for this disk, unlike the sdb one above, yet its volume must
    // still be listed.
    std::filesystem::create_directories(path("sys/mmcblk0/mmcblk0p1"));
    std::filesystem::create_directories(path("media/CAMERA"));
    writeText(path("media/CAMERA/MENU.CFG"), "x");
    // The first two names count, differing only in case and in their eight-character endings. The
    // third ending has just three characters and the fourth name belongs to another file, so the
    // total is 2.
    for (const char* name : {".menu.cfg.tarnwick-abcd1234", ".MENU.CFG.tarnwick-0000zzzz",
                             ".menu.cfg.tarnwick-abc", ".other.cfg.tarnwick-abcd1234"})
        writeText(path("media/CAMERA/") + name, "");
    writeText(path("mounts"), "/dev/mmcblk0p1 " + path("media/CAMERA") + " vfat rw 0 0\n");
    std::vector<std::string> args = {"cards",     "--mount-table", path("mounts"), "--sys-block",
                                     path("sys"), "--by-label",    path("none")};
    RunResult r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The file on the card is MENU.CFG, but the listing gives its name in lower case.
    EXPECT_EQ(r.out,
              "CAMERA\t" + path("media/CAMERA") + "\tvfat\tmenu.cfg, 2 leftovers of interrupted saves\n");
    args.push_back("--json");
    r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"saveLeftovers\": 2"), std::string::npos) << r.out;
}

} // namespace
