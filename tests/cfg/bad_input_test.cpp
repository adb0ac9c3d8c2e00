// SPDX-License-Identifier: Apache-2.0
// Bad input: every value is stored exactly as given or refused; a refusal (exit status 1) names the
// field, the value (unless it is a secret) and the reason on the error stream, and leaves the file byte
// for byte (bytes after the image included); messages quote no secret and no flood, and forms that
// contradict themselves or are no JSON form at all are refused. An unknown name is a usage error.
#include "cfg_fixture.h"

#include "cfg/field_view.h"
#include "cfg/form_text.h"
#include "cfg/help_footer.h"
#include "cfg/presentation.h"
#include "cfg/settings_help.h"

#include "tests/support/case_name.h"

#include <cstdio>

namespace {

// A default file set up by `setup`, with random carried bytes and a few bytes after the image, so that
// "unchanged" covers every byte of the file.
struct RefusedSet;

// Runs the built tool on prepared settings files and holds it to two outcomes: a good value reads
// back as given, a bad one ends in an error with the file untouched. prepared() builds the file, a
// test snapshots its bytes, run() starts the tool as a separate process, and the bytes are read
// again from disk afterwards. The snapshot has to come after prepared(), which itself rewrites the
// file several times. Two tables, one of assignments and one of JSON forms, feed the parameterized
// tests; the plain tests cover names, messages, trailing bytes and help.
class BadInput : public CfgTest {
  protected:
    // The assignment is refused, naming the setting and the reason, and the file keeps every byte.
    void expectRefused(const RefusedSet& c);
    // Order matters here: the setup assignments go through the tool first, then noise goes into
    // the carried ranges, then nine bytes are appended. The tail comes last because writeImage is
    // handed only the image. Fixed seeds give the same bytes on each run, so a failure can be
    // repeated.
    std::string prepared(const std::vector<std::string>& setup) {
        const std::string f = freshFile("menu.cfg");
        if (!setup.empty()) {
            std::vector<std::string> args{"set", f};
            args.insert(args.end(), setup.begin(), setup.end());
            const RunResult r = run(args);
            EXPECT_EQ(r.status, 0) << r.err;
        }
        // The noise is as long as the image and is copied at matching offsets, so only the carried
        // ranges change and the fields keep the values that the setup gave them.
        CameraSettings s = image(f);
        const Bytes noise = randomBytes(SETTINGS_IMAGE_SIZE, 5);
        for (const ByteRange& r : carriedRanges())
            std::copy_n(noise.begin() + static_cast<std::ptrdiff_t>(r.offset), r.size,
                        s.bytes().begin() + static_cast<std::ptrdiff_t>(r.offset));
        writeImage(f, s);
        Bytes bytes = readBytes(f);
        const Bytes tail = randomBytes(9, 6);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        writeBytes(f, bytes);
        return f;
    }
};

// Setup shared by the 4G rows. It must stay above REFUSED_SETS: both are initialized at run time
// in the order they stand in this file, and the table copies this vector.
const std::vector<std::string> MANUAL_BOTH = {"apnMode=Manual", "sendVia=BOTH", "smtpType=Other"};

// One row of the table below. The forward declaration near the top lets BadInput name this type,
// but expectRefused reads its members, so its body has to follow this definition.
struct RefusedSet {
    std::vector<std::string> setup;
    std::string assignment;
    std::string reason; // a part of the reason given
};

const RefusedSet REFUSED_SETS[] = {
    // Values outside what the windows allow, and names that are no setting of a window.
    {{}, "timer1=07:30-07:30 on", "Invalid timer!"},
    {{}, "timer2=24:00-18:00 on", "Illegal time!"},
    {{}, "timer3=7.30-18.00", "not a timer"},
    {{}, "timerStart[0]=24:00", "Illegal time!"},
    {{}, "timeLapse=00:00:00", "Invalid time-lapse!"},
    {{}, "timeLapse=00:60:00", "Illegal time!"},
    {{}, "passwordDigits=0000", "Null password!"},
    {{}, "passwordDigits=", "Null password!"},
    {{}, "passwordDigits=-12", "Invalid password!"},
    {{}, "passwordDigits=12345", "more than 4 characters"},
    {{}, "serialDigits=0000", "Null serial number!"},
    {{}, "orgName=", "Empty name!"},
    {{}, "orgName=   ", "Empty name!"},
    {{}, "orgName=ABCDEFGHI", "more than 8 characters"},
    {{}, "imageSize=4K", "not an entry of the list"},
    {{}, "recordAudio=2", "not an entry of the list"},
    {{}, "operator=Germany / Telekom", "not an operator of Germany"},
    {{}, "operator=Atlantis / Vodafone", "\"Atlantis\" is not a country"},
    {{}, "operator=Telekom", "not an operator of America"},
    {{}, "countryIndex=32", "not a country"},
    {{}, "smtpType=Outlook", "not a mail provider"},
    {{}, "intervalCode=abc", "not an interval"},
    {{}, "intervalCode=90", "not an interval"},
    {{}, "videoLength=-5", "not a number"},
    {{}, "videoLength=4294967296", "not a number"},
    {{}, "passwordOff=maybe", "neither \"on\" nor \"off\""},
    {{}, "aux192=3", "no window"},
    // Digits settings take digits only.
    {{}, "passwordDigits=12ab", "digits only"},
    {{}, "passwordDigits=1.5", "digits only"},
    {{}, "passwordDigits=1 2", "digits only"},
    {{}, "passwordDigits=9x", "digits only"},
    {{}, "passwordDigits= 12", "digits only"},
    {{}, "serialDigits=12ab", "digits only"},
    // The interval as the main window would store it.
    {{}, "intervalCode=3660 sec", "would store it as \"61 min\", above the 60 min"},
    {{}, "intervalCode=60 sec", "would store it as \"1 min\""},
    {{}, "intervalCode=119 sec", "would store it as \"1 min\""},
    {{}, "intervalCode=120 sec", "would store it as \"2 min\""},
    {{}, "intervalCode=90sec", "would store it as \"1 min\""},
    {{},
     "intervalCode=0 min",
     "would store it as code 60 (shown \"60 sec\"), which no typed interval stores"},
    {{}, "intervalCode=61 min", "would store it as \"60 min\""},
    // Characters a text field does not hold.
    {{}, "orgName=日本", "U+65E5"},
    {{}, "orgName=A\tB", "U+0009"},
    {MANUAL_BOTH, "mmsApn=caf\xC3\xA9", "U+00E9"},
    {{}, "orgName=Acme  ", "would store it as \"Acme\""},
    // Values the 4G setup's clean-up would change: refused with the form it would store.
    {MANUAL_BOTH, "mailbox[0]=a@b.c, d@e.f",
     "one address a mailbox: the 4G setup would store it as \"a@b.cd@e.f\"; give each address to a mailbox "
     "of its own"},
    {MANUAL_BOTH, "mailbox[1]=a@b.c;", "would store it as \"a@b.c\""},
    {MANUAL_BOTH, "mmsProxyIp=10.0.0.1:8080", "would store it as \"10.0.0.18080\""},
    {MANUAL_BOTH, "mmsUrl=http://mms.example", "would store it as \"mms.example\""},
    {MANUAL_BOTH, "mmsUrl=//mms.example/ a", "would store it as \"mms.example/a\""},
    // Cleaned up as often as the OK would clean it again: the form offered is one the OK keeps.
    {MANUAL_BOTH, "mmsUrl=http:///x", "would store it as \"x\" (its OK makes \"/x\" of it"},
    {MANUAL_BOTH, "mmsUrl=http://http://a", "would store it as \"a\""},
    {MANUAL_BOTH, "phone[0]=+49 170 1", "would store it as \"+491701\""},
    {MANUAL_BOTH, "smtpServer= mail.example", "would store it as \"mail.example\""},
    {MANUAL_BOTH, "netPassword=two words", "without its spaces"},
};

// A failing case shows what it tried, not the bytes of the struct.
void PrintTo(const RefusedSet& c, std::ostream* os) {
    *os << c.assignment;
}

class Refused : public BadInput, public ::testing::WithParamInterface<RefusedSet> {};

void BadInput::expectRefused(const RefusedSet& c) {
    const std::string f = prepared(c.setup);
    const Bytes before = readBytes(f);
    const RunResult r = run({"set", f, c.assignment});
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string field = c.assignment.substr(0, c.assignment.find('='));
    const std::string value = c.assignment.substr(c.assignment.find('=') + 1);
    EXPECT_NE(r.err.find("tarnwick-cfg: " + field + ": "), std::string::npos) << r.err;
    // The value is quoted, a byte outside printable ASCII as \xNN, except that of a password or
    // digits setting, which is never shown.
    const bool hidden = field.ends_with("Digits") || field.ends_with("Password");
    std::string quoted = "\"";
    for (const char ch : value) {
        const auto b = static_cast<unsigned char>(ch);
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(b));
        quoted += b >= 0x20 && b < 0x7F ? std::string(1, ch) : std::string(escaped);
    }
    quoted += "\"";
    EXPECT_NE(r.err.find(field + ": " + (hidden ? "(value not shown)" : quoted) + " refused: "),
              std::string::npos)
        << r.err;
    if (hidden && !value.empty()) {
        // The example after "e.g." is the same whatever the value (and holds digits of its own).
        const std::string said = r.err.substr(0, r.err.find(" e.g. "));
        EXPECT_EQ(said.find(value), std::string::npos) << r.err;
    }
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readBytes(f), before);
}

