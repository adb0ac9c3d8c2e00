// SPDX-License-Identifier: Apache-2.0
#include "platform/program_icons.h"
#include "platform/types.h"
#include "resources/dialog_templates.h"
#include "resources/icon.h"
#include "resources/icon_drawing.h"
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Holds the dialog templates, the string table and the program's icons to written-out values and
// to rules that apply across all templates. Tests fetch a template by id or walk
// allDialogTemplates(), and two helpers find a control by its id or list the ids in template
// order. The icon tests compare the shared appIcon() with drawings made at a given size. The last
// one changes the installed program icons, which are global, so it clears them before and after. A
// lookup of a control that is not there throws, which fails the test that asked.
const ControlTemplate& controlById(const DialogTemplate& t, int id) {
    const auto it = std::find_if(t.controls.begin(), t.controls.end(),
                                 [id](const ControlTemplate& c) { return c.id == id; });
    if (it == t.controls.end()) throw std::runtime_error("no control " + std::to_string(id));
    return *it;
}

std::vector<int> idsOf(const DialogTemplate& t) {
    std::vector<int> ids;
    for (const ControlTemplate& c : t.controls)
        ids.push_back(c.id);
    return ids;
}

// What one template is expected to look like from the outside: size, title, font and frame. The
// controls are left to the tests further down.
struct Shape {
    int id, cx, cy;
    std::string caption, font;
    int points;
    std::uint32_t frame;
};

// The frame bits the dialogs have in common. The main window adds a minimize box and a place in
// the taskbar to them.
constexpr std::uint32_t SUB = CaptionBar | SystemMenu | ModalFrame;

TEST(DialogTemplates, ShapeOfEveryTemplate) {
    const Shape shapes[] = {
        {IDD_ABOUTBOX, 179, 82, "About", "MS Shell Dlg", 9, SUB},
        {IDD_TARNWICK_DIALOG, 389, 173, "", "微软雅黑", 9, SUB | MinimizeBox | ShownInTaskbar},
        {IDD_TIMER, 251, 191, "Timer Setting", "MS Shell Dlg", 8, SUB},
        {IDD_PASSWORD, 182, 95, "Password Setting", "MS Shell Dlg", 8, SUB},
        {IDD_SERIAL_NO, 205, 90, "Serial Number Setting", "MS Shell Dlg", 8, SUB},
        {IDD_TIME_LAPSE, 245, 128, "Time-lapse Setting", "MS Shell Dlg", 8, SUB},
        {IDD_ORG_NAME, 223, 111, "Organization Name Setting", "MS Shell Dlg", 8, SUB},
        {IDD_MMS_SETUP, 589, 279, "4G Setup", "MS Shell Dlg", 8, SUB},
        {IDD_FIND_APN, 212, 104, "Find APN", "MS Shell Dlg", 8, SUB},
        {IDD_SENDER_ACCOUNT, 208, 106, "Sender Account", "MS Shell Dlg", 8, SUB},
    };
    // A template added without a row in the table fails here, so the table stays complete.
    ASSERT_EQ(allDialogTemplates().size(), std::size(shapes));
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.id);
        const DialogTemplate* t = findDialogTemplate(s.id);
        ASSERT_NE(t, nullptr);
        // Compares addresses: both lookups have to lead to the same template object and not to a
        // copy.
        EXPECT_EQ(t, &dialogTemplate(s.id));
        EXPECT_EQ(t->id, s.id);
        EXPECT_EQ(t->cx, s.cx);
        EXPECT_EQ(t->cy, s.cy);
        EXPECT_EQ(t->caption, s.caption);
        EXPECT_EQ(t->fontName, s.font);
        EXPECT_EQ(t->fontPoints, s.points);
        EXPECT_EQ(t->frame, s.frame);
    }
}

