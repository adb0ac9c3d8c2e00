// SPDX-License-Identifier: Apache-2.0
// Whatever changes a widget's value (mouse, keyboard, paste, undo, an input method, the accessibility
// interface) reaches the dialog as the user's typing, click or pick, with the same notification; what
// the dialog itself changes never comes back as input.
#include "system/text.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qt_fixture;

QWidget* widgetOf(int id) {
    QWidget* window = QApplication::activeModalWidget();
    return window ? window->findChild<QWidget*>(QString::number(id)) : nullptr;
}

QAccessibleInterface* accessibleOf(int id) {
    QWidget* w = widgetOf(id);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

// Lets queued work (an animated press) run; the press ends after about 100 ms.
void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 250)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void accessibleAction(int id, const QString& action) {
    QAccessibleInterface* a = accessibleOf(id);
    ASSERT_TRUE(a && a->actionInterface());
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(action));
    a->actionInterface()->doAction(action);
    settle();
}

// The list's rows as the accessibility interface offers them: its one child is the list of entries.
QAccessibleInterface* accessibleRows(int id) {
    QAccessibleInterface* list = accessibleOf(id);
    return list && list->childCount() == 1 ? list->child(0) : nullptr;
}

void editFocused(int id) {
    QWidget* w = widgetOf(id);
    w->activateWindow();
    w->setFocus(Qt::MouseFocusReason);
}

struct ChangeCase {
    const char* control;
    const char* change;
    int id;
    std::function<void(QtDialogHandle&)> act;
    std::string held;  // the dialog's state afterwards: edit text, list position, or "checked"
    int notifications; // selection changes of the list, clicks of "On"
};

std::string heldState(CDialogEx& dlg, int id) {
    const Control& c = dlg.item(id);
    switch (c.kind()) {
    case ControlKind::Edit:
        return toUtf8(c.text());
    case ControlKind::DropList:
        return std::to_string(c.curSel());
    default:
        return c.check() == BST_CHECKED ? "checked" : "unchecked";
    }
}

std::string shownState(QtDialogHandle& h, int id) {
    const Control& c = h.dialog().item(id);
    switch (c.kind()) {
    case ControlKind::Edit:
        return h.text(id);
    case ControlKind::DropList:
        return std::to_string(h.currentIndex(id));
    default:
        return h.checked(id) ? "checked" : "unchecked";
    }
}