TEST_P(Refused, NamesFieldValueAndReasonAndLeavesEveryByte) {
    expectRefused(GetParam());
}

// Each case is named by the setting and the value it tries.
INSTANTIATE_TEST_SUITE_P(Values, Refused, ::testing::ValuesIn(REFUSED_SETS),
                         [](const ::testing::TestParamInfo<RefusedSet>& c) {
                             std::vector<std::string> names;
                             for (const RefusedSet& s : REFUSED_SETS) {
                                 const std::size_t equals = s.assignment.find('=');
                                 names.push_back(caseName(s.assignment.substr(0, equals)) + "_" +
                                                 caseName(s.assignment.substr(equals + 1)));
                             }
                             return uniqueCaseName(names, c.index);
                         });

// Bytes that are no UTF-8 at all: POSIX passes arguments as bytes (a Windows command line is UTF-16 and
// cannot hold them).
TEST_F(BadInput, AnArgumentThatIsNotUtf8IsRefused) {
    // C1 81 looks like a two-byte sequence, but its payload bits give 0x41, plain "A". UTF-8
    // forbids such overlong forms, so a decoder that only checks the bit patterns of lead and
    // continuation bytes would let this through.
    expectRefused({{}, "orgName=\xC1\x81", "not valid UTF-8"});
}

