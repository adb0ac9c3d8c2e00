// SPDX-License-Identifier: Apache-2.0
// `check` and `diff`.
#include "cfg_fixture.h"

namespace {

// The baseline for the next test: a new file has nothing to flag, so what is listed there comes
// from the values set there.
TEST_F(CfgTest, CheckPassesADefaultFile) {
    const RunResult r = run({"check", freshFile("menu.cfg")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

// Puts the bad values straight into the image, past the tool's own refusal, and expects them all
// in a single run, not just the first.
TEST_F(CfgTest, CheckListsEveryValueOutOfRange) {
    CameraSettings s = image(freshFile("menu.cfg"));
    s.set(fields::language, 11);
    s.set(fields::passwordOff, 2);
    s.set(fields::timerStop, 1, 24u << 8);
    s.set(fields::timeLapse, 0x01000000u | 1u);
    s.set(fields::intervalCode, 121);
    s.set(fields::smtpType, 5);
    s.set(fields::countryIndex, 12);
    s.set(fields::operatorIndex, 4); // Germany has four operators
    s.set(fields::serialDigits, 2, 10);
    s.set(fields::shotNumberMirror, 9); // never shown, so never out of range
    writeImage(path("menu.cfg"), s);

    const RunResult r = run({"check", path("menu.cfg")});
    EXPECT_EQ(r.status, 1);
    const char* flagged[] = {"language",     "passwordOff", "timerStop[1]",  "timeLapse",
                             "intervalCode", "smtpType",    "operatorIndex", "serialDigits"};
    // The colon before and "(offset" after make this match the name of a reported line. An array
    // may be named by element, as timerStop[1], or as a whole, as serialDigits.
    for (const char* name : flagged)
        EXPECT_NE(r.out.find(std::string(": ") + name + " (offset"), std::string::npos) << name << "\n"
                                                                                        << r.out;
    // One line per flagged name, eight in all, so an extra complaint fails too, for example about
    // countryIndex, which is set above but is in range.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), static_cast<long>(std::size(flagged))) << r.out;

    // show marks the same values, and hides none of them.
    const RunResult shown = run({"show", path("menu.cfg")});
    // Showing a damaged file still succeeds; only check turns such values into a failing status.
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("language          (none)"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("11  !! 11 is not an entry of the list (0 to 10)"), std::string::npos);
}

// Random bytes fill the image, so diff must compare files without requiring sensible values in
// them.
TEST_F(CfgTest, DiffOfAFileWithItselfIsEmpty) {
    const std::string f = path("r.cfg");
    writeBytes(f, randomBytes(SETTINGS_IMAGE_SIZE, 3));
    const RunResult r = run({"diff", f, f});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

// Bytes 0 and 1659 are the first and last of the image and belong to no field, so they are counted
// together as 2 instead of being named.
TEST_F(CfgTest, DiffListsChangedFieldsAndCountsOtherBytes) {
    const std::string a = freshFile("a.cfg");
    CameraSettings s = image(a);
    s.set(fields::imageSize, 1);
    s.set(fields::passwordDigits, 3, 7);
    s.bytes()[0] = 0x55;
    s.bytes()[1659] = 0x66;
    writeImage(path("b.cfg"), s);

    RunResult r = run({"diff", a, path("b.cfg")});
    EXPECT_EQ(r.status, 1);
    // The whole output is compared, which also fixes the order of lines. A masked setting still
    // reports that it differs, and only its values are withheld.
    EXPECT_EQ(r.out, "imageSize: 5M  2592x1944 (2) -> 8M  3264x2448 (1)\n"
                     "passwordDigits: differs (masked)\n"
                     "2 byte(s) outside the known fields differ\n");
    r = run({"diff", "--show-secrets", a, path("b.cfg")});
    EXPECT_NE(r.out.find("passwordDigits: 0000 (0 0 0 0) -> 0007 (0 0 0 7)\n"), std::string::npos) << r.out;

    // A file that cannot be read is trouble (2), never "different" (1).
    EXPECT_EQ(run({"diff", a, path("missing.cfg")}).status, 2);
}

} // namespace
