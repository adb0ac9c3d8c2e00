// SPDX-License-Identifier: Apache-2.0
// tarnwick.exe under Wine, operated from outside by window messages only, saves byte for byte what the
// Linux program saves for the same steps. The expected files come from the Linux build's tarnwick-cfg
// (`new`, then `set` with the same choices), made by the test fixture before these cases run.
#include "window_driver.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#ifndef TARNWICK_EXPECTED_DIR
#error "TARNWICK_EXPECTED_DIR: the folder of the files the Linux program saved"
#endif

namespace {

constexpr int SAVE_BUTTON = 1117;
constexpr int EXIT_BUTTON = 2;

struct Steps {
    const char* name; // also the expected file's name, <name>.cfg
    std::function<void(RunningProgram&, HWND main)> run;
};

// Saves under a name typed without its extension: the dialog's default extension makes it name.cfg.
std::vector<std::uint8_t> saveAndExit(RunningProgram& program, HWND main, const std::wstring& folder) {
    click(main, SAVE_BUTTON);
    EXPECT_TRUE(answerFileDialog(program, folder + L"saved"));
    EXPECT_EQ(answerMessageBox(program, IDOK), L"Save Config File OK!");
    HWND again = program.waitForDialog(SAVE_BUTTON);
    EXPECT_EQ(again, main);
    click(main, EXIT_BUTTON);
    EXPECT_TRUE(program.waitForExit(20000)) << "Exit did not end the program";
    return fileBytes(folder + L"saved.cfg");
}

void setTimer1(RunningProgram& program, HWND main) {
    click(main, 1026);
    HWND timer = program.waitForDialog(1131);
    ASSERT_NE(timer, nullptr);
    if (!isChecked(timer, 1131)) click(timer, 1131);
    // The check turns the timer's boxes on; the texts go in once it has.
    ASSERT_TRUE(waitUntil([&] { return isChecked(timer, 1131); }));
    setText(timer, 1058, L"7");
    setText(timer, 1059, L"30");
    setText(timer, 1061, L"18");
    setText(timer, 1060, L"0");
    click(timer, IDOK);
    ASSERT_NE(program.waitForDialog(SAVE_BUTTON), nullptr) << "the timer dialog stayed open";
}

void setPassword(RunningProgram& program, HWND main) {
    click(main, 1103);
    HWND password = program.waitForDialog(1064);
    ASSERT_NE(password, nullptr);
    setText(password, 1064, L"1234");
    click(password, IDOK);
    ASSERT_NE(program.waitForDialog(SAVE_BUTTON), nullptr) << "the password dialog stayed open";
    EXPECT_TRUE(isChecked(main, 1103));
    EXPECT_FALSE(isChecked(main, 1104));
}

void setAutoOperator(RunningProgram& program, HWND main) {
    click(main, 1031);
    HWND setup = program.waitForDialog(1122);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(pick(setup, 1122, L"Auto"));
    ASSERT_TRUE(pickIndex(setup, 1124, 2));
    ASSERT_TRUE(pickIndex(setup, 1126, 1));
    click(setup, IDOK);
    // The example accounts file has no accounts: OK asks whether to save without Gmail's; Yes.
    EXPECT_EQ(answerMessageBox(program, IDYES),
              L"Gmail has no sender account, so the camera cannot send e-mail. Save anyway?");
    ASSERT_NE(program.waitForDialog(SAVE_BUTTON), nullptr) << "the 4G setup stayed open";
}

// Changes another program makes with no notification: the window shows them, so the save has them.
void setWithoutNotice(RunningProgram&, HWND main) {
    ASSERT_TRUE(selectWithoutNotice(main, 1015, 1)); // Language
    ASSERT_TRUE(selectWithoutNotice(main, 1022, 1)); // Date Stamp
    checkWithoutNotice(main, 1106, false);           // Serial No.: On, with Off cleared
    checkWithoutNotice(main, 1105, true);
}

const Steps STEPS[] = {
    {"defaults", [](RunningProgram&, HWND) {}},
    {"auto_operator", setAutoOperator},
    {"timer", setTimer1},
    {"password", setPassword},
    {"without_notice", setWithoutNotice},
};

class SaveSteps : public ::testing::TestWithParam<Steps> {};

TEST_P(SaveSteps, SavesWhatTheLinuxProgramSaves) {
    const Steps& steps = GetParam();
    const std::vector<std::uint8_t> expected =
        fileBytes(windowsPath(TARNWICK_EXPECTED_DIR) + L"\\" + windowsPath(steps.name) + L".cfg");
    ASSERT_EQ(expected.size(), 1660u) << "no expected file for " << steps.name;
    const TempFolder saves("win32");
    const std::wstring folder = saves.path().wstring() + L"\\";
    RunningProgram program;
    ASSERT_TRUE(program.started());
    HWND main = program.waitForDialog(SAVE_BUTTON);
    ASSERT_NE(main, nullptr) << "the main window did not open";
    EXPECT_EQ(textOf(main), L"Fernhollow-Pellador V2.10");
    steps.run(program, main);
    if (HasFatalFailure()) return;
    const std::vector<std::uint8_t> saved = saveAndExit(program, main, folder);
    ASSERT_EQ(saved.size(), expected.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        ASSERT_EQ(saved[i], expected[i]) << "first difference at byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Win32, SaveSteps, ::testing::ValuesIn(STEPS),
                         [](const ::testing::TestParamInfo<Steps>& step) {
                             return std::string(step.param.name);
                         });

} // namespace