// The counterpart of the refusal table: these values survive storing, so set must take them. All
// go into one file in turn, and the final check shows that together they still make a file with
// nothing to flag.
TEST_F(BadInput, ValuesTheWindowsKeepAreStoredAsGiven) {
    const std::string f = prepared(MANUAL_BOTH);
    // The second string is the meaning read back, which can differ in spelling: "5min" reads as "5
    // min", and 12 is padded to the four digits 0012. Leading spaces in orgName stay, whereas the
    // table above refuses trailing ones.
    const std::pair<std::string, std::string> cases[] = {
        {"intervalCode=59 sec", "59 sec"},
        {"intervalCode=5min", "5 min"},
        {"intervalCode=60 min", "60 min"},
        {"passwordDigits=12", "0012"},
        {"orgName=  Acme", "  Acme"},
        {"mmsProxyIp=10.0.0.1", "10.0.0.1"},
        {"mailbox[0]=a@b.c", "a@b.c"},
        {"mmsUrl=mms.example/a", "mms.example/a"},
        {"smtpServer=mail.example", "mail.example"},
    };
    for (const auto& [assignment, meaning] : cases) {
        const RunResult r = run({"set", f, assignment});
        // ASSERT rather than EXPECT: after a failed set the file still holds the old value, and
        // comparing it would only add a misleading second failure.
        ASSERT_EQ(r.status, 0) << assignment << ": " << r.err;
        const std::string name = assignment.substr(0, assignment.find('='));
        // The image is loaded afresh from disk, so this checks what was written and not what the
        // tool said. findElement's result is dereferenced unchecked, so a new case must use an
        // existing setting name.
        EXPECT_EQ(meaningOf(image(f), *findElement(name)), meaning) << assignment;
    }
    EXPECT_EQ(run({"check", f}).status, 0);
}

