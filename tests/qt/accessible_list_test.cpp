// SPDX-License-Identifier: Apache-2.0
// A list as a screen reader reads it: the setting's name whatever entry is shown, the entry as its value
// and its text (what readers announce when Tab arrives), and its entries as the children of its list.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <string>

using namespace qt_fixture;

namespace {

std::string entryText(QAccessibleInterface* a) {
    QAccessibleTextInterface* text = a->textInterface();
    return text ? text->text(0, text->characterCount()).toStdString() : std::string("<no text>");
}

void fillList(FixtureDlg& dlg) {
    CComboBox list(&dlg.item(LIST));
    list.AddString(u"First");
    list.AddString(u"Second entry");
    list.SetCurSel(1);
}

TEST_F(RealWindows, AListIsNamedByItsLabelAndSaysItsEntry) {
    FixtureDlg dlg;
    dlg.init = fillList;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* a = accessibleOf(LIST);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::ComboBox);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Kind");
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), "Second entry");
        EXPECT_EQ(entryText(a), "Second entry");
        EXPECT_TRUE(a->state().expandable);
        EXPECT_FALSE(a->state().expanded);
        // The entries, in order, are the children of its one child, the list that drops down.
        ASSERT_EQ(a->childCount(), 1);
        QAccessibleInterface* entries = a->child(0);
        ASSERT_NE(entries, nullptr);
        EXPECT_EQ(a->indexOfChild(entries), 0);
        EXPECT_EQ(entries->parent()->object(), a->object());
        ASSERT_EQ(entries->childCount(), 2);
        EXPECT_EQ(entries->child(0)->text(QAccessible::Name).toStdString(), "First");
        EXPECT_EQ(entries->child(1)->text(QAccessible::Name).toStdString(), "Second entry");

        h.pick(LIST, 0);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Kind");
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), "First");
        EXPECT_EQ(entryText(a), "First");
        QAccessibleTextInterface* text = a->textInterface();
        int start = -1, end = -1;
        text->attributes(2, &start, &end);
        EXPECT_EQ(start, 2);
        EXPECT_EQ(end, 5); // one run to the end: readers split the text at runs
        // Focused, the list shows its entry selected, and says so; elsewhere nothing is selected.
        ASSERT_EQ(h.focusedId(), LIST);
        EXPECT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 5);
        h.pressTab(true);
        ASSERT_NE(h.focusedId(), LIST);
        EXPECT_EQ(text->selectionCount(), 0);
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.selections, std::vector<int>{0});
}

// The list's own action opens and closes it, and returns at once.
TEST_F(RealWindows, AListsActionDropsItDown) {
    FixtureDlg dlg;
    dlg.init = fillList;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* a = accessibleOf(LIST);
        ASSERT_TRUE(a && a->actionInterface());
        ASSERT_TRUE(
            a->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(a->state().expanded);
        a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(a->state().expanded);
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_TRUE(dlg.selections.empty());
}

// A list without a label (the unit beside a number) says its entry, as nothing else names it.
TEST_F(RealWindows, AListWithoutNameSaysItsEntry) {
    static constexpr ControlTemplate controls[] = {
        {LIST, ControlKind::DropList, "", 10, 10, 60, 40, TabStop | Group},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 10, 40, 40, 14, TabStop},
    };
    static constexpr DialogTemplate t = {952,     100, 60, "Bare", "MS Shell Dlg", 8, CaptionBar | ModalFrame,
                                         controls};
    FixtureDlg dlg(t);
    dlg.init = fillList;
    driver_.expectDialog(t.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* a = accessibleOf(LIST);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Second entry");
        h.pressEscape();
    });
    dlg.DoModal();
}

} // namespace
