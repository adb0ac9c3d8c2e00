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

// Drives the widgets of a real modal dialog by every route a value can change, and checks that the
// dialog's own state, the widget's state and the number of notifications agree. Each test fills a
// FixtureDlg in its init hook, registers a script with driver_ and calls DoModal, which runs the
// script while the window is open. The small helpers find a widget in the active modal window by
// its object name, the control id in decimal, so they work only inside such a script. The dialog's
// counters are read after DoModal has returned. The last tests turn the direction round: changes
// made by the dialog or its handlers must not be reported as input.
QWidget* widgetOf(int id) {
    QWidget* window = QApplication::activeModalWidget();
    return window ? window->findChild<QWidget*>(QString::number(id)) : nullptr;
}

// Hides the function of the same name in qt_fixture, since a name declared in this namespace is
// found before those brought in by the using-directive. Gives null when no modal window is open or
// the id is unknown.
QAccessibleInterface* accessibleOf(int id) {
    QWidget* w = widgetOf(id);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// sendEvent delivers directly, so the widget has handled both events when this returns. The
// release is needed because a button clicks when the space bar comes up, not when it goes down.
// Pass text for keys that type a character.
void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

// Lets queued work (an animated press) run; the press ends after about 100 ms.
void settle() {
    // The loop runs for a fixed time and does not stop at an empty queue, because a timer that has
    // yet to fire leaves the queue empty meanwhile. 250 ms is more than twice the length of a
    // press.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 250)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Returns void because the ASSERT macros need it; a failed one leaves only this helper, and the
// calling script goes on.
void accessibleAction(int id, const QString& action) {
    QAccessibleInterface* a = accessibleOf(id);
    ASSERT_TRUE(a && a->actionInterface());
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(action));
    a->actionInterface()->doAction(action);
    // The action may reach the dialog only after doAction has returned, so queued events must run
    // before a caller reads the state.
    settle();
}

// The list's rows as the accessibility interface offers them: its one child is the list of entries.
QAccessibleInterface* accessibleRows(int id) {
    // Null also when the list has more or fewer than one child, so callers check the result before
    // using it.
    QAccessibleInterface* list = accessibleOf(id);
    return list && list->childCount() == 1 ? list->child(0) : nullptr;
}

void editFocused(int id) {
    QWidget* w = widgetOf(id);
    // Qt gives keyboard focus to a widget only once its window is active, so the window is
    // activated first.
    w->activateWindow();
    w->setFocus(Qt::MouseFocusReason);
}

// One route by which one control can change. The held text is compared with both the dialog and
// the widget, so it must be written in the format that heldState and shownState share.
struct ChangeCase {
    const char* control;
    const char* change;
    int id;
    std::function<void(QtDialogHandle&)> act;
    std::string held;  // the dialog's state afterwards: edit text, list position, or "checked"
    // For edits and check boxes this counts clicks of "On" too, and is 0: changing them must not
    // set off the radio button's handler.
    int notifications; // selection changes of the list, clicks of "On"
};

// Reads the dialog's own Control object, not the widget, so a change that stayed in the widget
// shows up as a difference.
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

// The counterpart of heldState, read from the widget through the handle. Both must format a value
// alike, for example "2" for the third list entry, as one expected text serves for both.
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

// Each case starts from the edit holding "ab", the list at position 0 and "Off" checked; the
// expected values follow from that. Picking the entry already shown still counts as one
// notification.
TEST_F(RealWindows, EveryKindOfChangeOfEveryKindOfControlReachesTheDialogOnce) {
    const std::vector<ChangeCase> cases = {
        {"edit", "typing", EDIT, [](QtDialogHandle& h) { h.typeText(EDIT, "cd"); }, "abcd", 0},
        {"edit", "paste", EDIT,
         [](QtDialogHandle&) {
             QApplication::clipboard()->setText(QStringLiteral("XY"));
             editFocused(EDIT);
             // End puts the caret behind "ab", so the paste gives "abXY".
             key(widgetOf(EDIT), Qt::Key_End);
             key(widgetOf(EDIT), Qt::Key_V, Qt::ControlModifier);
         },
         "abXY", 0},
        {"edit", "undo", EDIT,
         [](QtDialogHandle& h) {
             h.typeText(EDIT, "z");
             // The expected "ab" is also the starting text, yet the case proves something: had
             // only the typing reached the dialog, it would still hold "abz".
             key(widgetOf(EDIT), Qt::Key_Z, Qt::ControlModifier);
         },
         "ab", 0},
        {"edit", "drag and drop", EDIT,
         [](QtDialogHandle&) {
             QWidget* edit = widgetOf(EDIT);
             QMimeData dragged;
             dragged.setText(QStringLiteral("Z"));
             // Three pixels from the right edge lies behind the short text, so the drop appends:
             // "ab" becomes "abZ".
             const QPointF end(edit->width() - 3, edit->height() / 2.0);
             QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &enter);
             QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &drop);
         },
         "abZ", 0},
        {"edit", "input method", EDIT,
         [](QtDialogHandle&) {
             editFocused(EDIT);
             key(widgetOf(EDIT), Qt::Key_End);
             // This is text still being composed, which Qt shows in the edit but does not count as
             // its content. Only the commit string below is input, hence "ab你" with no "ni" in it.
             QInputMethodEvent compose(QStringLiteral("ni"), {});
             QApplication::sendEvent(widgetOf(EDIT), &compose);
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("你"));
             QApplication::sendEvent(widgetOf(EDIT), &commit);
         },
         "ab你", 0},
        {"edit", "accessible text set", EDIT,
         [](QtDialogHandle&) { accessibleOf(EDIT)->setText(QAccessible::Value, QStringLiteral("33")); }, "33",
         0},
        {"edit", "accessible insert", EDIT,
         [](QtDialogHandle&) {
             accessibleOf(EDIT)->editableTextInterface()->insertText(1, QStringLiteral("-"));
         },
         "a-b", 0},
        {"edit", "accessible replace", EDIT,
         [](QtDialogHandle&) {
             // The end offset is exclusive: 0 to 2 covers both characters of "ab", leaving just
             // "60".
             accessibleOf(EDIT)->editableTextInterface()->replaceText(0, 2, QStringLiteral("60"));
         },
         "60", 0},
        {"edit", "accessible delete", EDIT,
         [](QtDialogHandle&) { accessibleOf(EDIT)->editableTextInterface()->deleteText(0, 1); }, "b", 0},
        {"list", "pick", LIST, [](QtDialogHandle& h) { h.pick(LIST, 2); }, "2", 1},
        {"list", "pick of the entry shown", LIST, [](QtDialogHandle& h) { h.pick(LIST, 0); }, "0", 1},
        {"list", "arrow key", LIST,
         [](QtDialogHandle&) {
             editFocused(LIST);
             key(widgetOf(LIST), Qt::Key_Down);
         },
         "1", 1},
        {"list", "accessible row selected", LIST,
         [](QtDialogHandle&) {
             QAccessibleInterface* rows = accessibleRows(LIST);
             ASSERT_TRUE(rows && rows->tableInterface());
             EXPECT_TRUE(rows->tableInterface()->selectRow(2));
         },
         "2", 1},
        {"list", "accessible entry toggled", LIST,
         [](QtDialogHandle&) {
             QAccessibleInterface* rows = accessibleRows(LIST);
             // Three children match the three entries added in init; child 1 is the second of
             // them, hence the expected "1".
             ASSERT_TRUE(rows && rows->childCount() == 3);
             QAccessibleInterface* entry = rows->child(1);
             ASSERT_TRUE(entry && entry->actionInterface());
             entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         },
         "1", 1},
        {"radio button", "click", ON, [](QtDialogHandle& h) { h.click(ON); }, "checked", 1},
        {"radio button", "space bar", ON,
         [](QtDialogHandle&) {
             editFocused(ON);
             key(widgetOf(ON), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         },
         "checked", 1},
        {"radio button", "accessible toggle", ON,
         [](QtDialogHandle&) { accessibleAction(ON, QAccessibleActionInterface::toggleAction()); }, "checked",
         1},
        {"radio button", "accessible press", ON,
         [](QtDialogHandle&) {
             QAccessibleInterface* a = accessibleOf(ON);
             a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
             settle();
         },
         "checked", 1},
        {"check box", "click", CHECK, [](QtDialogHandle& h) { h.click(CHECK); }, "checked", 0},
        {"check box", "space bar", CHECK,
         [](QtDialogHandle&) {
             editFocused(CHECK);
             key(widgetOf(CHECK), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         },
         "checked", 0},
        {"check box", "accessible toggle", CHECK,
         [](QtDialogHandle&) { accessibleAction(CHECK, QAccessibleActionInterface::toggleAction()); },
         "checked", 0},
    };
    // A fresh dialog for each case, so its counters start empty and no change carries over.
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + ", " + c.change);
        FixtureDlg dlg;
        dlg.init = [](FixtureDlg& d) {
            for (const char16_t* s : {u"Picture", u"Video", u"Picture+Video"})
                d.item(LIST).addString(s);
            d.item(LIST).setCurSel(0);
            d.SetDlgItemText(EDIT, u"ab");
            // "Off" starts checked so that the cases for "On" must also clear its partner.
            d.CheckDlgButton(OFF, BST_CHECKED);
        };
        // The script may capture c and other locals by reference because it runs inside DoModal,
        // below, while they are still alive.
        driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
            c.act(h);
            EXPECT_EQ(heldState(h.dialog(), c.id), c.held);
            EXPECT_EQ(shownState(h, c.id), c.held);
            // Checking "On" must clear "Off" in the widget and in the dialog alike.
            if (c.id == ON) {
                EXPECT_FALSE(h.checked(OFF));
                EXPECT_EQ(h.dialog().IsDlgButtonChecked(OFF), BST_UNCHECKED);
            }
            h.pressEscape();
        });
        dlg.DoModal();
        // The list records each selection change as an element of selections; for every other
        // control the clicks of "On" are counted.
        const int seen = c.id == LIST ? static_cast<int>(dlg.selections.size()) : dlg.onClicks;
        EXPECT_EQ(seen, c.notifications);
    }
}