TEST_F(BadInput, MessagesQuoteNoSecretNoFloodAndNoControlCharacter) {
    const std::string f = prepared({});
    const Bytes before = readBytes(f);
    // A password refused for any reason is never echoed, nor are the digits of a dialog.
    for (const std::string& a : {std::string("mmsPassword=Sup3rSecret"), std::string("passwordDigits=98x7"),
                                 std::string("serialDigits=4321x")}) {
        const RunResult r = run({"set", f, a});
        EXPECT_EQ(r.status, 1) << a;
        // Only the part after '=' is searched for, because the message is expected to contain the
        // setting's name.
        const std::string value = a.substr(a.find('=') + 1);
        EXPECT_EQ(r.err.find(value), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("(value not shown)"), std::string::npos) << r.err;
    }
    // A long value is cut to a short prefix, and control characters are escaped. (Long, but within the
    // 32767 characters of a Windows command line.)
    const std::string flood = "imageSize=\x1b[31m" + std::string(30000, 'x');
    // The value opens with the terminal sequence for red text, followed by 30000 letters. Printed
    // raw it would recolour the user's terminal; the message must spell the escape byte as the
    // four characters \x1b and stay under 1000 bytes.
    const RunResult r = run({"set", f, flood});
    EXPECT_EQ(r.status, 1);
    EXPECT_LT(r.err.size(), 1000u);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_NE(r.err.find("\\x1b[31m"), std::string::npos) << r.err;
    // One comparison covers all four refusals above, since no step between them restores the file.
    EXPECT_EQ(readBytes(f), before);
}

