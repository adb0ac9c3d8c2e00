// SPDX-License-Identifier: Apache-2.0
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/scripted/scripted_window_system.h"
#include "system/text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

namespace {

// Two independent radio pairs, each started by its first button; the label between them starts a
// group too, as static texts do.
constexpr ControlTemplate CONTROLS[] = {
    {1, ControlKind::PushButton, "OK", 0, 0, 50, 14, TabStop | Group},
    {20, ControlKind::Label, "First", 0, 20, 40, 8, Group},
    {21, ControlKind::RadioButton, "On", 40, 20, 25, 10, TabStop | Group},
    {22, ControlKind::RadioButton, "Off", 70, 20, 25, 10, TabStop},
    {30, ControlKind::Label, "Second", 0, 40, 40, 8, Group},
    {31, ControlKind::RadioButton, "On", 40, 40, 25, 10, TabStop | Group},
    {32, ControlKind::RadioButton, "Off", 70, 40, 25, 10, TabStop},
    {40, ControlKind::DropList, "", 0, 60, 60, 30, TabStop | Group},
    {50, ControlKind::CheckBox, "Box", 0, 80, 60, 10, TabStop},
};
constexpr DialogTemplate TEMPLATE = {
    901, 120, 100, "Controls", "MS Shell Dlg", 8, CaptionBar | ModalFrame, CONTROLS};

class ControlsDlg : public CDialogEx {
  public:
    explicit ControlsDlg(CDialogEx* parent = nullptr) : CDialogEx(TEMPLATE, parent) {
        onCommand(21, Notify::Clicked, &ControlsDlg::OnFirstOn);
        onCommand(40, Notify::SelChange, &ControlsDlg::OnListChange);
    }
    void OnFirstOn() { ++firstOnClicks; }
    void OnListChange() { selections.push_back(item(40).curSel()); }
    int firstOnClicks = 0;
    std::vector<int> selections;
};

class Dialogs : public ::testing::Test {
  protected:
    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};
};

TEST_F(Dialogs, RadioGroupsEndAtTheNextGroupStart) {
    ControlsDlg dlg;
    ws_.expectDialog(901, [&](CDialogEx& d) {
        d.userClick(21);
        d.userClick(31);
        EXPECT_EQ(d.IsDlgButtonChecked(21), BST_CHECKED);
        d.userClick(22);
        EXPECT_EQ(d.IsDlgButtonChecked(21), BST_UNCHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(22), BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(31), BST_CHECKED); // the other pair is untouched
        d.userClick(21);
        d.userClick(21); // clicking a checked button reports the click again
        EXPECT_EQ(dlg.firstOnClicks, 3);
        d.userClick(50);
        EXPECT_EQ(d.IsDlgButtonChecked(50), BST_CHECKED);
        d.userClick(50);
        EXPECT_EQ(d.IsDlgButtonChecked(50), BST_UNCHECKED);
    });
    dlg.DoModal();
}

// Entries copied from passing texts and entries shown from a table keep their texts, in order, however
// many are added and across a reset.
TEST_F(Dialogs, ListEntriesKeepTheirTextsWhateverTheirSource) {
    static constexpr std::u16string_view table[] = {u"first table entry", u"second table entry"};
    ControlsDlg dlg;
    ws_.expectDialog(901, [&](CDialogEx& d) {
        CComboBox list(&d.item(40));
        for (int round = 0; round < 2; ++round) {
            list.ResetContent();
            list.AddStaticStrings(table);
            for (int i = 0; i < 40; ++i)
                list.AddString(u"a passing entry number " +
                               std::u16string(1, static_cast<char16_t>(u'A' + i)));
            list.AddStaticString(table[0]);
            ASSERT_EQ(list.GetCount(), 43);
            EXPECT_EQ(list.GetLBText(1), u"second table entry");
            EXPECT_EQ(list.GetLBText(2), u"a passing entry number A");
            EXPECT_EQ(list.GetLBText(41), u"a passing entry number h");
            EXPECT_EQ(list.GetLBText(42), u"first table entry");
        }
    });
    dlg.DoModal();
}

TEST_F(Dialogs, ListsKeepOrderAndReportNoSelectionAsMinusOne) {
    ControlsDlg dlg;
    ws_.expectDialog(901, [&](CDialogEx& d) {
        CComboBox list(&d.item(40));
        EXPECT_EQ(list.GetCurSel(), -1);
        list.AddString(u"b");
        list.AddString(u"a");
        EXPECT_EQ(list.GetLBText(0), u"b");
        EXPECT_EQ(list.SetCurSel(1), 1);
        EXPECT_EQ(list.SetCurSel(2), -1); // no such entry: no selection
        EXPECT_EQ(list.GetCurSel(), -1);
        EXPECT_TRUE(dlg.selections.empty()); // the program's own selections are not notifications
        d.userSelect(40, 0);
        d.EnableDlgItem(40, false);
        d.userSelect(40, 1); // a disabled list takes no input
        list.ResetContent();
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.GetCurSel(), -1);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.selections, std::vector<int>{0});
}

