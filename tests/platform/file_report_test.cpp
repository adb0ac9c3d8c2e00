// SPDX-License-Identifier: Apache-2.0
// The platform's file-error report.
#include "platform/file_report.h"
#include "platform/scripted/scripted_window_system.h"

#include <gtest/gtest.h>

namespace {

// Calls reportFileError with a scripted window system installed and checks the one recorded
// message box: its icon, button and caption, and a text that holds both the path and the cause.
TEST(ReportFileError, ShowsAStopBoxNamingTheFileAndTheCause) {
    ScriptedWindowSystem ws;
    ScopedWindowSystem scoped(ws);
    reportFileError({"/media/card/menü.cfg", "No space left on device"});
    // An ASSERT, because messages[0] may not be touched when the list is empty.
    ASSERT_EQ(ws.messages.size(), 1u);
    const auto& m = ws.messages[0];
    EXPECT_EQ(m.icon, MbIcon::Stop);
    EXPECT_EQ(m.buttons, MbButtons::Ok);
    EXPECT_EQ(m.caption, programName());
    EXPECT_NE(m.text.find(u"/media/card/menü.cfg"), std::u16string::npos)
        << "names the file, in its own characters";
    EXPECT_NE(m.text.find(u"No space left on device"), std::u16string::npos) << "names the cause";
}

} // namespace