TEST(DialogTemplates, UnknownIdIsNotFound) {
    EXPECT_EQ(findDialogTemplate(101), nullptr);
    EXPECT_EQ(findDialogTemplate(0), nullptr);
    // An unknown id must end the process with a message that holds the id. The call runs in a
    // child process, so the other tests go on. The finding variant above returns null instead.
    EXPECT_DEATH(dialogTemplate(199), "199");
}

// Whether `expected` stands in `actual` in the same order, other ids possibly in between.
bool inOrderWithin(const std::vector<int>& expected, const std::vector<int>& actual) {
    std::size_t next = 0;
    // One pass, and an id moves next on only when it is the one awaited. For {1, 2, 3} in {2, 1,
    // 3} the 2 comes too early, 1 matches, 3 is not the awaited 2, and next ends at 1 of 3.
    for (int id : actual)
        if (next < expected.size() && expected[next] == id) ++next;
    return next == expected.size();
}

TEST(DialogTemplates, InOrderWithinFindsMissingAndMovedIds) {
    EXPECT_TRUE(inOrderWithin({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(inOrderWithin({1, 2, 3}, {1, 7, 2, 3, 8}));
    EXPECT_FALSE(inOrderWithin({1, 2, 3}, {1, 3}));
    EXPECT_FALSE(inOrderWithin({1, 2, 3}, {2, 1, 3}));
    // Each id of the second list can serve only once. Its single -1 matches the first -1, the 1
    // does not match the second, so a lost duplicate is noticed.
    EXPECT_FALSE(inOrderWithin({-1, -1, 1}, {-1, 1}));
}

// Template order is the tab order: every control keeps its place in the sequence. A control added
// later may stand between them (its place is its own template's business).
TEST(DialogTemplates, ControlIdsInTemplateOrder) {
    // The id -1 is shared by unnamed controls and may repeat. A control that is missing from these
    // lists passes unnoticed, while one that has been moved or removed fails.
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {IDD_ABOUTBOX, {-1, -1, -1, 1}},
        {IDD_TARNWICK_DIALOG,
         {1116, 1013, 1003, 1015, 1004, 1016, 1005, 1017, 1007, 1035, 1042, 1008, 1040, 1020,
          1041, 1009, 1021, 1010, 1022, 1012, 1024, 1095, 1105, 1106, 1072, 1107, 1108, 1098,
          1109, 1110, 1031, 1117, 2,    1002, 1000, 1006, 1018, 1065, 1103, 1104, 1026}},
        {IDD_TIMER,
         {1127, 1131, 1056, 1058, -1,   1059, 1057, 1061, -1, 1060, 1128, 1132, 1062, 1063, -1, 1064,
          1065, 1066, -1,   1067, 1129, 1133, 1068, 1069, -1, 1070, 1071, 1072, -1,   1073, 1,  2}},
        {IDD_PASSWORD, {-1, 1065, 1064, 1, 2, 1151}},
        {IDD_SERIAL_NO, {-1, 1068, 1069, 1, 2}},
        {IDD_TIME_LAPSE, {-1, -1, -1, -1, 1072, 1073, 1074, -1, 1075, 1, 2, -1}},
        {IDD_ORG_NAME, {-1, 1078, 1079, 1, 2}},
        {IDD_MMS_SETUP, {-1,   1120, 1122, 1123, 1124, 1125, 1126, -1,   1088, 1089, 1092, 1093, 1094,
                         1095, 1090, 1091, 1096, 1097, 1098, 1099, 1100, 1080, 1081, 1082, 1083, 1065,
                         1064, 1084, 1113, 1085, 1086, 1087, 1118, 1119, 1,    2,    1134, -1,   1135,
                         1141, 1142, 1136, 1137, 1138, 1139, 1140, 1143, 1101, 1102, 1144, 1145, 1148,
                         1147, 1103, 1104, 1105, 1106, 1107, 1066, 1067, 1011, 1023, 1012, 1024, 1149}},
        {IDD_FIND_APN, {1200, 1201, 1202, 1203, 1204, 1205, 1206, 1, 2}},
        {IDD_SENDER_ACCOUNT, {1210, 1211, 1212, 1213, 1214, 1, 2}},
    };
    for (const auto& [id, ids] : expected) {
        SCOPED_TRACE(id);
        // On failure the whole actual sequence is printed, since the helper itself tells only yes
        // or no.
        EXPECT_TRUE(inOrderWithin(ids, idsOf(dialogTemplate(id))))
            << ::testing::PrintToString(idsOf(dialogTemplate(id)));
    }
}

TEST(DialogTemplates, TellingTextsKeepTheirSpacing) {
    struct Case {
        int dialog, control;
        const char* text;
    };
    // A row needs the dialog as well as the control, because ids repeat between dialogs: 1072
    // stands in the main window, the timer and the time-lapse dialog. The leading and double
    // spaces are part of the expected text.
    const Case cases[] = {
        {IDD_TARNWICK_DIALOG, 1041, " (3sec-60min)"},
        {IDD_TARNWICK_DIALOG, 1095, "Serial No."},
        {IDD_TARNWICK_DIALOG, 2, "Exit"},
        {IDD_TIMER, 1128, "Timer-2"},
        {IDD_TIMER, 1131, "ON"},
        {IDD_PASSWORD, 1151, "Show password"},
        {IDD_TIME_LAPSE, 1072, "Time-lapse"},
        {IDD_MMS_SETUP, 1086, "IP  address"},
        {IDD_MMS_SETUP, 1065, " Password"},
        {IDD_MMS_SETUP, 1101, "Password"},
        {IDD_MMS_SETUP, 1113, "http://"},
        {IDD_MMS_SETUP, 1103, "4G Network Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_STREQ(controlById(dialogTemplate(c.dialog), c.control).text, c.text);
    }
    // The unnamed texts of the time-lapse dialog: column headings and separators.
    const auto& lapse = dialogTemplate(IDD_TIME_LAPSE).controls;
    // These controls all have the id -1, for which controlById() would return just the first, so
    // they are reached by index. A control inserted before them shifts the indexes, even though
    // the order test would still accept it.
    EXPECT_STREQ(lapse[2].text, "MM  ");
    EXPECT_STREQ(lapse[7].text, ":  ");
    EXPECT_STREQ(lapse[11].text, ":");
    // The icon control's text is a resource id written in digits, not a caption to show.
    EXPECT_STREQ(dialogTemplate(IDD_ABOUTBOX).controls[0].text, "128");
    EXPECT_EQ(dialogTemplate(IDD_ABOUTBOX).controls[0].kind, ControlKind::Icon);
}

TEST(DialogTemplates, StylesFollowTheControlKinds) {
    for (const DialogTemplate* t : allDialogTemplates()) {
        SCOPED_TRACE(t->id);
        std::set<int> seen;
        int defaults = 0;
        EXPECT_TRUE(t->controls.front().styles & Group) << "first control starts a group";
        for (const ControlTemplate& c : t->controls) {
            SCOPED_TRACE(c.id);
            // The static id is left out of the duplicate check because unnamed controls share it.
            if (c.id != IDC_STATIC) {
                EXPECT_TRUE(seen.insert(c.id).second) << "duplicate id";
            }
            const bool passive = c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox ||
                                 c.kind == ControlKind::Icon;
            // Checks both directions: a label, group box or icon must not be a tab stop, and a
            // control of another kind must be one.
            EXPECT_EQ((c.styles & TabStop) != 0, !passive);
            const bool text = c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox;
            EXPECT_TRUE(!text || (c.styles & Group)) << "static texts and group boxes start groups";
            // Masking and the sunken edge are allowed on edits only. Which edits have them is
            // checked by id in the next test.
            EXPECT_TRUE(c.kind == ControlKind::Edit || !(c.styles & (Password | SunkenEdge)));
            if (c.styles & DefaultButton) {
                ++defaults;
                EXPECT_EQ(c.id, IDOK);
                EXPECT_STREQ(c.text, "OK");
            }
            // Inside the dialog; a list's cy is its dropped-down height, so only its closed box counts.
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.cx, t->cx);
            EXPECT_LE(c.y + (c.kind == ControlKind::DropList ? 12 : c.cy), t->cy);
        }
        // The main window has no default button. The other dialogs have exactly one, and the
        // checks in the loop require it to be the OK button.
        EXPECT_EQ(defaults, t->id == IDD_TARNWICK_DIALOG ? 0 : 1);
    }
}

TEST(DialogTemplates, OnlyTheNamedEditsAreMaskedOrSunken) {
    // Dialogs that are not in this table must have no masked edit at all. Whole sets are compared
    // below, so a mask too many fails just as a missing one does, which matters for fields that
    // hold passwords.
    const std::vector<std::pair<int, std::set<int>>> password = {
        {IDD_PASSWORD, {1064}}, {IDD_MMS_SETUP, {1064, 1067, 1102}}, {IDD_SENDER_ACCOUNT, {1213}}};
    for (const DialogTemplate* t : allDialogTemplates()) {
        SCOPED_TRACE(t->id);
        std::set<int> masked, sunken;
        for (const ControlTemplate& c : t->controls) {
            if (c.styles & Password) masked.insert(c.id);
            if (c.styles & SunkenEdge) sunken.insert(c.id);
        }
        const auto it =
            std::find_if(password.begin(), password.end(), [t](const auto& p) { return p.first == t->id; });
        const std::set<int> expectedMasked = it == password.end() ? std::set<int>{} : it->second;
        EXPECT_EQ(masked, expectedMasked);
        const std::set<int> expectedSunken =
            t->id == IDD_MMS_SETUP ? std::set<int>{1081, 1105} : std::set<int>{};
        EXPECT_EQ(sunken, expectedSunken);
    }
}

// Each On/Off pair of the main window is a radio group of its own.
TEST(DialogTemplates, MainWindowOnButtonsStartRadioGroups) {
    const auto& controls = dialogTemplate(IDD_TARNWICK_DIALOG).controls;
    int pairs = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::RadioButton) continue;
        SCOPED_TRACE(controls[i].id);
        // A group runs from a control with the Group bit to the next one that has it. So On
        // carries the bit and the Off right after it must not, or the two would no longer exclude
        // each other.
        if (std::string(controls[i].text) == "On") {
            ++pairs;
            EXPECT_TRUE(controls[i].styles & Group);
            // Stops the test before the next lines read past the end, should an On button be the
            // last control.
            ASSERT_LT(i + 1, controls.size());
            EXPECT_EQ(controls[i + 1].kind, ControlKind::RadioButton);
            EXPECT_STREQ(controls[i + 1].text, "Off");
        } else {
            EXPECT_STREQ(controls[i].text, "Off");
            EXPECT_FALSE(controls[i].styles & Group);
        }
    }
    // Without this count the test would also pass if the loop met no On button.
    EXPECT_EQ(pairs, 4);
}

