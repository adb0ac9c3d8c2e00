// SPDX-License-Identifier: Apache-2.0
// What another program does to tarnwick.exe's windows: a dialog it opens appears over the window that
// opened it, and a text it sets into an edit reaches the dialog whole, to be refused as a typed one is.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int LOAD_BUTTON = 1116;
constexpr int ORG_NAME_ON = 1109;
constexpr int ORG_NAME = 1079;

POINT centreOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class FromOutside : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program_.started());
        main_ = program_.waitForDialog(LOAD_BUTTON);
        ASSERT_NE(main_, nullptr);
    }
    // The organisation-name dialog, opened from the main window moved to the screen's top left corner,
    // away from the middle where a dialog centred on the screen would be.
    HWND openOrgName() {
        SetWindowPos(main_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        click(main_, ORG_NAME_ON);
        return program_.waitForDialog(ORG_NAME);
    }

    RunningProgram program_;
    HWND main_ = nullptr;
};

TEST_F(FromOutside, ADialogOpensCentredOnTheWindowThatOpenedIt) {
    HWND dialog = openOrgName();
    ASSERT_NE(dialog, nullptr);
    const POINT over = centreOf(main_), shown = centreOf(dialog);
    EXPECT_LE(std::abs(shown.x - over.x), 1) << shown.x << " against the main window's " << over.x;
    EXPECT_LE(std::abs(shown.y - over.y), 1) << shown.y << " against the main window's " << over.y;
}

TEST_F(FromOutside, ATextTooLongForTheEditIsRefusedWholeByTheExchange) {
    HWND dialog = openOrgName();
    ASSERT_NE(dialog, nullptr);
    setText(dialog, ORG_NAME, std::wstring(200, L'A'));
    click(dialog, IDOK);
    // A message box disables the dialog under it (which has an OK button too).
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(dialog); })) << "no message box over the dialog";
    const std::wstring said = answerMessageBox(program_, IDOK);
    EXPECT_NE(said.find(L"多于"), std::wstring::npos) << "the exchange's refusal of a text too long";
    EXPECT_NE(program_.waitForDialog(ORG_NAME), nullptr) << "the dialog stays open";
}

} // namespace
