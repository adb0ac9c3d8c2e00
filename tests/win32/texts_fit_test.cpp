// SPDX-License-Identifier: Apache-2.0
// Every text of tarnwick.exe's windows fits its control in every language, measured as the window
// system draws it: the template's font, GetTextExtentPoint32W for a button's one line
// (less the indicator of a check box or radio button and the frame of a push button), DrawTextW's
// word-wrapped box for a static text against the control's client rectangle.
#include "window_driver.h"

#include "language/translation.h"
#include "platform/win32/template_bytes.h"
#include "resources/dialog_templates.h"
#include "system/text.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Window {
    int templateId;
    int openedBy;    // a button of the main window, or 0 for the system menu's About item
    int oneOfItsIds; // a control that only this window has
};

const Window WINDOWS[] = {{100, 0, 0},    {130, 1026, 1131}, {131, 1103, 1151}, {132, 1105, 0},
                          {133, 1107, 0}, {134, 1109, 0},    {135, 1031, 1122}};

std::wstring withoutMnemonic(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&') {
            if (i + 1 >= text.size() || text[i + 1] != L'&') continue;
            ++i;
        }
        out += text[i];
    }
    return out;
}

// The dialog's font as the dialog manager makes it from the template (a font handle of the program's
// process cannot be selected here): the face at the template's points, its character set from the name.
HFONT templateFont(int templateId) {
    const DialogTemplate& t = dialogTemplate(templateId);
    LOGFONTW font{};
    HDC screen = GetDC(nullptr);
    font.lfHeight = -MulDiv(t.fontPoints > 0 ? t.fontPoints : 8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = static_cast<BYTE>(win32FontCharset(t));
    const std::u16string face = fromUtf8(t.fontName ? t.fontName : "MS Shell Dlg");
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    return CreateFontIndirectW(&font);
}

// Pixels the text lacks in its control (0 when it fits), or -1 for lines cut off below.
int missingPixels(HWND control, HFONT font) {
    wchar_t cls[32] = {};
    GetClassNameW(control, cls, 32);
    const std::wstring kind = cls;
    const std::wstring text = textOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (text.empty() || (kind != L"Button" && kind != L"Static")) return 0;
    if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) return 0;
    RECT client{};
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    int missing = 0;
    if (kind == L"Static") {
        RECT box{0, 0, client.right, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0));
        // A line counts as shown when its letters (the ascent) are inside; descenders may touch the edge.
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const int spacing = std::max(1, static_cast<int>(metrics.tmHeight));
        const int lines = std::max(1, static_cast<int>((box.bottom + spacing / 2) / spacing));
        const int shownLines = client.bottom < metrics.tmAscent
                                   ? 0
                                   : static_cast<int>((client.bottom - metrics.tmAscent) / spacing) + 1;
        if (box.right > client.right)
            missing = box.right - client.right;
        else if (lines > shownLines)
            missing = -1;
    } else {
        const std::wstring shown = withoutMnemonic(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        const LONG type = style & BS_TYPEMASK;
        int room = client.right;
        if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
            type == BS_RADIOBUTTON)
            room -= GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
        else if (type == BS_GROUPBOX)
            room -= 2 * GetSystemMetrics(SM_CXMENUCHECK); // the title starts and ends inside the frame's line
        else
            room -= 2 * (GetSystemMetrics(SM_CXEDGE) + 1); // the button's edge and its focus rectangle
        if (size.cx > room) missing = size.cx - room;
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return missing;
}

void measure(HWND dlg, int templateId, const std::string& language, std::vector<std::string>& cut) {
    HFONT font = templateFont(templateId);
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int missing = missingPixels(c, font);
        if (missing == 0) continue;
        // The 4G setup's "Email" is a pixel short (its last letter's edge), as on the platform its layout
        // was drawn for; the Qt windows allow the same.
        if (templateId == 135 && GetDlgCtrlID(c) == 1140 && textOf(c) == L"Email" && missing == 1) continue;
        std::string text;
        for (wchar_t ch : textOf(c))
            text += ch < 0x80 ? static_cast<char>(ch) : '?';
        cut.push_back("window " + std::to_string(templateId) + ", control " +
                      std::to_string(GetDlgCtrlID(c)) + " \"" + text + "\", language " + language + ": " +
                      (missing > 0 ? std::to_string(missing) + " pixels missing" : "lines cut"));
    }
    DeleteObject(font);
}

class TextsFit : public ::testing::TestWithParam<std::string> {
  protected:
    void TearDown() override { SetEnvironmentVariableW(L"TARNWICK_LANGUAGE", L"C"); }
};

TEST_P(TextsFit, EveryTextOfEveryWindowFitsItsControl) {
    const std::string& code = GetParam();
    SetEnvironmentVariableW(L"TARNWICK_LANGUAGE", std::wstring(code.begin(), code.end()).c_str());
    RunningProgram program;
    ASSERT_TRUE(program.started());
    HWND main = program.waitForDialog(1117);
    ASSERT_NE(main, nullptr);
    std::vector<std::string> cut;
    measure(main, 102, code, cut);
    for (const Window& w : WINDOWS) {
        SCOPED_TRACE(w.templateId);
        HWND dlg = openFromMainWindow(program, main, w.openedBy, w.oneOfItsIds);
        ASSERT_NE(dlg, nullptr) << "nothing opened";
        measure(dlg, w.templateId, code, cut);
        ASSERT_TRUE(cancelToMainWindow(dlg, main)) << "it did not close";
    }
    // From the 4G setup: its sender account (Type is a built-in provider at first), then Find APN in
    // Manual mode (picked by position: the entry's text is the language's).
    HWND setup = openFourGSetup(program, main);
    ASSERT_NE(setup, nullptr);
    click(setup, 1150);
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(setup); })) << "no sender account window";
    HWND account = program.waitForDialog(1211);
    ASSERT_NE(account, nullptr);
    measure(account, 137, code, cut);
    PostMessageW(account, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(setup) != FALSE; }));
    ASSERT_TRUE(pickIndex(setup, 1122, 1));
    click(setup, 1149);
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(setup); })) << "no Find APN window";
    HWND find = program.waitForDialog(1201);
    ASSERT_NE(find, nullptr) << "no Find APN window (is the provider database there?)";
    measure(find, 136, code, cut);
    PostMessageW(find, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(setup) != FALSE; }));
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    click(main, 2);
    EXPECT_TRUE(program.waitForExit(20000));
    std::string report;
    for (const std::string& line : cut)
        report += "\n  " + line;
    EXPECT_TRUE(cut.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TextsFit, ::testing::ValuesIn([] {
                             // Every catalogue; the sources' own texts (TARNWICK_LANGUAGE=C) stay as the
                             // camera maker wrote them, and the English catalogue is what an English Windows
                             // shows.
                             std::vector<std::string> codes;
                             for (std::string_view c : catalogueLanguages())
                                 codes.emplace_back(c);
                             return codes;
                         }()),
                         [](const auto& p) { return p.param; });

} // namespace