TEST(StringTable, AboutItemAndUnknownIds) {
    EXPECT_EQ(loadString(IDS_ABOUTBOX), u"About(&A)...");
    EXPECT_EQ(loadString(101), u"About(&A)...");
    // An unknown id, a negative one included, gives an empty string and no error.
    EXPECT_EQ(loadString(100), u"");
    EXPECT_EQ(loadString(-1), u"");
}

TEST(AppIcon, SixtyFourSquareWithTransparentCornersAndOpaqueCentre) {
    const Icon& icon = appIcon();
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    ASSERT_EQ(icon.argb.size(), 64u * 64u);
    // Pixels lie row by row with alpha in the top eight bits. The corner (63, 0) is index 63 and
    // (0, 63) is index 64 * 63 = 4032. The shift leaves a value from 0 to 255.
    const auto alpha = [&](int x, int y) { return icon.argb[static_cast<std::size_t>(y * 64 + x)] >> 24; };
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}})
        EXPECT_EQ(alpha(x, y), 0u) << x << "," << y;
    EXPECT_EQ(alpha(32, 32), 255u);
    // Edges are smoothed: some pixels are neither transparent nor opaque.
    EXPECT_TRUE(std::any_of(icon.argb.begin(), icon.argb.end(), [](std::uint32_t p) {
        const std::uint32_t a = p >> 24;
        return a > 0 && a < 255;
    }));
    // Addresses again: repeated calls and the lookup by id must give one and the same icon, which
    // the comparisons by pointer in the last test rely on.
    EXPECT_EQ(&appIcon(), &icon);
    EXPECT_EQ(findIcon(IDR_MAINFRAME), &icon);
    EXPECT_EQ(findIcon(129), nullptr);
}

