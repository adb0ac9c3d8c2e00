// SPDX-License-Identifier: Apache-2.0
// The disabled texts of the 4G setup under Wine, measured on the window's pixels: the setup paints its
// own blue, on which the system's grey for disabled text is too faint; every one keeps 3 : 1, the
// disabled lists' shown entries too.
#include "four_g_setup_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::wstring className(HWND hwnd) {
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    return name;
}

struct Measured {
    int id;
    std::wstring kind;
    double ratio; // the text's strongest pixel against the control's commonest colour
};

// Each disabled text, edit or list that shows a text.
std::vector<Measured> measureDisabledTexts(HWND dlg) {
    const WindowPicture picture = takePicture(dlg);
    std::vector<Measured> found;
    for (HWND child = GetWindow(dlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = className(child);
        if (IsWindowEnabled(child) || !IsWindowVisible(child) ||
            (kind != L"Static" && kind != L"Edit" && kind != L"ComboBox"))
            continue;
        const TextOnBackground text = measureText(picture, textArea(child));
        // A control whose pixels are all of one colour shows no text.
        if (text.colours > 1) found.push_back({GetDlgCtrlID(child), kind, text.ratio});
    }
    return found;
}

TEST(DisabledTexts, TheFourGSetupsDisabledTextsKeepThreeToOneInAutoMode) {
    FourGSetupRun run;
    ASSERT_NO_FATAL_FAILURE(openFourGSetupIn(run, L"Auto"));
    HWND setup = run.setup;
    // The MMS APN's box stands for the groups the mode turns off.
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(GetDlgItem(setup, 1081)); }));
    // A country and an operator: the preset fills the turned-off boxes, which then show texts.
    ASSERT_TRUE(pickIndex(setup, 1124, 31));
    ASSERT_TRUE(pickIndex(setup, 1126, 7));
    // The preset's nine network texts and Gmail's server, port and password, in disabled boxes, and the
    // disabled "Encrypt" list's entry, once the program has painted them.
    constexpr int DISABLED_EDITS_WITH_TEXT = 12;
    constexpr int ENCRYPT = 1145;
    std::vector<Measured> measured;
    const auto showsTheirTexts = [&] {
        paintNow(setup);
        measured = measureDisabledTexts(setup);
        int edits = 0;
        bool encrypt = false;
        for (const Measured& m : measured) {
            edits += m.kind == L"Edit" ? 1 : 0;
            encrypt |= m.id == ENCRYPT;
        }
        return edits >= DISABLED_EDITS_WITH_TEXT && encrypt;
    };
    ASSERT_FALSE(IsWindowEnabled(GetDlgItem(setup, ENCRYPT)));
    ASSERT_GE(SendDlgItemMessageW(setup, ENCRYPT, CB_GETCURSEL, 0, 0), 0) << "the list shows no entry";
    EXPECT_TRUE(waitUntil(showsTheirTexts));
    std::map<std::wstring, int> kinds;
    for (const Measured& m : measured) {
        SCOPED_TRACE(m.id);
        ++kinds[m.kind];
        EXPECT_GE(m.ratio, 3.0) << std::string(m.kind.begin(), m.kind.end());
    }
    EXPECT_GE(kinds[L"Edit"], DISABLED_EDITS_WITH_TEXT);
    EXPECT_GE(kinds[L"ComboBox"], 1);
    ASSERT_NO_FATAL_FAILURE(cancelFourGSetupAndExit(run));
}

} // namespace
