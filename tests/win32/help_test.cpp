// SPDX-License-Identifier: Apache-2.0
// The meanings on Windows, seen from outside: the main window's tooltip control holds a tool for every
// control, the system's Help (WM_HELP, what F1 sends) opens the window's help over it, and the system
// menu's "What the camera will do..." tells the summary.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int LOAD_BUTTON = 1116;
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

} // namespace
