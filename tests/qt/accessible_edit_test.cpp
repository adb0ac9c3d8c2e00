// SPDX-License-Identifier: Apache-2.0
// An edit as a screen reader reads and edits it: its text as one run (a reader splits a line at the
// runs), its selection and caret, a masked text never given out, and changes made through the interface
// reaching the dialog within the edit's limit.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <string>

using namespace qt_fixture;

namespace {

void fill(FixtureDlg& d) {
    d.SetDlgItemText(EDIT, u"2048");
    d.SetDlgItemText(SECOND_EDIT, u"secret");
    d.item(EDIT).setLimitText(6);
}

TEST_F(RealWindows, AnEditsTextIsOneRunWithItsSelectionAndCaret) {
    FixtureDlg dlg;
    dlg.init = fill;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* a = accessibleOf(EDIT);
        ASSERT_TRUE(a && a->textInterface());
        QAccessibleTextInterface* text = a->textInterface();
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Name");
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), "2048");
        EXPECT_TRUE(a->state().editable);
        EXPECT_FALSE(a->state().passwordEdit);
        ASSERT_EQ(text->characterCount(), 4);
        EXPECT_EQ(text->text(1, 3).toStdString(), "04");
        for (int offset = 0; offset < 4; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << offset;
            EXPECT_EQ(end, 4) << offset;
        }

        text->setSelection(0, 1, 3);
        EXPECT_EQ(h.selectedText(EDIT), "04");
        ASSERT_EQ(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(start, 1);
        EXPECT_EQ(end, 3);
        text->removeSelection(0);
        EXPECT_EQ(text->selectionCount(), 0);
        text->setCursorPosition(2);
        EXPECT_EQ(text->cursorPosition(), 2);

        // Each character has its box, and a point inside it is its offset; the caret stays where it was.
        const QRect second = text->characterRect(1);
        EXPECT_GT(second.width(), 0);
        EXPECT_GT(second.left(), text->characterRect(0).left());
        EXPECT_EQ(text->offsetAtPoint(QPoint(second.left() + 1, second.center().y())), 1);
        EXPECT_EQ(text->cursorPosition(), 2);
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, AMaskedTextIsNeverGivenOut) {
    FixtureDlg dlg;
    dlg.init = fill;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* a = accessibleOf(SECOND_EDIT);
        ASSERT_TRUE(a && a->textInterface());
        EXPECT_TRUE(a->state().passwordEdit);
        const std::string value = a->text(QAccessible::Value).toStdString();
        const std::string all =
            a->textInterface()->text(0, a->textInterface()->characterCount()).toStdString();
        EXPECT_EQ(value.find("secret"), std::string::npos);
        EXPECT_EQ(all.find("secret"), std::string::npos);
        EXPECT_EQ(all, h.shownText(SECOND_EDIT)); // what is drawn: the mask
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, EditsThroughTheInterfaceReachTheDialogWithinTheLimit) {
    FixtureDlg dlg;
    dlg.init = fill;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        QAccessibleInterface* a = accessibleOf(EDIT);
        ASSERT_TRUE(a && a->editableTextInterface());
        QAccessibleEditableTextInterface* edit = a->editableTextInterface();
        edit->insertText(4, QStringLiteral("0"));
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"20480");
        edit->replaceText(0, 2, QStringLiteral("99"));
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"99480");
        edit->deleteText(1, 3);
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"980");
        edit->insertText(0, QStringLiteral("1234567"));
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"123456"); // the limit is six
        a->setText(QAccessible::Value, QStringLiteral("77"));
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"77");
        EXPECT_EQ(h.text(EDIT), "77");
        h.pressEscape();
    });
    dlg.DoModal();
}

} // namespace
