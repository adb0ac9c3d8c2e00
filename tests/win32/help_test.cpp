// SPDX-License-Identifier: Apache-2.0
// The meanings on Windows, seen from outside: the main window's tooltip control holds a tool for every
// control and shows one under the mouse, F1 on a button, a list or an edit opens the window's help over
// it once, and the system menu's "What the camera will do..." tells the summary.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int LOAD_BUTTON = 1116;
constexpr int VIDEO_LENGTH = 1035;
constexpr unsigned SUMMARY_COMMAND = 32;
constexpr int MAIN_WINDOW_CONTROLS = 41;

struct Owned {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK findTips(HWND hwnd, LPARAM arg) {
    auto* owned = reinterpret_cast<Owned*>(arg);
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) == L"tooltips_class32" && GetWindow(hwnd, GW_OWNER) == owned->owner) {
        owned->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

class Help : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program_.started());
        main_ = program_.waitForDialog(LOAD_BUTTON);
        ASSERT_NE(main_, nullptr);
    }

    RunningProgram program_;
    HWND main_ = nullptr;
};

TEST_F(Help, EveryControlHasAToolAndHelpAndTheSummaryOpenOverTheWindow) {
    Owned owned{main_};
    EnumThreadWindows(program_.threadId(), findTips, reinterpret_cast<LPARAM>(&owned));
    ASSERT_NE(owned.found, nullptr) << "the window owns a tooltip control";
    EXPECT_EQ(SendMessageW(owned.found, TTM_GETTOOLCOUNT, 0, 0), MAIN_WINDOW_CONTROLS);

    // F1 on the focused button: the system turns it into WM_HELP for the window.
    pressKey(program_, VK_F1);
    const std::wstring help = answerMessageBox(program_, IDOK);
    EXPECT_EQ(help.rfind(L"Composes the config file the camera reads", 0), 0u) << "its purpose first";
    EXPECT_NE(help.find(L"\nLoad Config File: Loads a config file"), std::wstring::npos);
    EXPECT_NE(help.find(L"\nTimer: Opens the three daily work timers."), std::wstring::npos);

    // The box closed, the window takes its commands again.
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    chooseSystemMenuItem(main_, SUMMARY_COMMAND);
    const std::wstring summary = answerMessageBox(program_, IDOK);
    EXPECT_NE(summary.find(L"takes 1 Photo at 5M  2592x1944"), std::wstring::npos);
    EXPECT_NE(summary.find(L"It sends nothing"), std::wstring::npos);
    EXPECT_FALSE(program_.waitForExit(0));
}

BOOL CALLBACK findList(HWND hwnd, LPARAM arg) {
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    if (std::wstring(name) != L"ComboBox") return TRUE;
    *reinterpret_cast<HWND*>(arg) = hwnd;
    return FALSE;
}

// F1 is caught once for the whole window, whichever control has the keyboard: a list and an edit here,
// a button above.
TEST_F(Help, F1OnAListOrAnEditOpensTheHelpOnce) {
    HWND list = nullptr;
    EnumChildWindows(main_, findList, reinterpret_cast<LPARAM>(&list));
    ASSERT_NE(list, nullptr);
    for (HWND control : {list, GetDlgItem(main_, VIDEO_LENGTH)}) {
        SendMessageW(main_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        ASSERT_TRUE(waitUntil([&] { return focusedWindow(program_) == control; }));
        pressKey(program_, VK_F1);
        EXPECT_EQ(answerMessageBox(program_, IDOK).rfind(L"Composes the config file the camera reads", 0),
                  0u);
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
        EXPECT_FALSE(waitUntil([&] { return !IsWindowEnabled(main_); }, 1000)) << "the help opened twice";
    }
    EXPECT_FALSE(program_.waitForExit(0));
}

// The mouse resting on a button shows its tool tip: the mouse's messages reach the tooltip control.
TEST_F(Help, TheMouseOnAButtonShowsItsToolTip) {
    Owned owned{main_};
    EnumThreadWindows(program_.threadId(), findTips, reinterpret_cast<LPARAM>(&owned));
    ASSERT_NE(owned.found, nullptr);
    RECT button{};
    GetWindowRect(GetDlgItem(main_, LOAD_BUTTON), &button);
    const auto moveTo = [](int x, int y) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &input, sizeof input);
    };
    const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    // Two moves, then the mouse rests: each move starts the tool tip's delay again.
    moveTo(x + 1, y);
    moveTo(x, y);
    EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(owned.found) != FALSE; }))
        << "no tool tip over the button";
    EXPECT_FALSE(program_.waitForExit(0));
}

} // namespace