// The icon the program starts with is the drawing's, pixel for pixel; a larger one, for 2x screens and
// Explorer's large views, is drawn at its size: its edges are smooth at that size, not steps of four.
TEST(AppIcon, DrawnAtEachSize) {
    // Compares whole pixel arrays, so the drawing has to give the same result each time it runs.
    EXPECT_EQ(drawAppIcon(APP_ICON_SIZE).argb, appIcon().argb);
    const Icon big = drawAppIcon(256);
    ASSERT_EQ(big.width, 256);
    ASSERT_EQ(big.argb.size(), 256u * 256u);
    const auto alpha = [&](int x, int y) { return big.argb[static_cast<std::size_t>(y * 256 + x)] >> 24; };
    EXPECT_EQ(alpha(0, 0), 0u);
    EXPECT_EQ(alpha(128, 128), 255u);
    // Through the body's rounded corner and its shadow, the alpha changes within groups of four pixels
    // (an enlarged 64-pixel icon keeps it the same in each group of four).
    bool finerThanFour = false;
    // Walks the left half of row 20 in groups of four and compares the second to fourth pixel with
    // the first. For x = 0 these are pixels 1, 2 and 3 against 0. The last group starts at 124,
    // and the first difference found ends the search.
    for (int x = 0; x + 4 <= 128 && !finerThanFour; x += 4)
        for (int i = 1; i < 4; ++i)
            finerThanFour = finerThanFour || alpha(x + i, 20) != alpha(x, 20);
    EXPECT_TRUE(finerThanFour);
}