TEST_F(RealWindows, ChangesTheDialogMakesNeverComeBackAsInput) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        for (const char16_t* s : {u"Picture", u"Video"})
            d.item(LIST).addString(s);
        d.item(LIST).setCurSel(0);
    };
    // Runs when ACTION is clicked, so these changes meet live widgets and not ones still being set
    // up. It touches the edit, the list, a radio button and the check box, and also empties and
    // refills the list.
    dlg.action = [](FixtureDlg& d) {
        d.item(LIST).setCurSel(1);
        d.CheckDlgButton(ON, BST_CHECKED);
        d.CheckDlgButton(CHECK, BST_CHECKED);
        d.SetDlgItemText(EDIT, u"set by the dialog");
        d.item(LIST).resetContent();
        d.item(LIST).addString(u"Other");
        d.item(LIST).setCurSel(0);
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        h.click(ACTION);
        EXPECT_EQ(h.text(EDIT), "set by the dialog");
        EXPECT_EQ(h.items(LIST), std::vector<std::string>{"Other"});
        EXPECT_TRUE(h.checked(ON));
        EXPECT_TRUE(h.checked(CHECK));
        h.pressEscape();
    });
    dlg.DoModal();
    // Three selections were set and "On" was checked by code, and none of it may count as a pick
    // or a click.
    EXPECT_TRUE(dlg.selections.empty());
    EXPECT_EQ(dlg.onClicks, 0);
}

