// SPDX-License-Identifier: Apache-2.0
// The command line: help, version, usage errors, unreadable files, masked secrets.
#include "cfg_fixture.h"

namespace {

// Each test starts the tool as a process of its own through run() and judges it by exit status,
// stdout and stderr. The statuses form one scheme: 0 for success, 1 for a file that cannot be
// read, 2 for a usage error. Tests that need a valid config file get it from freshFile(), which
// runs the tool's own "new" command, so a failure there shows up in them too. Where a command must
// be refused, the file's bytes or its size are compared afterwards, because a right status alone
// would not show that nothing was written.
TEST_F(CfgTest, HelpAndVersion) {
    RunResult r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "tarnwick-cfg 2.10\n");
    r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* command : {"show", "new", "set", "apply", "check", "diff"})
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
    for (const char* command : {"show", "new", "set", "apply", "check", "diff"}) {
        r = run({command, "--help"});
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_NE(r.out.find("Usage:"), std::string::npos) << command;
    }
    r = run({"set", "--help"});
    EXPECT_NE(r.out.find("timerStart[0]"), std::string::npos) << "set lists the settings it takes";
    // The quotes and both blanks belong to the text looked for: help has to print the entry
    // exactly as a user must type it.
    EXPECT_NE(r.out.find("\"8M  3264x2448\""), std::string::npos);
}

TEST_F(CfgTest, UsageErrorsExitTwo) {
    const std::string f = freshFile("menu.cfg");
    // Each row is one whole argument list, and the empty row runs the tool with no arguments. The
    // last row names a provider file that this test never creates: a missing file given to that
    // option counts as a usage error (2), unlike a missing config file, which gives 1.
    const std::vector<std::vector<std::string>> usage = {
        {},
        {"frobnicate", f},
        {"show"},
        {"show", "--colour", f},
        {"set", f},
        {"set", f, "imageSize"},
        {"apply", f},
        {"diff", f},
        {"--mail-providers", path("none.conf"), "show", f},
    };
    // Taken once before the loop, so the comparison at the end covers all the refused commands
    // together.
    const Bytes before = readBytes(f);
    for (const auto& args : usage) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(r.err.empty()) << ::testing::PrintToString(args);
    }
    EXPECT_EQ(readBytes(f), before);
}

// A word that names no command: the nearest commands of its level, or none when nothing is near.
TEST_F(CfgTest, AnUnknownCommandIsRefusedWithTheNearestCommand) {
    const std::string f = freshFile("menu.cfg");
    const Bytes before = readBytes(f);
    // Each pair holds the arguments and the first line of stderr. The rows cover a near miss, a
    // difference in case only, options with their values standing before the command, and a
    // second-level command, whose message names both words. The last two rows expect no
    // suggestion.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"sett", "x"}, "unknown command \"sett\"; did you mean \"set\"?"},
        {{"SHOW", f}, "unknown command \"SHOW\"; did you mean \"show\"?"},
        {{"--wait", "5", "chek", f}, "unknown command \"chek\"; did you mean \"check\"?"},
        {{"--mail-providers=x.conf", "dif", f, f}, "unknown command \"dif\"; did you mean \"diff\"?"},
        {{"providers", "sett", "Gmail"},
         "unknown command \"providers sett\"; did you mean \"providers set\"?"},
        {{"frobnicate", f}, "unknown command \"frobnicate\""},
        {{"menu.cfg"}, "unknown command \"menu.cfg\""},
    };
    for (const auto& [args, message] : cases) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        // The whole of stderr is compared, so a suggestion added to a row that expects none fails
        // here.
        EXPECT_EQ(r.err, message + "\nRun with --help for more information.\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(readBytes(f), before);
    // A known command keeps the parser's own messages.
    EXPECT_EQ(run({"providers", "check", "x"}).err,
              "The following argument was not expected: x\nRun with --help for more information.\n");
    EXPECT_EQ(run({}).err, "A subcommand is required\nRun with --help for more information.\n");
}