// The backends show the icons the program installs: the About box's icon control and every window's
// default icon are the program's, and on Windows the program file holds that one under its id.
TEST(AppIcon, InstalledForTheWindowBackends) {
    // Starts from nothing installed, so that the null checks below hold whichever test ran before.
    setProgramIcons({});
    const DialogTemplate& about = dialogTemplate(IDD_ABOUTBOX);
    const auto iconControl =
        std::find_if(about.controls.begin(), about.controls.end(),
                     [](const ControlTemplate& c) { return c.kind == ControlKind::Icon; });
    ASSERT_NE(iconControl, about.controls.end());
    EXPECT_EQ(iconOfControl(*iconControl), nullptr);
    EXPECT_EQ(mainProgramIcon(), nullptr);

    installProgramIcons();
    // The pointer must be that of appIcon() itself, so installing may not put a copy in its place.
    EXPECT_EQ(iconOfControl(*iconControl), &appIcon());
    EXPECT_EQ(mainProgramIcon(), &appIcon());
    EXPECT_EQ(programFileIconId(appIcon()), IDR_MAINFRAME);
    // An icon that was never installed. It has no id in the program file, and the answer is 0.
    const Icon other;
    EXPECT_EQ(programFileIconId(other), 0);
    // Only an icon control's text is a resource id.
    EXPECT_EQ(iconOfControl(ControlTemplate{-1, ControlKind::Label, "128", 0, 0, 1, 1, 0}), nullptr);
    setProgramIcons({});
}

} // namespace
