// SPDX-License-Identifier: Apache-2.0
#include "app/tarnwick_app.h"
#include "app/tarnwick_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

namespace {

// Runs the application's start-up against a scripted window system and checks the main window
// while it is open and after it has closed.
TEST(TarnwickApp, StartUpRunsTheMainWindowModallyAndEndsTheProgram) {
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    EXPECT_EQ(AfxGetApp(), &theApp);
    // Registered before InitInstance, because the dialog opens and closes within that call.
    ws.expectDialog(IDD_TARNWICK_DIALOG, [](CDialogEx& d) {
        EXPECT_EQ(theApp.mainWnd, &d);
        EXPECT_NE(dynamic_cast<CTarnwickDlg*>(&d), nullptr);
        EXPECT_EQ(d.parent(), nullptr);
        d.userClick(2);
    });
    // In MFC, false ends the program without entering the message loop.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(ws.opened, std::vector<int>{IDD_TARNWICK_DIALOG});
    EXPECT_EQ(theApp.mainWnd, nullptr);
}

} // namespace
