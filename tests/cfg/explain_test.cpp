// SPDX-License-Identifier: Apache-2.0
// `explain` tells what the camera will do with a file, as text and as JSON; `check` adds the same
// warnings to its range errors and tells warnings from errors by its exit status.
#include "cfg_fixture.h"

#include <nlohmann/json.hpp>

namespace {

// A file as a user makes it with set: e-mail through Gmail (no sender account among the test's), a
// timer, a longer interval, two recipients, an operator.
std::vector<std::string> madeWithSet(const std::string& f) {
    return {"set",
            f,
            "operator=Germany / Vodafone",
            "timer2=06:15-21:40 on",
            "intervalCode=5 min",
            "netStatus=Original Image",
            "smtpType=Gmail",
            "mailbox[0]=ann@example.org",
            "mailbox[1]=bob@example.org"};
}

TEST_F(CfgTest, ExplainTellsTheFactsAndWhatWillNotWork) {
    const std::string f = freshFile("menu.cfg");
    ASSERT_EQ(run(madeWithSet(f)).status, 0);
    const RunResult r = run({"explain", f});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* fact : {"Timer 2: it works from 06:15 to 21:40.", "waits 5 minutes",
                             "the preset of Germany / Vodafone (Auto)", "to ann@example.org, bob@example.org",
                             "by e-mail through Gmail", "from no sender account",
                             "\n\nWhat will not work:\n- E-mail through Gmail has no sender account"})
        EXPECT_NE(r.out.find(fact), std::string::npos) << fact << "\n" << r.out;

    const RunResult j = run({"explain", "--json", f});
    ASSERT_EQ(j.status, 0) << j.err;
    const auto form = nlohmann::json::parse(j.out);
    ASSERT_TRUE(form["facts"].is_array());
    bool timers = false;
    for (const auto& fact : form["facts"])
        timers = timers || (fact["topic"] == "timers" &&
                            fact["text"].get<std::string>().find("06:15 to 21:40") != std::string::npos);
    EXPECT_TRUE(timers) << j.out;
    ASSERT_EQ(form["warnings"].size(), 1u) << j.out;
    EXPECT_EQ(form["warnings"][0]["code"], "noSender");
    EXPECT_EQ(form["warnings"][0]["outOfRange"], false);
}

TEST_F(CfgTest, CheckTellsWarningsFromErrorsByItsExitStatus) {
    const std::string f = freshFile("menu.cfg");
    RunResult r = run({"check", f});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;

    // In range, but the camera cannot send: warnings alone, exit 3.
    ASSERT_EQ(run({"set", f, "netStatus=Original Image", "smtpType=Gmail"}).status, 0);
    r = run({"check", f});
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_NE(r.out.find("menu.cfg: warning: E-mail through Gmail has no sender account"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("menu.cfg: warning: E-mail sending is on but no recipient"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("every value in range"), std::string::npos);

    // A value out of range as well: an error, exit 1, said once as check's own and not again as a warning.
    CameraSettings s = image(f);
    s.set(fields::imageSize, 9);
    writeImage(f, s);
    r = run({"check", f});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(": imageSize (offset 4): "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("imageSize holds 9"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("warning: E-mail through Gmail"), std::string::npos) << r.out;
}

TEST_F(CfgTest, SetHelpTellsWhatEachSettingDoesOnTheCamera) {
    const std::string help = run({"set", "--help"}).out;
    for (const char* line :
         {"  videoLength      seconds, e.g. 60\n                   How long each video lasts", "  mailbox[1]",
          "An e-mail address that receives the camera's pictures.", "  timer1..timer3   ",
          "Three daily work periods"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
    // Filled to the help's width.
    std::size_t at = 0;
    for (std::size_t next = help.find('\n'); next != std::string::npos;
         at = next + 1, next = help.find('\n', at))
        if (help.compare(at, 19, std::string(19, ' ')) == 0) {
            EXPECT_LE(next - at, 100u) << help.substr(at, next - at);
        }
}

} // namespace
