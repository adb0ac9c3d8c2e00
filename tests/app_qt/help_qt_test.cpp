// SPDX-License-Identifier: Apache-2.0
// On real Qt widgets: every control shows its meaning as a tool tip, F1 opens the help of the window with
// the keyboard, over it, and the context menu tells what the camera will do.
#include "app/tarnwick_app.h"
#include "app/tarnwick_dlg.h"
#include "platform/control_meaning.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"
#include "rules/meanings.h"
#include "system/text.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Goes by position because meaningOfControl takes a control's index in the template, while the
// shown tip is looked up by id; the trace names the id when a check fails.
void expectToolTips(QtDialogHandle& w, const DialogTemplate& t) {
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        if (c.id == -1) continue; // not addressed by id; the walk over the templates covers it
        SCOPED_TRACE("control " + std::to_string(c.id));
        const std::string tip = w.toolTip(c.id);
        EXPECT_FALSE(tip.empty());
        EXPECT_EQ(tip, toUtf8(meaningOfControl(t, i)));
    }
}

TEST(HelpOnQt, F1OpensTheHelpOfTheFocusedWindowAndEveryControlHasItsToolTip) {
    std::ranges::fill(testImage().bytes(), std::uint8_t{0});
    QtTestDriver driver;
    // Only queued here: the script runs once InitInstance, further down, opens the main window, so
    // the driver must outlive that call.
    driver.expectDialog(IDD_TARNWICK_DIALOG, [&](QtDialogHandle& w) {
        expectToolTips(w, dialogTemplate(IDD_TARNWICK_DIALOG));
        ASSERT_EQ(w.keyboardFocusId(), 1116);
        EXPECT_TRUE(w.keyboardHelp());
        // The list of boxes grows through the whole test, across both windows: index 0 is the main
        // window's help, 1 the setup's, 2 the summary. Each size is asserted first, so that a
        // missing box stops the script before the index is used.
        ASSERT_EQ(driver.messageBoxes.size(), 1u);
        EXPECT_EQ(driver.messageBoxes[0].caption, u"Help: Fernhollow-Pellador V2.10");
        EXPECT_EQ(driver.messageBoxes[0].ownerTemplate, IDD_TARNWICK_DIALOG);
        EXPECT_EQ(w.keyboardFocusId(), 1116) << "closed, the keyboard is back where it was";

        // Queued before the click on 1031 that opens the setup, as that window's script has to be
        // waiting when it appears.
        driver.expectDialog(IDD_MMS_SETUP, [&](QtDialogHandle& setup) {
            expectToolTips(setup, dialogTemplate(IDD_MMS_SETUP));
            EXPECT_TRUE(setup.keyboardHelp());
            ASSERT_EQ(driver.messageBoxes.size(), 2u);
            EXPECT_EQ(driver.messageBoxes[1].text, windowHelpText(dialogTemplate(IDD_MMS_SETUP)));
            EXPECT_EQ(driver.messageBoxes[1].caption, u"Help: 4G Setup");
            EXPECT_EQ(driver.messageBoxes[1].ownerTemplate, IDD_MMS_SETUP);
            EXPECT_TRUE(setup.keyboardEscape());
        });
        w.click(1031);

        EXPECT_TRUE(w.chooseSystemMenuItem(SUMMARY_COMMAND_ID));
        ASSERT_EQ(driver.messageBoxes.size(), 3u);
        EXPECT_EQ(driver.messageBoxes[2].caption, meaning_texts::SUMMARY_CAPTION);
        // Looks for one phrase only, so the rest of the summary may change without failing here;
        // the two spaces after "5M" belong to the match.
        EXPECT_NE(toUtf8(driver.messageBoxes[2].text).find("takes 1 Photo at 5M  2592x1944"),
                  std::string::npos);
        w.click(2);
    });
    // False is the normal result for a dialog-based program: the main window has already run and
    // closed, and no message loop is to follow.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
    // Lists dialogs in the order they opened; the three message boxes are recorded apart and don't
    // appear here.
    EXPECT_EQ(driver.opened, (std::vector<int>{IDD_TARNWICK_DIALOG, IDD_MMS_SETUP}));
}

} // namespace