TEST_F(RealWindows, EveryKindOfChangeOfEveryKindOfControlReachesTheDialogOnce) {
    const std::vector<ChangeCase> cases = {
        {"edit", "typing", kEdit, [](QtDialogHandle& h) { h.typeText(kEdit, "cd"); }, "abcd", 0},
        {"edit", "paste", kEdit,
         [](QtDialogHandle&) {
             QApplication::clipboard()->setText(QStringLiteral("XY"));
             editFocused(kEdit);
             key(widgetOf(kEdit), Qt::Key_End);
             key(widgetOf(kEdit), Qt::Key_V, Qt::ControlModifier);
         },
         "abXY", 0},
        {"edit", "undo", kEdit,
         [](QtDialogHandle& h) {
             h.typeText(kEdit, "z");
             key(widgetOf(kEdit), Qt::Key_Z, Qt::ControlModifier);
         },
         "ab", 0},
        {"edit", "drag and drop", kEdit,
         [](QtDialogHandle&) {
             QWidget* edit = widgetOf(kEdit);
             QMimeData dragged;
             dragged.setText(QStringLiteral("Z"));
             const QPointF end(edit->width() - 3, edit->height() / 2.0);
             QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &enter);
             QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &drop);
         },
         "abZ", 0},
        {"edit", "input method", kEdit,
         [](QtDialogHandle&) {
             editFocused(kEdit);
             key(widgetOf(kEdit), Qt::Key_End);
             QInputMethodEvent compose(QStringLiteral("ni"), {});
             QApplication::sendEvent(widgetOf(kEdit), &compose);
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("你"));
             QApplication::sendEvent(widgetOf(kEdit), &commit);
         },
         "ab你", 0},
        {"edit", "accessible text set", kEdit,
         [](QtDialogHandle&) { accessibleOf(kEdit)->setText(QAccessible::Value, QStringLiteral("33")); },
         "33", 0},
        {"edit", "accessible insert", kEdit,
         [](QtDialogHandle&) {
             accessibleOf(kEdit)->editableTextInterface()->insertText(1, QStringLiteral("-"));
         },
         "a-b", 0},
        {"edit", "accessible replace", kEdit,
         [](QtDialogHandle&) {
             accessibleOf(kEdit)->editableTextInterface()->replaceText(0, 2, QStringLiteral("60"));
         },
         "60", 0},
        {"edit", "accessible delete", kEdit,
         [](QtDialogHandle&) { accessibleOf(kEdit)->editableTextInterface()->deleteText(0, 1); }, "b", 0},
        {"list", "pick", kList, [](QtDialogHandle& h) { h.pick(kList, 2); }, "2", 1},
        {"list", "pick of the entry shown", kList, [](QtDialogHandle& h) { h.pick(kList, 0); }, "0", 1},
        {"list", "arrow key", kList,
         [](QtDialogHandle&) {
             editFocused(kList);
             key(widgetOf(kList), Qt::Key_Down);
         },
         "1", 1},
        {"list", "accessible row selected", kList,
         [](QtDialogHandle&) {
             QAccessibleInterface* rows = accessibleRows(kList);
             ASSERT_TRUE(rows && rows->tableInterface());
             EXPECT_TRUE(rows->tableInterface()->selectRow(2));
         },
         "2", 1},
        {"list", "accessible entry toggled", kList,
         [](QtDialogHandle&) {
             QAccessibleInterface* rows = accessibleRows(kList);
             ASSERT_TRUE(rows && rows->childCount() == 3);
             QAccessibleInterface* entry = rows->child(1);
             ASSERT_TRUE(entry && entry->actionInterface());
             entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         },
         "1", 1},
        {"radio button", "click", kOn, [](QtDialogHandle& h) { h.click(kOn); }, "checked", 1},
        {"radio button", "space bar", kOn,
         [](QtDialogHandle&) {
             editFocused(kOn);
             key(widgetOf(kOn), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         },
         "checked", 1},
        {"radio button", "accessible toggle", kOn,
         [](QtDialogHandle&) { accessibleAction(kOn, QAccessibleActionInterface::toggleAction()); },
         "checked", 1},
        {"radio button", "accessible press", kOn,
         [](QtDialogHandle&) {
             QAccessibleInterface* a = accessibleOf(kOn);
             a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
             settle();
         },
         "checked", 1},
        {"check box", "click", kCheck, [](QtDialogHandle& h) { h.click(kCheck); }, "checked", 0},
        {"check box", "space bar", kCheck,
         [](QtDialogHandle&) {
             editFocused(kCheck);
             key(widgetOf(kCheck), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         },
         "checked", 0},
        {"check box", "accessible toggle", kCheck,
         [](QtDialogHandle&) { accessibleAction(kCheck, QAccessibleActionInterface::toggleAction()); },
         "checked", 0},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + ", " + c.change);
        FixtureDlg dlg;
        dlg.init = [](FixtureDlg& d) {
            for (const char16_t* s : {u"Picture", u"Video", u"Picture+Video"})
                d.item(kList).addString(s);
            d.item(kList).setCurSel(0);
            d.SetDlgItemText(kEdit, u"ab");
            d.CheckDlgButton(kOff, BST_CHECKED);
        };
        driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
            c.act(h);
            EXPECT_EQ(heldState(h.dialog(), c.id), c.held);
            EXPECT_EQ(shownState(h, c.id), c.held);
            if (c.id == kOn) {
                EXPECT_FALSE(h.checked(kOff));
                EXPECT_EQ(h.dialog().IsDlgButtonChecked(kOff), BST_UNCHECKED);
            }
            h.pressEscape();
        });
        dlg.DoModal();
        const int seen = c.id == kList ? static_cast<int>(dlg.selections.size()) : dlg.onClicks;
        EXPECT_EQ(seen, c.notifications);
    }
}

