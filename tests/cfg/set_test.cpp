// SPDX-License-Identifier: Apache-2.0
// `set`: each change as its window makes it, checked and cleaned up as that window does.
#include "cfg_fixture.h"

#include "cfg/field_view.h"
#include "cfg/fresh_image.h"
#include "presets/carrier_catalogue.h"
#include "rules/mms_commit_rules.h"
#include "rules/mms_lists.h"

namespace {

class Set : public CfgTest {
  protected:
    void SetUp() override {
        CfgTest::SetUp();
        file_ = freshFile("menu.cfg");
    }
    // Sets and returns the image; the command must succeed.
    CameraSettings set(const std::vector<std::string>& assignments) {
        std::vector<std::string> args{"set", file_};
        args.insert(args.end(), assignments.begin(), assignments.end());
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return image(file_);
    }
    RunResult refusedSet(const std::vector<std::string>& assignments) {
        std::vector<std::string> args{"set", file_};
        args.insert(args.end(), assignments.begin(), assignments.end());
        const Bytes before = readBytes(file_);
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(readBytes(file_), before) << "a refused set leaves the file as it was";
        return r;
    }
    std::string file_;
};

// A typed interval that the main window's encoding keeps is stored so; one it would change ("60 sec" to
// "1 min") is refused with the form it would store (bad_input_test.cpp).
TEST_F(Set, IntervalIsEncodedAsTheMainWindowEncodesIt) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0 sec", 0}, {"59 sec", 59}, {"1 min", 61}, {"2min", 62}, {"60 min", 120},
    };
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(set({std::string("intervalCode=") + typed}).get(fields::intervalCode), code) << typed;
}

TEST_F(Set, ListsTakeTheirEntryTextLooselyOrAPosition) {
    EXPECT_EQ(set({"imageSize=8M  3264x2448"}).get(fields::imageSize), 1u);
    EXPECT_EQ(set({"imageSize=1.3m 1280X960"}).get(fields::imageSize), 3u);
    EXPECT_EQ(set({"language=Japenese"}).get(fields::language), 8u);
    EXPECT_EQ(set({"pirSensitivity=2"}).get(fields::pirSensitivity), 2u);
    EXPECT_EQ(set({"netStatus=VGA Video"}).get(fields::netStatus), 1u);
    EXPECT_NE(refusedSet({"language=Japanese"}).err.find("language: \"Japanese\" refused"),
              std::string::npos);
    EXPECT_EQ(refusedSet({"pirSensitivity=3"}).status, 1);
}

TEST_F(Set, ShotNumberIsStoredTwice) {
    const CameraSettings s = set({"shotNumber=3 Photos"});
    EXPECT_EQ(s.get(fields::shotNumber), 2u);
    EXPECT_EQ(s.get(fields::shotNumberMirror), 2u);
    EXPECT_NE(refusedSet({"shotNumberMirror=1"}).err.find("shotNumber"), std::string::npos);
}