TEST_F(BadInput, UnknownSettingNamesAreUsageErrors) {
    const std::string f = prepared({});
    const Bytes before = readBytes(f);
    // The second case has a good assignment before the unknown one, and the good one must not be
    // stored alone. "imagesize" shows that case counts. The missing file still gives 2 and not 1,
    // so names are checked before the file is opened. The first list spells out its type because
    // the compiler cannot deduce it from nested braces.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"set", f, "noSuchField=1"},
                                                 {"set", f, "imageSize=1", "colour=red"},
                                                 {"set", f, "timer4=on"},
                                                 {"set", f, "imagesize=1"},
                                                 {"set", path("missing.cfg"), "noSuchField=1"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("no setting named"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(f), before);
}

// The refusal of an unknown name ends with the names that are nearest to it, ignoring case: all of
// them when several are as near, none when nothing is near.
TEST_F(BadInput, UnknownSettingNamesAreRefusedWithTheNearestNames) {
    const std::string f = prepared({});
    const Bytes before = readBytes(f);
    const std::pair<std::string, std::string> cases[] = {
        {"imagesize=1", "\"imagesize\"; did you mean \"imageSize\"?"},
        {"langauge=English", "\"langauge\"; did you mean \"language\"?"},
        {"timer4=on", "\"timer4\"; did you mean \"timer1\", \"timer2\" or \"timer3\"?"},
        {"smtpTyp=Gmail", "\"smtpTyp\"; did you mean \"smtpType\"?"},
        {"colour=red", "\"colour\""},
        {"lang=English", "\"lang\""},
    };
    for (const auto& [assignment, named] : cases) {
        const RunResult r = run({"set", f, assignment});
        EXPECT_EQ(r.status, 2) << assignment;
        EXPECT_EQ(r.err, "tarnwick-cfg: set: no setting named " + named +
                             "\nRun with --help for the settings set takes.\n");
    }
    // A JSON form names fields: the nearest fields of the form.
    writeText(path("form.json"), R"({"fields": {"pirsensitivity": {"value": "High"}}})");
    RunResult r = run({"apply", f, path("form.json")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no field of that name; did you mean \"pirSensitivity\"?"), std::string::npos)
        << r.err;
    writeText(path("form.json"), R"({"fields": {"zzzzzzzz": {"value": "High"}}})");
    r = run({"apply", f, path("form.json")});
    EXPECT_NE(r.err.find("no field of that name\n"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(f), before);
}

// A set is judged by the image it would leave, not only by the settings it names, so a bad value
// already in the file blocks an unrelated change.
TEST_F(BadInput, NothingIsWrittenThatCheckFlags) {
    std::string f = prepared({});
    CameraSettings s = image(f);
    // Stores 11, one past the last list entry 10, directly in the image, since the tool would
    // refuse to write it.
    s.set(fields::language, 11);
    // Read before writeImage so that the old tail can be cut off and put back behind the new
    // image. The vector is then reused for the full contents expected after the refusal.
    Bytes bytes = readBytes(f);
    writeImage(f, s);
    const Bytes tail(bytes.begin() + SETTINGS_IMAGE_SIZE, bytes.end());
    bytes = readBytes(f);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    writeBytes(f, bytes);

    RunResult r = run({"set", f, "imageSize=1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("language: \"11\" refused: 11 is not an entry of the list"), std::string::npos)
        << r.err;
    EXPECT_EQ(readBytes(f), bytes);
    // Same change, but the bad language is mended in the same command. It passes because the check
    // looks at the result of all assignments together.
    r = run({"set", f, "imageSize=1", "language=0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(run({"check", f}).status, 0);
}

// One JSON form that apply must refuse. The name becomes part of the gtest name, so it must be
// unique and hold only letters, digits or underscores.
struct RefusedForm {
    const char* name;
    std::string text;
    std::string where;  // the place named first
    std::string reason; // a part of the reason, naming the other place where there is one
};

std::vector<RefusedForm> refusedForms() {
    // The numbers sit on edges. Offset 2^64-1 plus size 8 wraps round to 7, which would look like
    // a place inside the image; 1656 plus 8 bytes ends at 1664, past 1660; 2^64 no longer fits 64
    // bits. 60000 brackets are reported as too deep but 200000 as too long, so length is tested
    // before nesting. Twenty brackets inside three objects make depth 23. The NUL is added as a
    // char, because a literal would end at it.
    return {
        {"CarriedOffsetThatWraps",
         R"({"format":"tarnwick-cfg/1","carried":[{"offset":18446744073709551615,"size":8,"hex":"abababababababab"}]})",
         "carried", "not inside the bytes that belong to no field"},
        {"CarriedPastTheImage", R"({"carried":[{"offset":1656,"hex":"0102030405060708"}]})", "carried",
         "not inside"},
        {"CarriedOffsetBeyondAnyNumber", R"({"carried":[{"offset":18446744073709551616,"hex":"01"}]})",
         "carried", "must be a number"},
        {"DeeplyNested", std::string(30000, '[') + std::string(30000, ']'), "form", "nested deeper than"},
        {"DeeplyNestedAndLong", std::string(100000, '[') + std::string(100000, ']'), "form", "longer than"},
        {"DeepInsideAField",
         R"({"fields":{"imageSize":{"raw":)" + std::string(20, '[') + std::string(20, ']') + "}}}", "form",
         "nested deeper than"},
        {"TooLong", "{" + std::string(FORM_MAX_BYTES, ' ') + "}", "form", "longer than"},
        {"NulAndGarbageAfterTheForm", std::string(R"({"format":"tarnwick-cfg/1"})") + '\0' + "garbage",
         "form", "a NUL byte at offset 27"},
        {"NumberTooLarge", R"({"fields":{"videoLength":{"raw":1)" + std::string(400, '0') + "}}}", "form",
         "not JSON"},
        {"GarbageAfterTheForm", R"({"format":"tarnwick-cfg/1"} {})", "form", "not JSON"},
        {"OperatorOfAnotherCountry",
         R"({"fields":{"operatorIndex":{"value":"Germany / Vodafone"},"countryIndex":{"value":"France"}}})",
         "fields.operatorIndex.value", "contradicts fields.countryIndex.value \"France\""},
        {"ManualModeWithAnOperator",
         R"({"fields":{"operatorIndex":{"value":"Germany / Vodafone"},"apnMode":{"value":"Manual"}}})",
         "fields.operatorIndex.value", "contradicts fields.apnMode.value \"Manual\""},
        {"PasswordSwitchedOffWithDigits",
         R"({"fields":{"passwordOff":{"value":"off"},"passwordDigits":{"value":"1234"}}})",
         "fields.passwordDigits.value: (value not shown)", "contradicts fields.passwordOff.value \"off\""},
        {"RawAndMeaningDiffer", R"({"fields":{"imageSize":{"raw":1,"value":"5M  2592x1944"}}})",
         "fields.imageSize.value", "fields.imageSize.raw \"1\" means \"8M  3264x2448\""},
        {"RawOutOfRange", R"({"fields":{"language":{"raw":11}}})", "language", "check would flag"},
        {"MeaningStoredOtherwise", R"({"fields":{"intervalCode":{"value":"90 sec"}}})", "intervalCode",
         "would store it as \"1 min\""},
    };
}

class RefusedApply : public BadInput, public ::testing::WithParamInterface<RefusedForm> {};

// Each form is applied to a freshly prepared file, so one row cannot hide the effect of another.
TEST_P(RefusedApply, NamesThePlacesAndLeavesEveryByte) {
    const RefusedForm& c = GetParam();
    const std::string f = prepared({});
    const Bytes before = readBytes(f);
    writeText(path("form.json"), c.text);
    const RunResult r = run({"apply", f, path("form.json")});
    EXPECT_EQ(r.status, 1) << r.err;
    // The place must follow the program name directly, which fixes which of two contradicting
    // places is named first. The reason may stand anywhere after it.
    EXPECT_NE(r.err.find("tarnwick-cfg: " + c.where), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 1000u) << "no flood";
    EXPECT_EQ(readBytes(f), before);
}

// The generator names tests after the row instead of its index, so rows can be added or moved
// without renaming the others.
INSTANTIATE_TEST_SUITE_P(Forms, RefusedApply, ::testing::ValuesIn(refusedForms()),
                         [](const auto& form) { return std::string(form.param.name); });

TEST_F(BadInput, BytesAfterTheImageAreKeptAndReported) {
    const std::string f = prepared({});
    const Bytes before = readBytes(f);
    // Guards the iterator arithmetic below, which would run past the end if the file were shorter
    // than the image.
    ASSERT_EQ(before.size(), SETTINGS_IMAGE_SIZE + 9);
    const Bytes tail(before.begin() + SETTINGS_IMAGE_SIZE, before.end());

    // A set or apply that changes nothing leaves the file as it was; one that changes a field keeps them.
    const std::string same = "imageSize=" + meaningOf(image(f), *findElement("imageSize"));
    // Assigns the value the file already has, so the result must equal the snapshot in every byte.
    // The apply that follows really changes the size, so from there on only the length and the
    // tail are compared.
    ASSERT_EQ(run({"set", f, same}).status, 0);
    EXPECT_EQ(readBytes(f), before);
    writeText(path("form.json"), R"({"fields":{"imageSize":{"value":"8M  3264x2448"}}})");
    ASSERT_EQ(run({"apply", f, path("form.json")}).status, 0);
    Bytes after = readBytes(f);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), after.begin() + SETTINGS_IMAGE_SIZE));

    EXPECT_NE(run({"show", f}).out.find("9 bytes after the first 1660"), std::string::npos);
    // The note is expected on stderr, which leaves stdout as plain JSON for a program that reads
    // it.
    const RunResult json = run({"show", "--json", f});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.err.find("9 bytes after the first 1660 are not in the JSON form"), std::string::npos);
    // Trailing bytes are reported but are no fault: the status stays 0.
    const RunResult checked = run({"check", f});
    EXPECT_EQ(checked.status, 0);
    EXPECT_NE(checked.out.find("9 bytes after the first 1660"), std::string::npos) << checked.out;

    // diff: the same image without the bytes, and with other bytes, differs; exit 1.
    const std::string shorter = path("short.cfg");
    // Cut from the contents after the apply, so both images are equal and the tail is the only
    // difference diff can print.
    writeBytes(shorter, Bytes(after.begin(), after.begin() + SETTINGS_IMAGE_SIZE));
    RunResult d = run({"diff", f, shorter});
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.out, "bytes after the first 1660: 9 -> 0\n");
    Bytes other = after;
    // XOR with 0xFF flips every bit, so the last byte is sure to differ whatever the random tail
    // holds, and the count is exactly 1 of 9.
    other.back() ^= 0xFF;
    writeBytes(path("other.cfg"), other);
    d = run({"diff", f, path("other.cfg")});
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.out, "bytes after the first 1660: 9 -> 9, 1 of the first 9 differ\n");
    EXPECT_EQ(run({"diff", f, f}).status, 0);
}

