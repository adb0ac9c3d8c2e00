// SPDX-License-Identifier: Apache-2.0
// F1 opens the help of the window that has the focus, over that window; the main window's menu tells
// what the camera will do with what the window shows, before anything is saved.
#include "main_window_fixture.h"

#include "platform/control_meaning.h"
#include "rules/main_window_rules.h"
#include "rules/meanings.h"
#include "system/text.h"

namespace {

TEST_F(MainWindowTest, F1OpensTheHelpOfTheWindowThatHasTheFocus) {
    run([&](CTarnwickDlg& d) {
        d.userFocus(main_ids::INTERVAL);
        d.userHelp();
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_EQ(ws_.messages[0].text, windowHelpText(dialogTemplate(IDD_TARNWICK_DIALOG)));
        EXPECT_EQ(ws_.messages[0].caption, u"Help: Fernhollow-Pellador V2.10");
        EXPECT_EQ(ws_.messages[0].ownerTemplate, IDD_TARNWICK_DIALOG);
        EXPECT_EQ(ws_.messages[0].buttons, MbButtons::Ok);
        EXPECT_EQ(d.focusId(), main_ids::INTERVAL) << "the keyboard is back where it was";

        // In a dialog opened from it, the dialog's own help, over the dialog.
        for (const auto& [button, templateId, caption] :
             {std::tuple{main_ids::SETUP_4G, IDD_MMS_SETUP, u"Help: 4G Setup"},
              std::tuple{main_ids::TIMER, IDD_TIMER, u"Help: Timer Setting"},
              std::tuple{main_ids::ORG_NAME_ON, IDD_ORG_NAME, u"Help: Organization Name Setting"}}) {
            SCOPED_TRACE(templateId);
            ws_.messages.clear();
            ws_.expectDialog(templateId, [](CDialogEx& dlg) {
                dlg.userHelp();
                dlg.userCancel();
            });
            d.userClick(button);
            ASSERT_EQ(ws_.messages.size(), 1u);
            EXPECT_EQ(ws_.messages[0].text, windowHelpText(dialogTemplate(templateId)));
            EXPECT_EQ(ws_.messages[0].caption, caption);
            EXPECT_EQ(ws_.messages[0].ownerTemplate, templateId);
        }
    });
}

TEST_F(MainWindowTest, TheMenuTellsWhatTheCameraWillDoWithWhatTheWindowShows) {
    run([&](CTarnwickDlg& d) {
        const std::vector<std::uint8_t> before = imageBytes();
        d.userSelect(main_ids::MODE, 1); // Video
        d.userType(main_ids::VIDEO_LENGTH, u"90");
        d.userType(main_ids::INTERVAL, u"2");
        d.userSystemCommand(SUMMARY_COMMAND_ID);
        ASSERT_EQ(ws_.messages.size(), 1u);
        const ScriptedWindowSystem::Message& m = ws_.messages[0];
        const std::string text = toUtf8(m.text);
        EXPECT_EQ(m.caption, u"What the camera will do");
        EXPECT_EQ(m.ownerTemplate, IDD_TARNWICK_DIALOG);
        EXPECT_EQ(m.icon, MbIcon::Warning) << "it has warnings";
        EXPECT_NE(text.find("records a video of 90 seconds"), std::string::npos) << text;
        EXPECT_NE(text.find("waits 2 seconds"), std::string::npos) << text;
        EXPECT_NE(text.find("The video length is 90 seconds"), std::string::npos) << text;
        EXPECT_NE(text.find("The interval is 2 seconds"), std::string::npos) << text;
        EXPECT_EQ(imageBytes(), before) << "the window's image waits for a save";
        EXPECT_EQ(toUtf8(d.item(main_ids::VIDEO_LENGTH).text()), "90");

        // A number box the exchange refuses is said instead, as a save would say it.
        ws_.messages.clear();
        d.userType(main_ids::INTERVAL, u"x");
        d.userSystemCommand(SUMMARY_COMMAND_ID);
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_NE(ws_.messages[0].caption, u"What the camera will do");
        EXPECT_EQ(d.focusId(), main_ids::INTERVAL);
    });
}

} // namespace
