// SPDX-License-Identifier: Apache-2.0
// The disabled texts of the 4G setup under Wine, measured on the window's pixels: the setup paints its
// own blue, on which the system's grey for disabled text is too faint; every one keeps 3 : 1.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

double luminance(std::uint32_t rgb) {
    const auto channel = [](unsigned v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

// Each disabled text or edit that shows a text: its client area, where no frame is.
std::vector<Measured> measureDisabledTexts(HWND dlg) {
    const WindowPicture picture = takePicture(dlg);
    std::vector<Measured> found;
    for (HWND child = GetWindow(dlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = className(child);
        if (IsWindowEnabled(child) || !IsWindowVisible(child) || (kind != L"Static" && kind != L"Edit"))
            continue;
        RECT r;
        GetClientRect(child, &r);
        MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&r), 2);
        std::map<std::uint32_t, int> counts;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                ++counts[picture.at(x - picture.left, y - picture.top) & 0xFFFFFF];
        if (counts.empty()) continue;
        std::uint32_t background = counts.begin()->first;
        for (const auto& [colour, count] : counts)
            if (count > counts[background]) background = colour;
        double strongest = 1;
        for (const auto& [colour, count] : counts)
            strongest = std::max(strongest, contrast(colour, background));
        // A control whose pixels are all of one colour shows no text.
        if (counts.size() > 1) found.push_back({GetDlgCtrlID(child), kind, strongest});
    }
    return found;
}

TEST(DisabledTexts, TheFourGSetupsDisabledTextsKeepThreeToOneInAutoMode) {
    RunningProgram program;
    ASSERT_TRUE(program.started());
    HWND main = program.waitForDialog(1117);
    ASSERT_NE(main, nullptr);
    HWND setup = openFourGSetup(program, main);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(pick(setup, 1122, L"Auto"));
    // The MMS APN's box stands for the groups the mode turns off.
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(GetDlgItem(setup, 1081)); }));
    // A country and an operator: the preset fills the turned-off boxes, which then show texts.
    ASSERT_TRUE(pickIndex(setup, 1124, 31));
    ASSERT_TRUE(pickIndex(setup, 1126, 7));
    // The preset's nine network texts and Gmail's server, port and password, in disabled boxes, once
    // the program has painted them.
    constexpr int DISABLED_EDITS_WITH_TEXT = 12;
    std::vector<Measured> measured;
    const auto showsTheirTexts = [&] {
        paintNow(setup);
        measured = measureDisabledTexts(setup);
        int edits = 0;
        for (const Measured& m : measured)
            edits += m.kind == L"Edit" ? 1 : 0;
        return edits >= DISABLED_EDITS_WITH_TEXT;
    };
    EXPECT_TRUE(waitUntil(showsTheirTexts));
    std::map<std::wstring, int> kinds;
    for (const Measured& m : measured) {
        SCOPED_TRACE(m.id);
        ++kinds[m.kind];
        EXPECT_GE(m.ratio, 3.0) << std::string(m.kind.begin(), m.kind.end());
    }
    EXPECT_GE(kinds[L"Edit"], DISABLED_EDITS_WITH_TEXT);
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    click(main, 2);
    EXPECT_TRUE(program.waitForExit(20000));
}

} // namespace
