// SPDX-License-Identifier: Apache-2.0
// Message boxes and file dialogs opened from a real window: shown, answered and recorded.
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qt_fixture;

// Opens message boxes and file dialogs from a button handler inside a running modal dialog and
// checks both what the program gets back and what the driver recorded. Answers and the dialog's
// script are queued before DoModal, which returns only once the script has closed the dialog.
// Answers are taken in the order they were queued.
TEST_F(RealWindows, MessageBoxesAreAnsweredOnTheirButtonsAndRecorded) {
    std::vector<int> answers;
    FixtureDlg dlg;
    dlg.action = [&](FixtureDlg& d) {
        answers.push_back(showMessage(u"Illegal time!", MbIcon::Warning));
        answers.push_back(MessageBox({u"Restore default config,are you sure?", u"Default", MbButtons::YesNo,
                                      MbIcon::Question, nullptr}));
        answers.push_back(MessageBox({u"No", u"Default", MbButtons::YesNo, MbIcon::Question, &d}));
        answers.push_back(MessageBox({u"Cannot open", u"tarnwick", MbButtons::Ok, MbIcon::Stop, &d}));
    };
    // Three answers serve four boxes: the last box has just an OK button and is expected to give
    // IDOK without one.
    driver_.answerMessageBox(IDOK);
    driver_.answerMessageBox(IDYES);
    driver_.answerMessageBox(IDNO);
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        h.click(ACTION);
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(answers, (std::vector<int>{IDOK, IDYES, IDNO, IDOK}));
    ASSERT_EQ(driver_.messageBoxes.size(), 4u);
    const RecordedMessageBox& first = driver_.messageBoxes[0];
    EXPECT_EQ(first.text, u"Illegal time!");
    // showMessage passes no caption or buttons, and the record shows a single space and OK.
    EXPECT_EQ(first.caption, u" ");
    EXPECT_EQ(first.icon, MbIcon::Warning);
    EXPECT_EQ(first.buttons, MbButtons::Ok);
    // 0 stands for no owner; the third box, given the dialog, records its template id instead.
    EXPECT_EQ(first.ownerTemplate, 0);
    EXPECT_EQ(driver_.messageBoxes[1].icon, MbIcon::Question);
    EXPECT_EQ(driver_.messageBoxes[1].buttons, MbButtons::YesNo);
    EXPECT_EQ(driver_.messageBoxes[2].ownerTemplate, TEMPLATE.id);
    EXPECT_EQ(driver_.messageBoxes[3].icon, MbIcon::Stop);
}

TEST_F(RealWindows, FileDialogsTakeTheQueuedAnswer) {
    std::vector<std::string> paths;
    FixtureDlg dlg;
    dlg.action = [&](FixtureDlg& d) {
        for (int i = 0; i < 2; ++i) {
            CFileDialog save(false, u"cfg", u"menu", u"Config file(*.cfg)|*.cfg||", &d);
            paths.push_back(save.DoModal() == IDOK ? save.GetPathName() : "cancelled");
        }
    };
    // The answer has no extension, so the path comes back as menu.cfg through the default "cfg".
    driver_.answerFileDialog("/tmp/camera/menu");
    // An empty answer cancels the second dialog.
    driver_.answerFileDialog(std::nullopt);
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        h.click(ACTION);
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(paths, (std::vector<std::string>{"/tmp/camera/menu.cfg", "cancelled"}));
    ASSERT_EQ(driver_.fileDialogs.size(), 2u);
    EXPECT_FALSE(driver_.fileDialogs[0].open);
    EXPECT_EQ(driver_.fileDialogs[0].initialName, u"menu");
}

} // namespace
