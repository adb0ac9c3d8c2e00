// SPDX-License-Identifier: Apache-2.0
// Every refused value: exit status 1, the field, the value (unless it is a secret) and the reason on the
// error stream, and the file exactly as it was. An unknown name is a usage error (bad_input_test.cpp).
#include "cfg_fixture.h"

namespace {

struct RefusedCase {
    const char* assignment;
    const char* field;
    const char* reason; // a part of the reason given
};

const RefusedCase REFUSED[] = {
    {"timer1=07:30-07:30 on", "timer1", "Invalid timer!"},
    {"timer2=24:00-18:00 on", "timer2", "Illegal time!"},
    {"timer3=7.30-18.00", "timer3", "not a timer"},
    {"timerStart[0]=24:00", "timerStart[0]", "Illegal time!"},
    {"timeLapse=00:00:00", "timeLapse", "Invalid time-lapse!"},
    {"timeLapse=00:60:00", "timeLapse", "Illegal time!"},
    {"passwordDigits=0000", "passwordDigits", "Null password!"},
    {"passwordDigits=", "passwordDigits", "Null password!"},
    {"passwordDigits=-12", "passwordDigits", "Invalid password!"},
    {"passwordDigits=12345", "passwordDigits", "more than 4 characters"},
    {"serialDigits=0000", "serialDigits", "Null serial number!"},
    {"orgName=", "orgName", "Empty name!"},
    {"orgName=   ", "orgName", "Empty name!"},
    {"orgName=ABCDEFGHI", "orgName", "more than 8 characters"},
    {"imageSize=4K", "imageSize", "not an entry of the list"},
    {"recordAudio=2", "recordAudio", "not an entry of the list"},
    {"operator=Germany / Telekom", "operator", "not an operator of Germany"},
    {"operator=Atlantis / Vodafone", "operator", "\"Atlantis\" is not a country"},
    {"operator=Telekom", "operator", "not an operator of America"},
    {"countryIndex=32", "countryIndex", "not a country"},
    {"smtpType=Outlook", "smtpType", "not a mail provider"},
    {"intervalCode=abc", "intervalCode", "not an interval"},
    {"intervalCode=90", "intervalCode", "not an interval"},
    {"videoLength=-5", "videoLength", "not a number"},
    {"videoLength=4294967296", "videoLength", "not a number"},
    {"passwordOff=maybe", "passwordOff", "neither \"on\" nor \"off\""},
    {"aux192=3", "aux192", "no window"},
};

class Refused : public CfgTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, NamesFieldValueAndReasonAndChangesNothing) {
    const RefusedCase& c = GetParam();
    // A file with random carried bytes, so that "unchanged" covers every byte.
    CameraSettings s = image(freshFile("menu.cfg"));
    const Bytes noise = randomBytes(SETTINGS_IMAGE_SIZE, 11);
    for (const ByteRange& r : carriedRanges())
        std::copy_n(noise.begin() + static_cast<std::ptrdiff_t>(r.offset), r.size,
                    s.bytes().begin() + static_cast<std::ptrdiff_t>(r.offset));
    writeImage(path("menu.cfg"), s);
    const Bytes before = readBytes(path("menu.cfg"));

    const RunResult r = run({"set", path("menu.cfg"), c.assignment});
    EXPECT_EQ(r.status, 1);
    const std::string assignment = c.assignment;
    const std::string value = assignment.substr(assignment.find('=') + 1);
    // The value is quoted, except that of a password or digits setting, which is never shown.
    const bool hidden = std::string(c.field).ends_with("Digits");
    const std::string quoted = hidden ? "(value not shown)" : "\"" + value + "\"";
    EXPECT_NE(r.err.find(std::string(c.field) + ": " + quoted + " refused: "), std::string::npos) << r.err;
    if (hidden && !value.empty()) {
        EXPECT_EQ(r.err.find(value), std::string::npos) << r.err;
    }
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readBytes(path("menu.cfg")), before);
}

INSTANTIATE_TEST_SUITE_P(Values, Refused, ::testing::ValuesIn(REFUSED));

} // namespace