TEST_F(CfgTest, AFileThatCannotBeReadExitsOne) {
    // One byte less than a settings image, the longest file that is still too short.
    writeBytes(path("short.cfg"), Bytes(SETTINGS_IMAGE_SIZE - 1, 0));
    // path("") names the test's folder itself, which makes a folder the third kind of unreadable
    // file.
    for (const std::string& f : {path("short.cfg"), path("missing.cfg"), path("")}) {
        // Only the first list spells out its type; the other braced lists take theirs from it.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"show", f}, {"check", f}, {"set", f, "imageSize=0"}}) {
            const RunResult r = run(args);
            EXPECT_EQ(r.status, 1) << ::testing::PrintToString(args);
            EXPECT_NE(r.err.find(f), std::string::npos) << r.err;
        }
    }
    // "set" was among the commands run, so the short file must not have been filled up, nor the
    // missing one created.
    EXPECT_EQ(readBytes(path("short.cfg")).size(), SETTINGS_IMAGE_SIZE - 1);
    EXPECT_FALSE(std::filesystem::exists(path("missing.cfg")));
}

// The cause comes from the load itself, as the system gave it.
TEST_F(CfgTest, AFileThatCannotBeOpenedIsReportedWithItsCause) {
    std::filesystem::create_directory(path("folder.cfg"));
    // A missing file in the system's own words: Linux's, Windows' or Wine's.
    const std::vector<std::string> missing =
        windowsTool()
            ? std::vector<std::string>{"The system cannot find the file specified.", "File not found."}
            : std::vector<std::string>{"No such file or directory"};
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {path("missing.cfg"), missing},
        {path("folder.cfg"), {"Is a directory"}},
    };
    for (const auto& [file, causes] : cases) {
        const RunResult r = run({"show", file});
        EXPECT_EQ(r.status, 1) << file;
        // One of the accepted causes has to make up the entire message, so extra output on stderr
        // fails as well.
        EXPECT_TRUE(std::any_of(causes.begin(), causes.end(), [&](const std::string& cause) {
            return r.err == "tarnwick-cfg: cannot open " + file + ": " + cause + "\n";
        })) << r.err;
    }
}

TEST_F(CfgTest, SecretsAreMaskedUnlessAskedFor) {
    const std::string f = freshFile("menu.cfg");
    // This has to succeed before anything else is checked: if the secrets never reached the file,
    // the search for leaks below would pass without testing anything.
    ASSERT_EQ(run({"set", f, "passwordDigits=8642", "apnMode=Manual", "sendVia=BOTH", "mmsPassword=Mm5ecret",
                   "netPassword=N3tsecret", "smtpType=Other", "smtpPassword=5mtpsecret"})
                  .status,
              0);
    // The last entry is the digit password with blanks between its digits, so that printing it
    // digit by digit counts as a leak too.
    const char* secrets[] = {"8642", "Mm5ecret", "N3tsecret", "5mtpsecret", "8 6 4 2"};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", f}, {"show", "--json", f}}) {
        RunResult r = run(args);
        ASSERT_EQ(r.status, 0);
        for (const char* secret : secrets)
            EXPECT_EQ(r.out.find(secret), std::string::npos) << secret;
        std::vector<std::string> shown = args;
        // Position 1 is just after the command word, which gives "show --show-secrets --json FILE"
        // for the second list.
        shown.insert(shown.begin() + 1, "--show-secrets");
        r = run(shown);
        for (const char* secret : {"8642", "Mm5ecret", "N3tsecret", "5mtpsecret"})
            EXPECT_NE(r.out.find(secret), std::string::npos) << secret;
    }
}

} // namespace

namespace {

// The parser's own messages quote what was typed: by the one rule, never raw, and still a usage error.
TEST_F(CfgTest, TheParsersMessagesEscapeWhatWasTyped) {
    const std::string f = freshFile("menu.cfg");
    // An escape sequence that sets a colour, then U+009B and U+202E in UTF-8: control characters
    // of one, two and three bytes.
    const std::string evil = "\x1b[31m\xc2\x9b\xe2\x80\xae";
    const std::string shown = "\\x1b[31m\\u009b\\u202e";
    const std::vector<std::string> cases[] = {
        {"--mail-providers", path("none" + evil + ".conf"), "show", f},
        {"--wait", evil + "5", "show", f},
        {"show", f, "extra" + evil},
        {"set", f, "videoLength=5", "--plan"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("\xc2\x9b"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("\xe2\x80\xae"), std::string::npos) << r.err;
        // The row ending in "--plan" carries none of the control characters, so there is no
        // escaped form to find in its message; the other checks still apply to it.
        if (args.back() != "--plan") {
            EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
        }
        EXPECT_NE(r.err.find("Run with --help for more information.\n"), std::string::npos) << r.err;
    }
}

} // namespace