TEST_F(Set, ASwitchValueTurnsItOnAndOffClearsIt) {
    CameraSettings s =
        set({"passwordDigits=1234", "serialDigits=12", "timeLapse=23:59:59", "orgName=  Acme"});
    EXPECT_EQ(s.get(fields::passwordOff), 0u);
    EXPECT_EQ(s.get(fields::serialNoOff), 0u);
    EXPECT_EQ(s.get(fields::timeLapseOff), 0u);
    EXPECT_EQ(s.get(fields::orgNameOff), 0u);
    const std::uint8_t pw[] = {1, 2, 3, 4}, serial[] = {0, 0, 1, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.get(fields::passwordDigits, i), pw[i]);
        EXPECT_EQ(s.get(fields::serialDigits, i), serial[i]);
    }
    EXPECT_EQ(s.get(fields::timeLapse), 23u << 16 | 59u << 8 | 59u);
    EXPECT_EQ(s.readText(fields::orgName), u"  Acme");
    EXPECT_EQ(s.field(fields::orgName)[6], 0) << "written as the dialog writes it: zero-filled";

    s = set({"passwordOff=off", "serialNoOff=off", "timeLapseOff=off", "orgNameOff=off"});
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.get(fields::passwordDigits, i), 0);
        EXPECT_EQ(s.get(fields::serialDigits, i), 0);
    }
    EXPECT_EQ(s.get(fields::timeLapse), 0u);
    EXPECT_EQ(s.readText(fields::orgName), u"  Acme") << "the name is kept when its switch is off";
    EXPECT_EQ(s.get(fields::orgNameOff), 1u);

    // On again without a value: the dialog would open on the stored one and refuse it.
    EXPECT_NE(refusedSet({"timeLapseOff=on"}).err.find("Invalid time-lapse!"), std::string::npos);
    EXPECT_EQ(set({"orgNameOff=on"}).get(fields::orgNameOff), 0u);
}

// A switch given both on and off says two things, as any setting given twice with two values: refused,
// naming the first with the last, whatever else the command gives.
TEST_F(Set, ASwitchGivenOnAndOffIsRefused) {
    struct Case {
        std::vector<std::string> given;
        std::string refusal;
    };
    const Case cases[] = {
        {{"passwordOff=on", "passwordOff=off"},
         "passwordOff: \"on\" refused: contradicts passwordOff=\"off\", which changes passwordOff"},
        {{"timeLapseOff=on", "timeLapseOff=off"},
         "timeLapseOff: \"on\" refused: contradicts timeLapseOff=\"off\", which changes timeLapseOff"},
        {{"orgNameOff=on", "orgName=Acme", "orgNameOff=off"},
         "orgNameOff: \"on\" refused: contradicts orgNameOff=\"off\", which changes orgNameOff"},
        {{"serialNoOff=off", "serialNoOff=on", "serialNoOff=off", "videoLength=5"},
         "serialNoOff: \"on\" refused: contradicts serialNoOff=\"off\", which changes serialNoOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.given));
        const RunResult r = refusedSet(c.given);
        EXPECT_NE(r.err.find(c.refusal), std::string::npos) << r.err;
    }
}

// A meaning is read from the bytes meaningBytes names and from no other: set works a given meaning out
// again only when one of those changes. Every other byte of the image, changed, leaves it as it was, in
// a mode that shows the presets and in one that does not.
TEST(MeaningBytes, NoOtherByteChangesAMeaning) {
    for (const int mode : {APN_MODE_AUTO, APN_MODE_MANUAL}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        CameraSettings base = freshImage();
        base.set(fields::apnMode, selectionByte(mode));
        std::vector<std::string> meanings;
        for (const FieldElement& e : fieldElements())
            meanings.push_back(meaningOf(base, e));
        for (std::size_t at = 0; at < SETTINGS_IMAGE_SIZE; ++at)
            for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0xFF}}) {
                CameraSettings changed = base;
                changed.bytes()[at] ^= flip;
                for (std::size_t i = 0; i < fieldElements().size(); ++i) {
                    const FieldElement& e = fieldElements()[i];
                    const std::vector<ByteRange> read = meaningBytes(e);
                    if (std::any_of(read.begin(), read.end(),
                                    [&](const ByteRange& r) { return at >= r.offset && at < r.end(); }))
                        continue;
                    EXPECT_EQ(meaningOf(changed, e), meanings[i]) << e.name << ", byte " << at;
                }
            }
    }
}

// The dialogs' checks are made on the settings as they stand after all changes of one command.
TEST_F(Set, ASwitchMayComeBeforeItsValue) {
    const CameraSettings s = set({"passwordOff=on", "passwordDigits=4321"});
    EXPECT_EQ(s.get(fields::passwordOff), 0u);
    EXPECT_EQ(s.get(fields::passwordDigits, 0), 4);
}