// The handler changes the very list that is reporting. The pick of 2 must be recorded once, and
// the move to 1 made inside the handler must not add a second entry.
TEST_F(RealWindows, AListWhoseHandlerMovesItsSelectionReportsThePickOnce) {
    struct Case {
        const char* name;
        std::function<void(QtDialogHandle&)> act;
    };
    const std::vector<Case> cases = {
        {"a pick in the open list", [](QtDialogHandle& h) { h.pick(LIST, 2); }},
        {"the arrow key",
         [](QtDialogHandle&) {
             editFocused(LIST);
             // From position 0, End goes to the last of three entries, position 2, so both cases
             // report the same pick.
             key(widgetOf(LIST), Qt::Key_End);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDlg dlg;
        dlg.init = [](FixtureDlg& d) {
            for (const char16_t* s : {u"Picture", u"Video", u"Picture+Video"})
                d.item(LIST).addString(s);
            d.item(LIST).setCurSel(0);
        };
        dlg.onList = [](FixtureDlg& d) { d.item(LIST).setCurSel(1); }; // the dialog corrects the pick
        driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
            c.act(h);
            // The widget must follow the correction and not stay on the entry the user picked.
            EXPECT_EQ(h.currentIndex(LIST), 1);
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
        {"a click", [](QtDialogHandle& h) { h.click(ON); }},
        {"the accessible toggle",
         [](QtDialogHandle&) { accessibleAction(ON, QAccessibleActionInterface::toggleAction()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureDlg dlg;
        // "On" is checked from the start, so the click does not change its state and must still
        // run the handler.
        dlg.init = [](FixtureDlg& d) { d.CheckDlgButton(ON, BST_CHECKED); };
        std::vector<std::pair<bool, bool>> shownDuringHandler; // On, Off
        dlg.onOn = [&](FixtureDlg&) {
            // The widgets are read inside the handler, since a wrong state that lasts only while
            // it runs would be gone by the time the script looks. Reading the property by name
            // works without knowing the widget's class.
            shownDuringHandler.emplace_back(widgetOf(ON)->property("checked").toBool(),
                                            widgetOf(OFF)->property("checked").toBool());
        };
        driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
            c.act(h);
            EXPECT_TRUE(h.checked(ON));
            h.pressEscape();
        });
        dlg.DoModal();
        // Exactly one pair: the handler ran once, with "On" shown checked and "Off" not.
        EXPECT_EQ(shownDuringHandler, (std::vector<std::pair<bool, bool>>{{true, false}}));
    }
    // A disabled "Off" moved through the accessibility interface shows what the dialog holds.
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.CheckDlgButton(ON, BST_CHECKED);
        d.EnableDlgItem(OFF, false);
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        // Sets the widget's state directly, which works although it is disabled. The dialog still
        // holds "On", so both widgets must go back to showing that.
        widgetOf(OFF)->setProperty("checked", true);
        EXPECT_FALSE(h.checked(OFF));
        EXPECT_TRUE(h.checked(ON));
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(OFF), BST_UNCHECKED);
        h.pressEscape();
    });
    dlg.DoModal();
}

} // namespace
