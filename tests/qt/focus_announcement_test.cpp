// SPDX-License-Identifier: Apache-2.0
// An edit reached by Tab selects its whole text, but only after the focus change has been announced
// (Qt announces it to assistive technology as the focus call ends): a screen reader that hears of a
// selection before it knows the box reads the selection alone and never the box's name.
#include "window_fixture.h"

#include <QApplication>

#include <string>

using namespace qt_fixture;

namespace {

struct TabCase {
    const char* what;
    bool backwards;
};

class TabIntoAnEdit : public RealWindows, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabIntoAnEdit, SelectsTheWholeTextOnceTheFocusHasArrived) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.SetDlgItemText(EDIT, u"300");
        d.SetDlgItemText(SECOND_EDIT, u"42");
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        // The first edit has the focus at the start; the second is four tab stops further. Backwards: from
        // the list after the first edit.
        const bool backwards = GetParam().backwards;
        const int to = backwards ? EDIT : SECOND_EDIT;
        for (int i = 0; i < (backwards ? 1 : 3); ++i)
            h.pressTab();
        QCoreApplication::processEvents();
        ASSERT_EQ(h.focusedId(), backwards ? LIST : CHECK);
        h.pressTab(backwards);
        ASSERT_EQ(h.focusedId(), to);
        EXPECT_EQ(h.dialog().focusId(), to); // the dialog knows where the focus is
        EXPECT_EQ(h.selectedText(to), "");   // not while the focus is being announced
        QCoreApplication::processEvents();
        EXPECT_EQ(h.selectedText(to), backwards ? "300" : "42");
        h.pressEscape();
    });
    dlg.DoModal();
}

INSTANTIATE_TEST_SUITE_P(Directions, TabIntoAnEdit,
                         ::testing::Values(TabCase{"forwards", false}, TabCase{"backwards", true}),
                         [](const ::testing::TestParamInfo<TabCase>& p) {
                             return std::string(p.param.what);
                         });

} // namespace