TEST_F(Set, TimersAreCheckedAsTheTimerDialogChecksThem) {
    CameraSettings s = set({"timer1=22:00-06:00 on", "timer3=07:30-18:00"});
    EXPECT_EQ(s.get(fields::timerOff, 0), 0u);
    EXPECT_EQ(s.get(fields::timerStart, 0), 22u << 8);
    EXPECT_EQ(s.get(fields::timerStop, 0), 6u << 8);
    EXPECT_EQ(s.get(fields::timerOff, 2), 1u) << "times alone leave the timer as it was";
    EXPECT_EQ(s.get(fields::timerStart, 2), 7u << 8 | 30u);

    s = set({"timer1=off"});
    EXPECT_EQ(s.get(fields::timerOff, 0), 1u);
    EXPECT_EQ(s.get(fields::timerStart, 0), 22u << 8) << "a timer turned off keeps its times";

    // A stored time with bits 16-31 set is written back without them once its timer is stored.
    s.set(fields::timerStart, 1, 0xABCD0000u | 8u << 8);
    s.set(fields::timerStop, 1, 9u << 8);
    writeImage(file_, s);
    s = set({"timerOff[1]=on"});
    EXPECT_EQ(s.get(fields::timerStart, 1), 8u << 8);

    EXPECT_NE(refusedSet({"timerStart[2]=18:00"}).err.find("Invalid timer!"), std::string::npos);
    EXPECT_NE(refusedSet({"timerStop[0]=23:60"}).err.find("Illegal time!"), std::string::npos);
}