TEST_F(RealWindows, ChangesTheDialogMakesNeverComeBackAsInput) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        for (const char16_t* s : {u"Picture", u"Video"})
            d.item(kList).addString(s);
        d.item(kList).setCurSel(0);
    };
    dlg.action = [](FixtureDlg& d) {
        d.item(kList).setCurSel(1);
        d.CheckDlgButton(kOn, BST_CHECKED);
        d.CheckDlgButton(kCheck, BST_CHECKED);
        d.SetDlgItemText(kEdit, u"set by the dialog");
        d.item(kList).resetContent();
        d.item(kList).addString(u"Other");
        d.item(kList).setCurSel(0);
    };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        h.click(kAction);
        EXPECT_EQ(h.text(kEdit), "set by the dialog");
        EXPECT_EQ(h.items(kList), std::vector<std::string>{"Other"});
        EXPECT_TRUE(h.checked(kOn));
        EXPECT_TRUE(h.checked(kCheck));
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_TRUE(dlg.selections.empty());
    EXPECT_EQ(dlg.onClicks, 0);
}

TEST_F(RealWindows, AListWhoseHandlerMovesItsSelectionReportsThePickOnce) {
    struct Case {
        const char* name;
        std::function<void(QtDialogHandle&)> act;
    };
    const std::vector<Case> cases = {
        {"a pick in the open list", [](QtDialogHandle& h) { h.pick(kList, 2); }},
        {"the arrow key",
         [](QtDialogHandle&) {
             editFocused(kList);
             key(widgetOf(kList), Qt::Key_End);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDlg dlg;
        dlg.init = [](FixtureDlg& d) {
            for (const char16_t* s : {u"Picture", u"Video", u"Picture+Video"})
                d.item(kList).addString(s);
            d.item(kList).setCurSel(0);
        };
        dlg.onList = [](FixtureDlg& d) { d.item(kList).setCurSel(1); }; // the dialog corrects the pick
        driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
            c.act(h);
            EXPECT_EQ(h.currentIndex(kList), 1);
            h.pressEscape();
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.selections, std::vector<int>{2});
    }
}

TEST_F(RealWindows, AClickedOnStaysShownCheckedWhileItsHandlerRunsAndOffNeverShowsWhatTheDialogDoesNotHold) {
    struct Case {
        const char* name;
        std::function<void(QtDialogHandle&)> act;
    };
    const std::vector<Case> cases = {
        {"a click", [](QtDialogHandle& h) { h.click(kOn); }},
        {"the accessible toggle",
         [](QtDialogHandle&) { accessibleAction(kOn, QAccessibleActionInterface::toggleAction()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDlg dlg;
        dlg.init = [](FixtureDlg& d) { d.CheckDlgButton(kOn, BST_CHECKED); };
        std::vector<std::pair<bool, bool>> shownDuringHandler; // On, Off
        dlg.onOn = [&](FixtureDlg&) {
            shownDuringHandler.emplace_back(widgetOf(kOn)->property("checked").toBool(),
                                            widgetOf(kOff)->property("checked").toBool());
        };
        driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
            c.act(h);
            EXPECT_TRUE(h.checked(kOn));
            h.pressEscape();
        });
        dlg.DoModal();
        EXPECT_EQ(shownDuringHandler, (std::vector<std::pair<bool, bool>>{{true, false}}));
    }
    // A disabled "Off" moved through the accessibility interface shows what the dialog holds.
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.CheckDlgButton(kOn, BST_CHECKED);
        d.EnableDlgItem(kOff, false);
    };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        widgetOf(kOff)->setProperty("checked", true);
        EXPECT_FALSE(h.checked(kOff));
        EXPECT_TRUE(h.checked(kOn));
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(kOff), BST_UNCHECKED);
        h.pressEscape();
    });
    dlg.DoModal();
}

} // namespace
