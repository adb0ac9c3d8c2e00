// SPDX-License-Identifier: Apache-2.0
// What tarnwick-cfg prints of text from outside, and what it does with input that says two things at
// once or that it cannot read: no raw control character and no secret in any output, no silent
// fallback, one rule for set and apply, and every form a refusal offers taken when given.
#include "cfg_fixture.h"

#include "cfg/field_elements.h"
#include "cfg/field_view.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <functional>

namespace {

class OutsideText : public CfgTest {
  protected:
    // The first byte that would act on a terminal (a C0 control but line feed and tab, DEL, a C1
    // control in UTF-8), or npos.
    static std::size_t rawControl(const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return i;
            if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                static_cast<unsigned char>(text[i + 1]) <= 0x9F)
                return i;
        }
        return std::string::npos;
    }
    void refusesWhatNeedsIt(const std::function<void()>& make, const std::string& reason);
};

TEST_F(OutsideText, NothingPrintedHoldsARawControlCharacter) {
    const std::string hostile = "\x1b]0;x\x07\x1b[2J\x7f\xc2\x9b"
                                "31m\xe2\x80\xae";
    // A file name, the texts of a config file, a line of the accounts file, a volume's label and folder.
    const std::string named = freshFile("name" + hostile + ".cfg");
    CameraSettings s = image(named);
    const std::string bytes = "\x1b[2J\x7f\x9b\x07";
    std::copy(bytes.begin(), bytes.end(),
              s.bytes().begin() + static_cast<std::ptrdiff_t>(findElement("orgName")->offset));
    std::copy(bytes.begin(), bytes.end(),
              s.bytes().begin() + static_cast<std::ptrdiff_t>(findElement("mmsApn")->offset));
    writeImage(path("texts.cfg"), s);
    std::filesystem::create_directories(userFolder());
    writeText(userFile(), "[Gmail" + hostile + "]\naccount" + hostile + " = x\n");
    std::filesystem::create_directories(path("sys/sdb/sdb1"));
    writeText(path("sys/sdb/removable"), "1\n");
    const std::string mountPoint = path("media/CAM" + hostile);
    std::filesystem::create_directories(mountPoint);
    writeText(path("mounts"), "/dev/sdb1 " + mountPoint + " vfat" + " rw 0 0\n");
    const std::vector<std::string> cards = {"cards",     "--mount-table", path("mounts"), "--sys-block",
                                            path("sys"), "--by-label",    path("none")};
    std::vector<std::string> cardsJson = cards;
    cardsJson.push_back("--json");

    const std::vector<std::vector<std::string>> commands = {
        {"check", named},
        {"show", path("missing" + hostile + ".cfg")},
        {"set", named, "orgName=" + hostile},
        {"set", named, "videoLength=1" + hostile},
        {"set", named, "orgName" + hostile + "=x"},
        {"show", path("texts.cfg")},
        {"show", "--json", path("texts.cfg")},
        {"diff", named, path("texts.cfg")},
        {"check", path("texts.cfg")},
        {"providers"},
        {"providers", "check"},
        {"set", named, "smtpType=Gmail"},
        cards,
        cardsJson,
    };
    for (const auto& args : commands) {
        const RunResult r = run(args);
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_FALSE(r.out.empty() && r.err.empty()) << "something was said";
        EXPECT_EQ(rawControl(r.out), std::string::npos) << r.out;
        EXPECT_EQ(rawControl(r.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("\xe2\x80\xae"), std::string::npos) << "no turn of direction";
        EXPECT_EQ(r.err.find("\xe2\x80\xae"), std::string::npos);
    }
}

// No part of a form or value that may hold a password is printed when it is refused.
TEST_F(OutsideText, ARefusedFormOrPasswordShowsNoPartOfTheSecret) {
    const std::string f = freshFile("menu.cfg");
    ASSERT_EQ(run({"set", f, "smtpType=Other", "apnMode=Manual", "sendVia=BOTH"}).status, 0);
    const Bytes before = readBytes(f);
    const std::string secret = "S3cr3tPw";
    const std::string forms[] = {
        "{\"fields\":{\"smtpPassword\":{\"value\":\"" + secret + "\"}}, oops}",
        "[{\"smtpPassword\":\"" + secret + "\"}]",
        "{\"fields\":[\"" + secret + "\"]}",
        "{\"fields\":{\"smtpPassword\":[\"" + secret + "\"]}}",
        "{\"fields\":{\"smtpPassword\":{\"value\":\"" + secret + "\"},\"smtpPassword\":{\"value\":\"x\"}}}",
        "{\"fields\":{\"smtpPassword\":{\"value\":\"" + secret + "\\t\"}}}",
        "{\"fields\":{\"netPassword\":{\"value\":\"" + secret + " \"}}}",
        "{\"carried\":[{\"offset\":0,\"hex\":\"00\",\"note\":\"" + secret + "\"}]}",
        "{\"fields\":{\"imageSize\":{\"value\":{\"pw\":\"" + secret + "\"}}}}",
    };
    for (const std::string& form : forms) {
        writeText(path("form.json"), form);
        const RunResult r = run({"apply", f, path("form.json")});
        EXPECT_EQ(r.status, 1) << form;
        EXPECT_EQ(r.err.find(secret.substr(0, 4)), std::string::npos) << r.err;
    }
    for (const std::string& value : {secret + "\t", secret + "\xc3\xa9", secret + "\x01"}) {
        for (const char* name : {"smtpPassword", "mmsPassword", "netPassword"}) {
            const RunResult r = run({"set", f, std::string(name) + "=" + value});
            EXPECT_EQ(r.status, 1) << name;
            EXPECT_EQ(r.err.find(secret.substr(0, 4)), std::string::npos) << r.err;
            for (const char* named : {"U+0009", "U+00E9", "U+0001", "character 9"})
                EXPECT_EQ(r.err.find(named), std::string::npos)
                    << "the offending character is not named: " << r.err;
        }
    }
    EXPECT_EQ(readBytes(f), before);
}

// An accounts file that cannot be used refuses what needs it, with the reason, instead of storing an
// empty account and password; the user's file is not started afresh either.
void OutsideText::refusesWhatNeedsIt(const std::function<void()>& make, const std::string& reason) {
    const std::string f = freshFile("menu.cfg");
    const Bytes before = readBytes(f);
    std::filesystem::create_directories(userFolder());
    make();
    RunResult r = run({"set", f, "smtpType=Gmail"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(f), before);
    r = run({"providers", "check"});
    EXPECT_EQ(r.status, 1);
    writeText(path("pw"), "pw\n");
    r = run({"providers", "set", "Aol", "--account", "a@b.c"}, path("pw"));
    EXPECT_EQ(r.status, 1) << "the user's file is not started afresh";
    EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
}

TEST_F(OutsideText, AnAccountsFileThatIsAFolderRefusesWhatNeedsIt) {
    refusesWhatNeedsIt([&] { std::filesystem::create_directories(userFile()); }, "Is a directory");
}

TEST_F(OutsideText, AnAccountsFileTooLongRefusesWhatNeedsIt) {
    refusesWhatNeedsIt(
        [&] { writeText(userFile(), "[Gmail]\naccount = a@b.c\n" + std::string(70 * 1024, '#') + "\n"); },
        "larger than 65536 bytes");
}

TEST_F(OutsideText, AnAccountsFileThatIsAFifoRefusesWhatNeedsIt) {
    refusesWhatNeedsIt([&] { ASSERT_EQ(mkfifo(userFile().c_str(), 0600), 0); }, "Not a regular file");
}

// The accounts folder and file are the user's alone, whatever the umask, also after a refused write.
TEST_F(OutsideText, TheAccountsFolderIsUsableWhateverTheUmask) {
    writeText(path("empty"), "\n");
    RunResult r = shell("umask 0777; \"$TOOL\" providers set Gmail --account g@example.com <empty");
    EXPECT_EQ(r.status, 1) << "an empty password is refused";
    writeText(path("pw"), "pw-1\n");
    r = shell("umask 0777; \"$TOOL\" providers set Gmail --account g@example.com <pw");
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(stat(userFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(stat(userFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    r = run({"providers"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("g@example.com  password set"), std::string::npos) << r.out;
    EXPECT_EQ(listing("config/tarnwick"), std::vector<std::string>{"mail-providers.conf"});
}

// A member given twice says two things: the form is refused, naming it, wherever it stands.
TEST_F(OutsideText, AMemberGivenTwiceIsRefused) {
    const std::string f = freshFile("menu.cfg");
    const Bytes before = readBytes(f);
    const std::pair<std::string, std::string> forms[] = {
        {"{\"format\":\"tarnwick-cfg/1\",\"format\":\"tarnwick-cfg/1\"}", "format"},
        {"{\"fields\":{\"videoLength\":{\"value\":\"5\"},\"videoLength\":{\"value\":\"6\"}}}",
         "fields.videoLength"},
        {"{\"fields\":{\"videoLength\":{\"raw\":5,\"raw\":5}}}", "fields.videoLength.raw"},
        {"{\"carried\":[{\"offset\":0,\"hex\":\"00\",\"hex\":\"00\"}]}", "carried[]"},
    };
    for (const auto& [form, place] : forms) {
        writeText(path("form.json"), form);
        const RunResult r = run({"apply", f, path("form.json")});
        EXPECT_EQ(r.status, 1) << form;
        EXPECT_NE(r.err.find(place + ": (value not shown) refused: given twice"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(f), before);
}

// set and apply follow one rule: what one refuses as a contradiction the other refuses too, and what
// one takes the other takes, with the same result.
TEST_F(OutsideText, SetAndApplyRefuseTheSameContradictions) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> given; // in set's order
        bool contradiction;
        std::string named; // the member refused
    };
    const Case cases[] = {
        {{{"passwordDigits", "1234"}, {"passwordOff", "off"}}, true, "passwordDigits"},
        {{{"serialDigits", "0042"}, {"serialNoOff", "off"}}, true, "serialDigits"},
        {{{"operatorIndex", "Germany / Vodafone"}, {"apnMode", "Manual"}}, true, "operatorIndex"},
        {{{"orgName", "Acme"}, {"orgNameOff", "off"}}, false, ""},
        {{{"orgNameOff", "off"}, {"orgName", "Acme"}}, false, ""},
        {{{"passwordOff", "on"}, {"passwordDigits", "1234"}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.given));
        const std::string bySet = freshFile("set.cfg"), byApply = freshFile("apply.cfg");
        const Bytes before = readBytes(bySet);
        std::vector<std::string> args = {"set", bySet};
        nlohmann::json form;
        for (const auto& [name, value] : c.given) {
            args.push_back(name + "=" + value);
            form["fields"][name]["value"] = value;
        }
        writeText(path("form.json"), form.dump());
        const RunResult set = run(args), apply = run({"apply", byApply, path("form.json")});
        EXPECT_EQ(set.status, c.contradiction ? 1 : 0) << set.err;
        EXPECT_EQ(apply.status, c.contradiction ? 1 : 0) << apply.err;
        if (c.contradiction) {
            EXPECT_NE(set.err.find(c.named + ": "), std::string::npos) << set.err;
            EXPECT_NE(set.err.find("contradicts"), std::string::npos) << set.err;
            EXPECT_EQ(readBytes(bySet), before);
        } else {
            EXPECT_EQ(readBytes(bySet), readBytes(byApply));
        }
        std::filesystem::remove(bySet);
        std::filesystem::remove(byApply);
    }
    // One setting given twice with two values says two things as well.
    const std::string f = freshFile("twice.cfg");
    const RunResult r = run({"set", f, "videoLength=5", "videoLength=6"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("videoLength: \"5\" refused: contradicts videoLength=\"6\""), std::string::npos)
        << r.err;
}

// A refusal that names the form that would be stored offers it only when that form, given, is taken.
TEST_F(OutsideText, AFormARefusalOffersIsTakenWhenGiven) {
    const std::string f = freshFile("menu.cfg");
    ASSERT_EQ(run({"set", f, "apnMode=Manual", "sendVia=BOTH"}).status, 0)
        << run({"set", f, "apnMode=Manual"}).err;
    const std::string offered = "would store it as \"";
    const std::pair<std::string, std::string> refused[] = {
        {"intervalCode", "90 sec"},
        {"intervalCode", "60 sec"},
        {"intervalCode", "125 sec"},
        {"orgName", "Acme  "},
        {"orgName", "\xef\xbe\x91 "},
        {"mailbox[0]", "a@b.c, d@e.f"},
        {"mmsUrl", "http://mms.example/x"},
        {"mmsUrl", "http:///x"},
        {"mmsUrl", "//http://http://mms.example"},
        {"mmsProxyIp", "10.0.0.1:8080"},
        {"mmsApn", "my apn"},
    };
    for (const auto& [name, value] : refused) {
        SCOPED_TRACE(name + "=" + value);
        RunResult r = run({"set", f, name + "=" + value});
        ASSERT_EQ(r.status, 1);
        const std::size_t at = r.err.find(offered);
        ASSERT_NE(at, std::string::npos) << r.err;
        const std::size_t from = at + offered.size();
        const std::string form = r.err.substr(from, r.err.find('"', from) - from);
        r = run({"set", f, name + "=" + form});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(meaningOf(image(f), *findElement(name)), form);
    }
    // "0 min" is stored as code 60, shown "60 sec", which given is stored as 1 min: nothing is offered.
    const RunResult r = run({"set", f, "intervalCode=0 min"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("give that"), std::string::npos) << r.err;
}

// The interval's messages state the range the encoding enforces.
TEST_F(OutsideText, TheIntervalTakesTheRangeItStates) {
    const std::string f = freshFile("menu.cfg");
    for (const char* taken : {"0 sec", "59 sec", "1 min", "60 min"}) {
        const RunResult r = run({"set", f, std::string("intervalCode=") + taken});
        EXPECT_EQ(r.status, 0) << taken << r.err;
        EXPECT_EQ(meaningOf(image(f), *findElement("intervalCode")), taken);
    }
    for (const char* refused : {"61 min", "3660 sec", "0 min"}) {
        const RunResult r = run({"set", f, std::string("intervalCode=") + refused});
        EXPECT_EQ(r.status, 1) << refused;
        EXPECT_NE(r.err.find("0 to 59 sec, or 1 to 60 min)"), std::string::npos) << r.err;
    }
}

} // namespace