// Times given to a timer that stays off are stored, and said: whoever gives them most likely means the
// timer to run. Saying on or off, here or in the same command, is answer enough.
TEST_F(Set, TimesForATimerThatStaysOffAreSaid) {
    struct Case {
        std::vector<std::string> assignments;
        bool said;
    };
    const Case cases[] = {
        {{"timer1=06:00-20:00"}, true},
        {{"timerStart[0]=06:00", "timerStop[0]=20:00"}, true},
        {{"timer1=06:00-20:00 on"}, false},
        {{"timer1=06:00-20:00 off"}, false},
        {{"timerOff[0]=off", "timer1=06:00-20:00"}, false},
        {{"timerOff[0]=on", "timerStart[0]=06:00"}, false},
        {{"timer2=off"}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        file_ = freshFile("timer" + std::to_string(++n) + ".cfg");
        std::vector<std::string> args{"set", file_};
        args.insert(args.end(), c.assignments.begin(), c.assignments.end());
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        const bool said = r.err.find("the times are stored, but the timer stays off") != std::string::npos;
        EXPECT_EQ(said, c.said) << c.assignments.front() << ": " << r.err;
    }
    const RunResult r = run({"set", file_, "timer3=07:30-18:00"});
    EXPECT_NE(r.err.find("timer3: the times are stored, but the timer stays off (\"timer3=07:30-18:00 on\" "
                         "switches it on)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(image(file_).get(fields::timerStart, 2), 7u << 8 | 30u);
}

// The operator preset as the 4G setup's OK stores it: the nine texts cleaned up, the choice recorded.
TEST_F(Set, AnOperatorPresetIsStoredAsTheSetupStoresIt) {
    // A preset with a space somewhere shows the clean-up; any row does for the rest.
    int country = 12, op = 3;
    for (std::size_t c = 0; c < carrierCatalogue().countries.size(); ++c)
        for (std::size_t o = 0; o < carrierCatalogue().countries[c].operators.size(); ++o)
            for (std::size_t k = 1; k < OPERATOR_COLUMN_COUNT; ++k)
                if (carrierCatalogue().countries[c].operators[o].columns()[k].find(u' ') !=
                    std::u16string_view::npos) {
                    country = static_cast<int>(c);
                    op = static_cast<int>(o);
                }
    // From Manual mode: the operator sets Auto. (Both in one command contradict each other.)
    set({"apnMode=Manual"});
    CameraSettings s = set({"operator=" + std::to_string(country) + "/" + std::to_string(op)});
    const OperatorPreset& p = *operatorPreset(country, op);
    MmsTexts expected;
    expected.mmsApn = p.mmsApn;
    expected.mmsAccount = p.mmsAccount;
    expected.mmsPassword = p.mmsPassword;
    expected.netApn = p.netApn;
    expected.netAccount = p.netAccount;
    expected.netPassword = p.netPassword;
    expected.mmsUrl = p.mmsUrl;
    expected.mmsProxyIp = p.mmsProxyIp;
    expected.mmsProxyPort = p.mmsProxyPort;
    normaliseMmsTexts(expected);
    const MmsTexts stored = readMmsTexts(s);
    EXPECT_EQ(stored.mmsApn, expected.mmsApn);
    EXPECT_EQ(stored.mmsAccount, expected.mmsAccount);
    EXPECT_EQ(stored.mmsPassword, expected.mmsPassword);
    EXPECT_EQ(stored.netApn, expected.netApn);
    EXPECT_EQ(stored.netAccount, expected.netAccount);
    EXPECT_EQ(stored.netPassword, expected.netPassword);
    EXPECT_EQ(stored.mmsUrl, expected.mmsUrl);
    EXPECT_EQ(stored.mmsProxyIp, expected.mmsProxyIp);
    EXPECT_EQ(stored.mmsProxyPort, expected.mmsProxyPort);
    EXPECT_EQ(s.get(fields::apnMode), APN_MODE_AUTO);
    EXPECT_EQ(s.get(fields::countryIndex), country);
    EXPECT_EQ(s.get(fields::operatorIndex), op);

    s = set({"operator=Germany / Vodafone"});
    EXPECT_EQ(s.get(fields::countryIndex), 12);
    EXPECT_EQ(s.get(fields::operatorIndex), 3);
    s = set({"countryIndex=United Kingdom"});
    EXPECT_EQ(s.get(fields::countryIndex), 31);
    EXPECT_EQ(s.get(fields::operatorIndex), 0) << "a country selects its first operator";

    // Manual from Auto stores the emptied boxes; the choice stays for the next Auto.
    s = set({"operator=Other"});
    EXPECT_EQ(s.get(fields::apnMode), APN_MODE_MANUAL);
    EXPECT_EQ(s.readText(fields::mmsApn), u"");
    EXPECT_EQ(s.readText(fields::netApn), u"");
    EXPECT_EQ(s.get(fields::countryIndex), 31);
}

TEST_F(Set, NetworkTextsAreCleanedUpWhereTheSetupLetsThemBeTyped) {
    EXPECT_NE(refusedSet({"mmsUrl=x"}).err.find("Auto mode"), std::string::npos);
    // What the setup's clean-up would change is refused with the form it would store.
    EXPECT_NE(refusedSet({"apnMode=Manual", "sendVia=BOTH", "mmsUrl=//http://mms.example/ a"})
                  .err.find("would store it as \"mms.example/a\""),
              std::string::npos);
    EXPECT_NE(refusedSet({"apnMode=Manual", "sendVia=BOTH", "mmsProxyIp=10.0.0.1:8080"})
                  .err.find("would store it as \"10.0.0.18080\""),
              std::string::npos);
    EXPECT_NE(refusedSet({"apnMode=Manual", "sendVia=BOTH", "mailbox[1]=a@b.c; d@e.f,"})
                  .err.find("would store it as \"a@b.cd@e.f\""),
              std::string::npos);
    EXPECT_NE(refusedSet({"apnMode=Manual", "sendVia=BOTH", "phone[0]=+49 170 1"})
                  .err.find("would store it as \"+491701\""),
              std::string::npos);
    CameraSettings s = set({"apnMode=Manual", "sendVia=BOTH", "mmsUrl=mms.example/a", "mmsProxyIp=10.0.0.1",
                            "mailbox[1]=a@b.cd@e.f", "phone[0]=+491701"});
    EXPECT_EQ(s.readText(fields::mmsUrl), u"mms.example/a");
    EXPECT_EQ(s.readText(fields::mmsProxyIp), u"10.0.0.1");
    EXPECT_EQ(s.readText(fields::mailbox, 1), u"a@b.cd@e.f");
    EXPECT_EQ(s.readText(fields::phone, 0), u"+491701");

    s = set({"sendVia=SMTP"});
    EXPECT_EQ(s.readText(fields::phone, 0), u"") << "the setup stores the phones of SMTP empty";
    EXPECT_EQ(s.readText(fields::mailbox, 1), u"a@b.cd@e.f");
    EXPECT_NE(refusedSet({"phone[1]=1"}).err.find("SMTP"), std::string::npos);
    EXPECT_NE(refusedSet({"mmsApn=x"}).err.find("SMTP"), std::string::npos);
    EXPECT_EQ(set({"netApn=internet"}).readText(fields::netApn), u"internet");
    EXPECT_NE(refusedSet({"netApn=" + std::string(33, 'a')}).err.find("more than 32"), std::string::npos);
}

TEST_F(Set, AutoNeedsAStoredOperator) {
    CameraSettings s = image(file_);
    s.set(fields::apnMode, APN_MODE_MANUAL);
    s.set(fields::countryIndex, 40);
    writeImage(file_, s);
    EXPECT_NE(refusedSet({"apnMode=Auto"}).err.find("operator"), std::string::npos);
    EXPECT_EQ(set({"operator=France/SFR"}).get(fields::apnMode), APN_MODE_AUTO);
}

TEST_F(Set, AMailProviderRowIsApplied) {
    const std::string presets = path("mail-providers.conf");
    // A password with a space is refused by the file's rules (providers_test.cpp); the setup's OK still
    // removes spaces from what reaches it.
    writeText(presets, "[Gmail]\naccount = cam@example.com\npassword = secret\n");
    const RunResult r = run({"--mail-providers", presets, "set", file_, "smtpType=Gmail"});
    ASSERT_EQ(r.status, 0) << r.err;
    CameraSettings s = image(file_);
    EXPECT_EQ(s.get(fields::smtpType), 0);
    EXPECT_EQ(s.get(fields::smtpEncrypt), 1) << "SSL";
    EXPECT_EQ(s.readText(fields::smtpServer), u"smtp.gmail.com");
    EXPECT_EQ(s.readText(fields::smtpPort), u"465");
    EXPECT_EQ(s.readText(fields::smtpEmail), u"cam@example.com");
    EXPECT_EQ(s.readText(fields::smtpPassword), u"secret");
    EXPECT_NE(refusedSet({"smtpServer=mail.example"}).err.find("Other"), std::string::npos);

    // "Other" keeps what the image holds; its own boxes can then be typed.
    s = set({"smtpType=Other", "smtpServer=mail.example", "smtpEncrypt=StartTLS"});
    EXPECT_EQ(s.get(fields::smtpType), 4);
    EXPECT_EQ(s.readText(fields::smtpEmail), u"cam@example.com");
    EXPECT_EQ(s.readText(fields::smtpServer), u"mail.example");
    EXPECT_EQ(s.get(fields::smtpEncrypt), 2);
    EXPECT_NE(refusedSet({"smtpType=Outlook"}).err.find("\"Hotmail\""), std::string::npos);
}

// One refused value among several changes nothing at all.
TEST_F(Set, ARefusalAnywhereLeavesTheFileUntouched) {
    refusedSet({"imageSize=0", "timer2=10:00-11:00 on", "orgName="});
    refusedSet({"imageSize=0", "passwordOff=on"});
}

} // namespace
