// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg in the user's language: its help and messages are translated, while what scripts read
// and write stays the same in every language (the setting names and values, the JSON form, the exit
// statuses, the saved bytes).
#include "cfg_fixture.h"

#include "language/translation.h"

#include <cstdlib>
#include <string>

namespace {

// Runs the same commands under different values of TARNWICK_LANGUAGE and compares exit statuses,
// messages, JSON output and saved bytes. A test calls speak before the run it should affect, and
// that choice holds for later runs until the next call. TearDown sets the variable to C again, so
// a language chosen in one test does not carry over into the next.
class CfgLanguages : public CfgTest {
  protected:
    void TearDown() override { ::setenv("TARNWICK_LANGUAGE", "C", 1); }
    void speak(const std::string& code) { ::setenv("TARNWICK_LANGUAGE", code.c_str(), 1); }
};

TEST_F(CfgLanguages, RefusalsAndHelpAreInTheLanguageAndNameTheSettingsAsScriptsDo) {
    speak("C");
    ASSERT_EQ(run({"new", path("menu.cfg")}).status, 0);
    const RunResult sources = run({"set", path("menu.cfg"), "videoLength=abc"});
    speak("fr");
    const RunResult french = run({"set", path("menu.cfg"), "videoLength=abc"});
    EXPECT_EQ(french.status, sources.status);
    EXPECT_EQ(sources.err,
              "tarnwick-cfg: videoLength: \"abc\" refused: not a number of seconds (digits only, at "
              "most 4294967295)\n");
    EXPECT_EQ(french.err, "tarnwick-cfg: videoLength : \"abc\" refusé : pas un nombre de secondes (chiffres "
                          "seulement, au plus 4294967295)\n");

    // French is still in force here, so the translated sentence has to stand beside NAME=VALUE and
    // --plan, which stay as typed on the command line.
    const RunResult help = run({"set", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Modifier des réglages par leur sens"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("NAME=VALUE"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--plan"), std::string::npos) << help.out;
}

TEST_F(CfgLanguages, TheSameCommandsSaveTheSameBytesAndShowTheSameJsonInEveryLanguage) {
    const std::vector<std::string> settings{"captureMode=Video", "language=Japenese", "recordAudio=Off",
                                            "intervalCode=5 min", "pirSensitivity=Low"};
    // Each language writes its own file, named after its code, so no run starts from another's
    // result. The checks inside are EXPECT because a fatal ASSERT cannot be used in a function
    // that returns a value.
    auto saveAndShow = [&](const std::string& code) {
        speak(code);
        const std::string file = path(code + ".cfg");
        EXPECT_EQ(run({"new", file}).status, 0) << code;
        std::vector<std::string> args{"set", file};
        args.insert(args.end(), settings.begin(), settings.end());
        const RunResult set = run(args);
        EXPECT_EQ(set.status, 0) << code << ": " << set.err;
        const RunResult shown = run({"show", "--json", file});
        EXPECT_EQ(shown.status, 0) << code;
        return std::pair{readBytes(file), shown.out};
    };
    const auto [bytes, json] = saveAndShow("C");
    // Without this size check, runs that all failed to write a file in the same way could still
    // compare equal.
    ASSERT_EQ(bytes.size(), 1660u);
    for (std::string_view code : catalogueLanguages()) {
        const auto [translatedBytes, translatedJson] = saveAndShow(std::string(code));
        EXPECT_EQ(translatedBytes, bytes) << code;
        EXPECT_EQ(translatedJson, json) << code;
    }
}

} // namespace
