// SPDX-License-Identifier: Apache-2.0
// `apply` with forms that are not a plain copy of `show --json`: meanings without raw values, and forms
// that must be refused.
#include "cfg_fixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Runs the command on a file made fresh for each test. A test edits the JSON that showJson()
// returns and hands it to apply(), then reads the settings file back to see what changed.
class Apply : public CfgTest {
  protected:
    void SetUp() override {
        CfgTest::SetUp();
        file_ = freshFile("menu.cfg");
    }
    // Each call overwrites form.json, so a loop can try many forms against the same settings file.
    RunResult apply(const json& form) {
        writeText(path("form.json"), form.dump());
        return run({"apply", file_, path("form.json")});
    }
    // Secrets are included unless the caller declines, so that a form built from the result
    // carries the real texts.
    json showJson(const std::string& f, bool secrets = true) {
        std::vector<std::string> args{"show", "--json", f};
        if (secrets) args.push_back("--show-secrets");
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out);
    }
    std::string file_;
};

TEST_F(Apply, AMeaningWithoutRawValueChangesTheFieldAsSetDoes) {
    json form = showJson(file_);
    // With the raw value gone, the meaning alone decides. Left in, it would contradict the new
    // text, which is the first refused case further down.
    form["fields"]["imageSize"].erase("raw");
    form["fields"]["imageSize"]["value"] = "1.3M 1280x960";
    // Replaces the whole object, so neither a raw value nor an offset remains. This one meaning
    // sets the country to 12 and the operator to 3 and also brings in the operator's texts, as the
    // internet APN below shows.
    form["fields"]["operatorIndex"] = {{"value", "Germany / Vodafone"}};
    const RunResult r = apply(form);
    ASSERT_EQ(r.status, 0) << r.err;
    const CameraSettings s = image(file_);
    EXPECT_EQ(s.get(fields::imageSize), 3u);
    EXPECT_EQ(s.get(fields::countryIndex), 12);
    EXPECT_EQ(s.get(fields::operatorIndex), 3);
    EXPECT_EQ(s.readText(fields::netApn), u"web.vodafone.de");
}

// A form of meanings alone reproduces what every window shows, whatever order its fields come in.
TEST_F(Apply, MeaningsAloneReproduceWhatTheWindowsShow) {
    const std::string source = freshFile("source.cfg");
    ASSERT_EQ(run({"set", source, "operator=Other", "sendVia=BOTH", "mmsApn=mms.example",
                   "netApn=net.example", "phone[2]=12345", "timer2=07:30-18:00 on", "passwordDigits=0042",
                   "orgName=Acme", "orgNameOff=off", "smtpType=Other", "smtpServer=mail.example",
                   "intervalCode=5 min", "language=Dutch", "shotNumber=2 Photos"})
                  .status,
              0);
    // The target's own time-lapse and operator must give way to the source's.
    ASSERT_EQ(run({"set", file_, "timeLapse=01:00:00", "operator=France/SFR"}).status, 0);
    json form = showJson(source);
    form.erase("carried");
    // (Written back in the alphabetical order of nlohmann::json, not in offset order.)
    for (auto& [name, f] : form["fields"].items())
        f.erase("raw");
    const RunResult r = apply(form);
    ASSERT_EQ(r.status, 0) << r.err;

    json a = showJson(source), b = showJson(file_);
    // A field without a meaning counts as empty on both sides, so the loop needs no special case
    // for it.
    for (auto& [name, f] : a["fields"].items())
        EXPECT_EQ(f.value("value", ""), b["fields"][name].value("value", "")) << name;
}

TEST_F(Apply, RefusedFormsChangeNothing) {
    json shown = showJson(file_);
    // Each refused form starts as a copy of a valid one or as a minimal form, and has a single
    // defect. Here the raw value stays while the meaning names another size.
    json disagreeing = shown;
    disagreeing["fields"]["imageSize"]["value"] = "12M 4032x3024";
    json badRaw = shown;
    badRaw["fields"]["orgName"]["raw"] = "2020";
    json wrongOffset = shown;
    wrongOffset["fields"]["language"]["offset"] = 5;
    json carriedOverField = {{"carried", {{{"offset", 2}, {"hex", "00000000"}}}}};
    // The text beside each form is the place the error message must name.
    const std::pair<json, std::string> cases[] = {
        {disagreeing, "fields.imageSize.value"},
        {badRaw, "fields.orgName.raw"},
        {wrongOffset, "fields.language.offset"},
        {json{{"fields", {{"colour", {{"value", "red"}}}}}}, "fields.colour"},
        {json{{"fields", {{"aux192", {{"value", "4"}}}}}}, "fields.aux192.value"},
        {json{{"fields", {{"timeLapse", {{"value", "00:60:00"}}}}}}, "timeLapse"},
        {json{{"format", "tarnwick-cfg/9"}}, "format"},
        {carriedOverField, "carried"},
        {json::array(), "form"},
    };
    // Read once before the loop. A form that changed the file would therefore also fail the
    // comparisons after it.
    const Bytes before = readBytes(file_);
    for (const auto& [form, where] : cases) {
        const RunResult r = apply(form);
        EXPECT_EQ(r.status, 1) << form.dump();
        // Expects the complete prefix, such as "tarnwick-cfg: fields.language.offset: ", so a
        // message that names only the field and not the member at fault fails.
        EXPECT_NE(r.err.find("tarnwick-cfg: " + where + ": "), std::string::npos) << r.err;
        EXPECT_EQ(readBytes(file_), before) << form.dump();
    }
    // Written as plain text, since dump() could not produce a form that breaks off in the middle.
    writeText(path("broken.json"), "{\"fields\": ");
    const RunResult r = run({"apply", file_, path("broken.json")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is not JSON"), std::string::npos);
    EXPECT_EQ(readBytes(file_), before);
}

} // namespace