TEST_F(Dialogs, NestedModalRunsOwnTheirParentAndUnwind) {
    ControlsDlg outer;
    ws_.expectDialog(901, [&](CDialogEx& d) {
        EXPECT_EQ(activeDialog(), &d);
        ControlsDlg inner; // no parent given: the running dialog owns it
        EXPECT_EQ(inner.parent(), &d);
        EXPECT_EQ(inner.DoModal(), IDOK);
        EXPECT_EQ(activeDialog(), &d);
        d.userCancel();
    });
    ws_.expectDialog(901, [](CDialogEx& d) { d.userEnter(); }); // focus on OK button: clicks it
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(activeDialog(), nullptr);
    EXPECT_EQ(ws_.opened, (std::vector<int>{901, 901}));
}

TEST_F(Dialogs, UnscriptedDialogIsAnErrorWhenStrict) {
    ControlsDlg dlg;
    EXPECT_THROW(dlg.DoModal(), std::logic_error);
    ws_.strict = false;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(FileDialog, FilterTextGivesTwoChoices) {
    auto filters = parseFileFilter(u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].label, u"Config file(*.cfg)");
    EXPECT_EQ(filters[0].pattern, u"*.cfg");
    EXPECT_EQ(filters[1].label, u"All files(*.*)");
    EXPECT_EQ(filters[1].pattern, u"*.*");
}

TEST(FileDialog, SaveFormAppendsTheDefaultExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/menu", "/tmp/menu.cfg"},     {"/tmp/menu.cfg", "/tmp/menu.cfg"},
        {"/tmp/menu.txt", "/tmp/menu.txt"}, {"/tmp/a.b/menu", "/tmp/a.b/menu.cfg"},
        {"/tmp/.cfg", "/tmp/.cfg.cfg"},
    };
    for (auto [typed, saved] : cases)
        EXPECT_EQ(withDefaultExtension(typed, u"cfg"), saved) << typed;
}

