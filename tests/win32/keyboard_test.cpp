// SPDX-License-Identifier: Apache-2.0
// The keyboard as on any Windows dialog, through the dialog's own navigation (IsDialogMessage): the
// first tab stop has the focus, Tab moves along the tab stops, an arrow in a radio group clicks the
// button it reaches, Enter is OK (with the exchange's refusal), Escape is Cancel.
#include "window_driver.h"

#include <gtest/gtest.h>

namespace {

constexpr int LOAD_BUTTON = 1116;
constexpr int DEFAULT_BUTTON = 1013;
constexpr int VIDEO_LENGTH = 1035;
constexpr int SERIAL_ON = 1105;
constexpr int SERIAL_OFF = 1106;

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program_.started());
        main_ = program_.waitForDialog(LOAD_BUTTON);
        ASSERT_NE(main_, nullptr);
    }
    bool focusIs(int id) {
        return waitUntil([&] { return focusedWindow(program_) == GetDlgItem(main_, id); });
    }

    RunningProgram program_;
    HWND main_ = nullptr;
};

TEST_F(Keyboard, TabGoesFromTheFirstTabStopToTheNextAndEscapeEndsTheProgram) {
    EXPECT_TRUE(focusIs(LOAD_BUTTON)) << "the first tab stop has the focus when the window opens";
    pressKey(program_, VK_TAB);
    EXPECT_TRUE(focusIs(DEFAULT_BUTTON));
    pressKey(program_, VK_ESCAPE);
    EXPECT_TRUE(program_.waitForExit(20000));
}

TEST_F(Keyboard, EnterReadsTheBoxesAndARefusedBoxGetsTheFocusWithItsTextSelected) {
    setText(main_, VIDEO_LENGTH, L"abc");
    focusControl(main_, VIDEO_LENGTH);
    ASSERT_TRUE(focusIs(VIDEO_LENGTH));
    pressKey(program_, VK_RETURN);
    EXPECT_EQ(answerMessageBox(program_, IDOK), L"请输入一个正整数。");
    ASSERT_TRUE(focusIs(VIDEO_LENGTH)) << "the refused box has the focus";
    const LRESULT selection = SendMessageW(GetDlgItem(main_, VIDEO_LENGTH), EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 3) << "its whole text is selected";
    EXPECT_FALSE(program_.waitForExit(0)) << "a refused box keeps the window open";
    // With a number the exchange succeeds and Enter ends the window, and the program with it.
    setText(main_, VIDEO_LENGTH, L"12");
    pressKey(program_, VK_RETURN);
    EXPECT_TRUE(program_.waitForExit(20000));
}

// The question has no owner of its own asking: once it is closed, the window is active again and the
// button has the keyboard, so the next key reaches it.
TEST_F(Keyboard, AfterAMessageBoxTheKeyboardIsBackOnTheControlThatHadIt) {
    focusControl(main_, DEFAULT_BUTTON);
    ASSERT_TRUE(focusIs(DEFAULT_BUTTON));
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        pressKey(program_, VK_SPACE);
        EXPECT_NE(answerMessageBox(program_, IDNO).find(L"Restore default config"), std::wstring::npos);
        EXPECT_TRUE(focusIs(DEFAULT_BUTTON)) << "the keyboard is not back on the button";
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        EXPECT_TRUE(waitUntil([&] {
            return GetGUIThreadInfo(program_.threadId(), &info) && info.hwndActive == main_;
        })) << "the window is not active again";
    }
    pressKey(program_, VK_ESCAPE);
    EXPECT_TRUE(program_.waitForExit(20000));
}

TEST_F(Keyboard, AnArrowInARadioGroupClicksTheButtonItReaches) {
    focusControl(main_, SERIAL_OFF);
    ASSERT_TRUE(focusIs(SERIAL_OFF));
    pressKey(program_, VK_LEFT);
    // "On" clicked: its handler runs the serial-number dialog over the main window.
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(main_); })) << "nothing opened";
    HWND serial = program_.waitForDialog(0);
    ASSERT_NE(serial, nullptr);
    ASSERT_NE(serial, main_);
    pressKey(program_, VK_ESCAPE);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    // Cancelled: the switch shows Off again.
    EXPECT_FALSE(isChecked(main_, SERIAL_ON));
    EXPECT_TRUE(isChecked(main_, SERIAL_OFF));
}

} // namespace
