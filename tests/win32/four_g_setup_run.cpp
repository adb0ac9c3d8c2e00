// SPDX-License-Identifier: Apache-2.0
#include "four_g_setup_run.h"

#include <gtest/gtest.h>

// Handles go into the run as each step succeeds, so a failed step leaves the later ones null.
void openFourGSetupIn(FourGSetupRun& run, const wchar_t* mode) {
    ASSERT_TRUE(run.program.started());
    run.main = run.program.waitForDialog(1117);
    ASSERT_NE(run.main, nullptr);
    run.setup = openFourGSetup(run.program, run.main);
    ASSERT_NE(run.setup, nullptr);
    ASSERT_TRUE(pick(run.setup, 1122, mode));
}

void cancelFourGSetupAndExit(FourGSetupRun& run) {
    // Posting returns without waiting for the setup; the main window being enabled again then
    // shows it has closed, before Exit is clicked.
    PostMessageW(run.setup, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(run.main) != FALSE; })) << "the setup did not close";
    click(run.main, 2);
    EXPECT_TRUE(run.program.waitForExit(20000));
}