// The limit is 16 * 1024 * 1024 = 16777216 bytes after the image, and the file is made one byte
// longer than that. Growing it keeps the prepared start, which is compared afterwards.
TEST_F(BadInput, MoreBytesAfterTheImageThanAreCarriedAreRefused) {
    const std::string f = prepared({});
    const Bytes head = readBytes(f);
    std::filesystem::resize_file(f, SETTINGS_IMAGE_SIZE + 16 * 1024 * 1024 + 1); // sparse: zero bytes
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", f, "imageSize=1"}, {"apply", f, path("form.json")}}) {
        // Written on both rounds though only apply reads it; the argument list above holds just
        // its path, so the file need only exist before run().
        writeText(path("form.json"), R"({"fields":{"imageSize":{"value":"8M  3264x2448"}}})");
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_NE(r.err.find("keep such bytes, up to 16777216"), std::string::npos) << r.err;
        EXPECT_EQ(std::filesystem::file_size(f), SETTINGS_IMAGE_SIZE + 16 * 1024 * 1024 + 1);
        // Reads back only as many bytes as were saved in head, not the whole 16 MiB; the size
        // check above covers the rest of the length.
        std::ifstream in(f, std::ios::binary);
        Bytes start(head.size());
        in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, head);
    }
}

TEST_F(BadInput, EveryCommandsHelpEndsWithTheSameFooter) {
    const std::string footer = helpFooter();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"show", "--help"},
                                                 {"new", "--help"},
                                                 {"set", "--help"},
                                                 {"apply", "--help"},
                                                 {"check", "--help"},
                                                 {"explain", "--help"},
                                                 {"diff", "--help"},
                                                 {"cards", "--help"},
                                                 {"providers", "--help"},
                                                 {"providers", "set", "--help"},
                                                 {"providers", "check", "--help"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find(footer), std::string::npos) << ::testing::PrintToString(args) << "\n" << r.out;
    }
}

