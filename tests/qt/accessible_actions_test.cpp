// SPDX-License-Identifier: Apache-2.0
// An action through the accessibility interface returns at once, whatever its handler starts: a
// modal dialog opens after the call has returned, as after a click, so a screen reader is never held.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

using namespace qt_fixture;

namespace {

struct ActionCase {
    const char* what;
    int id;
    QString action;
};

class ActionsReturnAtOnce : public RealWindows, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionsReturnAtOnce, TheDialogTheyStartOpensAfterTheCallReturned) {
    const ActionCase& c = GetParam();
    FixtureDlg dlg;
    const auto runChild = [](FixtureDlg& owner) {
        FixtureDlg child(CHILD_TEMPLATE, &owner);
        child.DoModal();
    };
    dlg.action = runChild;
    dlg.onOn = runChild;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        driver_.expectDialog(CHILD_TEMPLATE.id, [](QtDialogHandle& child) { child.click(IDOK); });
        QAccessibleInterface* a = accessibleOf(c.id);
        ASSERT_TRUE(a && a->actionInterface());
        ASSERT_TRUE(a->actionInterface()->actionNames().contains(c.action));
        a->actionInterface()->doAction(c.action);
        EXPECT_EQ(driver_.opened, std::vector<int>{TEMPLATE.id}); // not yet: the call has returned
        for (int pass = 0; pass < 10 && driver_.opened.size() < 2; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(driver_.opened, (std::vector<int>{TEMPLATE.id, CHILD_TEMPLATE.id}));
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(driver_.pendingScripts(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionsReturnAtOnce,
    ::testing::Values(ActionCase{"button_press", ACTION, QAccessibleActionInterface::pressAction()},
                      ActionCase{"radio_toggle", ON, QAccessibleActionInterface::toggleAction()},
                      ActionCase{"radio_press", ON, QAccessibleActionInterface::pressAction()}),
    [](const ::testing::TestParamInfo<ActionCase>& p) { return std::string(p.param.what); });

// The switches are radio buttons to a screen reader, named by the setting of their row.
TEST_F(RealWindows, RadioButtonsHaveTheirRoleAndTheirRowsName) {
    FixtureDlg dlg;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* on = accessibleOf(ON);
        QAccessibleInterface* check = accessibleOf(CHECK);
        ASSERT_TRUE(on && check);
        EXPECT_EQ(on->role(), QAccessible::RadioButton);
        EXPECT_EQ(check->role(), QAccessible::CheckBox);
        EXPECT_TRUE(on->state().checkable);
        // No label stands on their row: the frame around them names the setting.
        EXPECT_EQ(on->text(QAccessible::Name).toStdString(), "Frame: On");
        EXPECT_EQ(accessibleOf(OFF)->text(QAccessible::Name).toStdString(), "Frame: Off");
        EXPECT_EQ(check->text(QAccessible::Name).toStdString(), "Frame: Check");
        h.pressEscape();
    });
    dlg.DoModal();
}

} // namespace