TEST_F(Dialogs, FileDialogRequestAndResult) {
    ws_.answerFileDialog("/tmp/camera");
    ws_.answerFileDialog(std::nullopt);
    CFileDialog save(false, u"cfg", u"menu", u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||", nullptr);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/camera.cfg");
    CFileDialog open(true, u"cfg", u"menu", u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||", nullptr);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    ASSERT_EQ(ws_.fileDialogs.size(), 2u);
    EXPECT_FALSE(ws_.fileDialogs[0].open);
    EXPECT_EQ(ws_.fileDialogs[0].initialName, u"menu");
    EXPECT_EQ(ws_.fileDialogs[0].selectedFilter, 0);
    EXPECT_EQ(ws_.fileDialogs[0].filters.size(), 2u);
}

// The open form, as the platforms' Open dialogs: a name without an extension that names no file opens
// the file with the default extension when there is one; any other name is taken as chosen.
TEST_F(Dialogs, OpenTakesTheNameWithTheDefaultExtensionWhenOnlyThatExists) {
    const TempFolder folder("open");
    const std::filesystem::path& dir = folder.path();
    for (const char* name : {"menu.cfg", "both", "both.cfg", "notes.txt.cfg"})
        std::ofstream(dir / name) << "x";
    const std::string d = dir.string() + "/";
    const std::pair<std::string, std::string> cases[] = {
        {"menu", "menu.cfg"},       // only menu.cfg exists
        {"both", "both"},           // the name as typed exists: it is the one chosen
        {"menu.cfg", "menu.cfg"},   // typed with its extension
        {"missing", "missing"},     // neither exists: the load will say so
        {"notes.txt", "notes.txt"}, // has an extension of its own
    };
    for (const auto& [typed, opened] : cases) {
        ws_.answerFileDialog(d + typed);
        CFileDialog open(true, u"cfg", u"menu", u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||", nullptr);
        ASSERT_EQ(open.DoModal(), IDOK);
        EXPECT_EQ(open.GetPathName(), d + opened) << typed;
    }
    // The save form appends the extension to a name without one, whether or not such files exist.
    ws_.answerFileDialog(d + "both");
    CFileDialog save(false, u"cfg", u"menu", u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||", nullptr);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), d + "both.cfg");
}

TEST(Text, Utf8RoundTrip) {
    const std::u16string samples[] = {u"", u"Fernhollow", u"微软雅黑", u"\uFFE9\u0141", u"\U0001F4F7"};
    for (const auto& s : samples)
        EXPECT_EQ(fromUtf8(toUtf8(s)), s);
}

// The one edit distance behind every "did you mean": a slip of one letter is 1 whatever its case, a
// swap of two letters 2.
TEST(Text, EditDistanceIgnoresAsciiCaseOnly) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t distance;
    };
    for (const Case& c : {Case{"", "", 0}, Case{"", "set", 3}, Case{"set", "", 3}, Case{"sett", "set", 1},
                          Case{"SET", "set", 0}, Case{"langauge", "language", 2}, Case{"show", "shown", 1},
                          Case{"Zo\xC3\xAB", "zo\xC3\x8B", 1}}) {
        EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

// The bounded distance is the full one up to its limit, at every limit: near and far pairs, texts much
// longer than the other, and differences at either end, where the band's edges are.
TEST(Text, EditDistanceWithinIsTheDistanceUpToItsLimit) {
    const std::pair<std::string, std::string> pairs[] = {{"", ""},
                                                         {"", "set"},
                                                         {"sett", "set"},
                                                         {"SET", "set"},
                                                         {"langauge", "language"},
                                                         {"vodaphone", "germany / vodafone"},
                                                         {"sweden / halebop", "sweden / hallon"},
                                                         {"abcdefgh", "hgfedcba"},
                                                         {"xabcdefgh", "abcdefghx"},
                                                         {"kitten", "sitting"},
                                                         {"abcxyz", "xyzabc"},
                                                         {"a", "bbbbbbbbba"},
                                                         {"sweden", "wsedenxxxxxxxxyz"},
                                                         {"telia", "zzzzzzzzzzzzzzzztelia"},
                                                         {std::string(40, 'a'), std::string(43, 'a') + "b"},
                                                         {std::string(60, 'z'), "telia"},
                                                         {"Zo\xC3\xAB", "zo\xC3\x8B"}};
    for (const auto& [a, b] : pairs)
        for (std::size_t limit = 0; limit <= a.size() + b.size() + 2; ++limit) {
            const std::size_t full = editDistance(a, b);
            EXPECT_EQ(editDistanceWithin(a, b, limit), std::min(full, limit))
                << a << " / " << b << " " << limit;
            EXPECT_EQ(editDistanceWithin(b, a, limit), std::min(full, limit))
                << b << " / " << a << " " << limit;
        }
}

// One text against many: the distance is editDistance's, and the floor that orders the nearest names
// is never above it: the count of bytes one text holds more often than the other, case ignored.
TEST(Text, EditDistancesFromAreTheDistancesAndTheirFloors) {
    struct Case {
        std::string a, b;
        std::size_t floor;
    };
    const Case cases[] = {{"", "", 0},
                          {"", "set", 3},
                          {"SET", "set", 0},
                          {"abc", "xyz", 3},
                          {"abcdefgh", "hgfedcba", 0},
                          {"kitten", "sitting", 3},
                          {"vodaphone", "germany / vodafone", 11},
                          {std::string(60, 'z'), "telia", 60},
                          {"aab", "abb", 1}};
    for (const Case& c : cases) {
        EditDistancesFrom from(c.a); // used again, as for many names
        EXPECT_EQ(from.floorTo(c.b), c.floor) << c.a << " / " << c.b;
        EXPECT_EQ(from.floorTo(c.b), c.floor) << c.a << " / " << c.b << ", again";
        EXPECT_EQ(EditDistancesFrom(c.b).floorTo(c.a), c.floor) << c.b << " / " << c.a;
        EXPECT_EQ(from.to(c.b), editDistance(c.a, c.b)) << c.a << " / " << c.b;
        EXPECT_EQ(from.to(c.b), editDistance(c.a, c.b)) << c.a << " / " << c.b << ", again";
        EXPECT_LE(c.floor, editDistance(c.a, c.b)) << c.a << " / " << c.b;
    }
}

// The bit-vector distance against the table, on texts of every length around the 64 and 128 bytes a
// word and two hold, over an alphabet small enough for many matches, case mixed.
TEST(Text, EditDistancesFromMatchTheTableAcrossWords) {
    std::mt19937 random(1660);
    const std::string letters = "abcABC /";
    const auto text = [&](std::size_t length) {
        std::string out;
        for (std::size_t i = 0; i < length; ++i)
            out += letters[random() % letters.size()];
        return out;
    };
    for (const std::size_t length : {1u, 2u, 20u, 63u, 64u, 65u, 127u, 128u, 129u, 200u}) {
        const std::string a = text(length);
        const EditDistancesFrom from(a);
        for (int round = 0; round < 40; ++round) {
            const std::string b = text(random() % 150);
            EXPECT_EQ(from.to(b), editDistance(a, b)) << a << " / " << b;
        }
        EXPECT_EQ(from.to(""), a.size());
        EXPECT_EQ(from.to(a), 0u);
    }
}

} // namespace
