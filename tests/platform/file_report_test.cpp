// SPDX-License-Identifier: Apache-2.0
// The platform's file-error report.
#include "platform/file_report.h"
#include "platform/scripted/scripted_window_system.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportFileError, ShowsAStopBoxNamingTheFileAndTheCause) {
    ScriptedWindowSystem ws;
    // reportFileError is handed no window system, so this one has to be in place before the call
    // for its box to land in ws.messages.
    ScopedWindowSystem scoped(ws);
    reportFileError({"/media/card/menü.cfg", "No space left on device"});
    // Stops the test here if no box was recorded, since messages[0] below would then read past the
    // end.
    ASSERT_EQ(ws.messages.size(), 1u);
    const auto& m = ws.messages[0];
    EXPECT_EQ(m.icon, MbIcon::Stop);
    EXPECT_EQ(m.buttons, MbButtons::Ok);
    EXPECT_EQ(m.caption, programName());
    EXPECT_NE(m.text.find(u"/media/card/menü.cfg"), std::u16string::npos)
        << "names the file, in its own characters";
    EXPECT_NE(m.text.find(u"No space left on device"), std::u16string::npos) << "names the cause";
}

// One full stop at the end, whether the cause is the program's own text or a system's with its own.
TEST(ReportFileError, EndsInOneFullStop) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"No space left on device", u"No space left on device."},
        {"Access is denied.", u"Access is denied."},
        {"Access is denied.\r\n", u"Access is denied."},
        {"Is this a card?", u"Is this a card?"},
    };
    for (const auto& [cause, ending] : cases) {
        // A fresh system for each case keeps the count at 1 and index 0 on this case's box.
        ScriptedWindowSystem ws;
        ScopedWindowSystem scoped(ws);
        reportFileError({"C:\\card\\menu.cfg", cause});
        ASSERT_EQ(ws.messages.size(), 1u);
        const std::u16string& text = ws.messages[0].text;
        // The size check comes first because the subtraction would wrap on a shorter text and
        // compare would throw. A doubled stop fails too: the last 17 characters would be "ccess is
        // denied..".
        EXPECT_TRUE(text.size() >= ending.size() &&
                    text.compare(text.size() - ending.size(), ending.size(), ending) == 0)
            << cause;
    }
}

} // namespace