// Ties the help to the field table in both directions: a user's setting missing from the help
// fails, and so does an internal field that appears in it.
TEST_F(BadInput, SetHelpListsWhatAUserSetsInTheWindowsOrder) {
    const std::string help = run({"set", "--help"}).out;
    // Every field a window edits, by a line of its own; none of the internal ones.
    for (const FieldElement& e : fieldElements()) {
        const Shown shown = presentationOf(e).shown;
        const bool internal = shown == Shown::NotShown || shown == Shown::MirrorList;
        // The newline, two spaces and closing space pin the name to a whole entry at the start of
        // a line; otherwise "orgName" would also be found in "orgNameOff".
        EXPECT_EQ(help.find("\n  " + e.name + " ") != std::string::npos, !internal) << e.name;
    }
    std::size_t at = 0;
    for (const char* next : {"Main window", "  captureMode", "  intervalCode", "  orgNameOff", "Timer dialog",
                             "  timer1..timer3", "  timerStop[2]", "Password and serial-number dialogs",
                             "4G setup: Setup", "  apnMode", "  operator ", "  sendVia", "4G setup: MMS APN",
                             "4G setup: Recipient Email", "  mailbox[2]"}) {
        // Each search starts where the last one matched, so an entry that exists but stands too
        // early is not found. The assertion must stop the test, or the next search would start
        // from npos.
        const std::size_t found = help.find(next, at);
        ASSERT_NE(found, std::string::npos) << next << " after offset " << at;
        at = found;
    }
    EXPECT_NE(help.find("Positions count from 0"), std::string::npos);
    EXPECT_NE(help.find("aux192"), std::string::npos) << "names the fields left to the JSON form";
}

} // namespace
