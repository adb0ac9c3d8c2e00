// SPDX-License-Identifier: Apache-2.0
// The user's input on real widgets reaches the dialog, and the dialog's state shows in the widgets.
#include "system/text.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qt_fixture;

// Each test plays a user against real widgets and checks the widget and the dialog behind it for
// the same result. DoModal returns only when the dialog has ended, so the script is queued with
// expectDialog first and runs inside that call, its last step ending the dialog. State needed from
// the start is set in init, which runs from OnInitDialog. Changes made by the dialog itself while
// its window is open often hang on the ACTION button, whose handler runs the action member. What
// handlers recorded is checked after DoModal returns.
struct EndingCase {
    const char* name;
    int focus; // control focused first
    // Has to end the dialog by itself: the script adds no closing step after it.
    std::function<void(QtDialogHandle&)> act;
    int result;
};

TEST_F(RealWindows, EnterEscapeAndTheCloseBoxEndTheDialogThroughItsCommands) {
    // Enter depends on the focus: a focused push button takes it as its own click, while an edit
    // or a check box passes it to the default button, OK.
    const std::vector<EndingCase> cases = {
        {"Enter in an edit is OK", EDIT, [](QtDialogHandle& h) { h.pressEnter(); }, IDOK},
        {"Enter on the Cancel button clicks it", IDCANCEL, [](QtDialogHandle& h) { h.pressEnter(); },
         IDCANCEL},
        {"Enter on a check box is OK", CHECK, [](QtDialogHandle& h) { h.pressEnter(); }, IDOK},
        {"Escape", EDIT, [](QtDialogHandle& h) { h.pressEscape(); }, IDCANCEL},
        {"close box", EDIT, [](QtDialogHandle& h) { h.closeWindow(); }, IDCANCEL},
        {"a click on OK", EDIT, [](QtDialogHandle& h) { h.click(IDOK); }, IDOK},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
            h.dialog().GotoDlgCtrl(c.focus);
            // Without the right starting focus a case could pass for the wrong reason, as Enter
            // elsewhere gives OK.
            ASSERT_EQ(h.focusedId(), c.focus);
            c.act(h);
            // The end is already recorded while the script still runs, before DoModal hands back
            // the result.
            EXPECT_TRUE(h.dialog().isEnded());
        });
        FixtureDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST_F(RealWindows, OkRefusedByTheExchangeKeepsTheWindowOpenWithTheFieldSelected) {
    // One byte wide, so 300 is above its maximum of 255 and the exchange refuses it, while 42
    // fits.
    std::uint8_t value = 0;
    FixtureDlg dlg;
    dlg.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, EDIT, value); };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        h.replaceText(EDIT, "300");
        h.pressTab(); // the focus leaves the field before OK
        h.click(IDOK);
        EXPECT_FALSE(h.dialog().isEnded());
        // Tab had moved the focus on, so finding it here shows that the refusal brought it back.
        EXPECT_EQ(h.focusedId(), EDIT);
        EXPECT_EQ(h.selectedText(EDIT), "300");
        h.replaceText(EDIT, "42");
        h.pressEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(value, 42);
    // Just one box: the second OK, with 42, passes without a message.
    ASSERT_EQ(driver_.messageBoxes.size(), 1u);
    EXPECT_EQ(driver_.messageBoxes[0].text, DDX_MSG_BYTE);
    EXPECT_EQ(driver_.messageBoxes[0].icon, MbIcon::Warning);
    EXPECT_EQ(driver_.messageBoxes[0].ownerTemplate, TEMPLATE.id);
}

TEST_F(RealWindows, TypingStopsAtTheEditsLimit) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.item(EDIT).setLimitText(4); };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        h.typeText(EDIT, "12");
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"12");
        // Two of the four places are taken, so "34" goes in and "56" is dropped.
        h.typeText(EDIT, "3456");
        EXPECT_EQ(h.text(EDIT), "1234");
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"1234");
        EXPECT_EQ(h.maxLength(EDIT), 4);
        h.replaceText(EDIT, "");
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"");
        h.pressEscape();
    });
    dlg.DoModal();
}

// The limit binds typing only. It is set before the text here, so it already stands when six
// characters arrive, and none is cut.
TEST_F(RealWindows, AProgramSetTextLongerThanTheLimitIsShownWhole) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.item(EDIT).setLimitText(4);
        d.SetDlgItemText(EDIT, u"123456");
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.text(EDIT), "123456");
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, APickInTheListReachesTheSelectionChangeHandlerButProgramChoicesDoNot) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        Control& list = d.item(LIST);
        for (const char16_t* s : {u"Picture", u"Video", u"Picture+Video"})
            list.addString(s);
        list.setCurSel(0);
    };
    // A program choice made while the window is open, in addition to the one in init before the
    // script runs.
    dlg.action = [](FixtureDlg& d) { d.item(LIST).setCurSel(1); };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.items(LIST), (std::vector<std::string>{"Picture", "Video", "Picture+Video"}));
        EXPECT_EQ(h.currentIndex(LIST), 0);
        h.pick(LIST, 2);
        EXPECT_EQ(h.currentIndex(LIST), 2);
        EXPECT_EQ(h.dialog().item(LIST).curSel(), 2);
        h.click(ACTION);
        EXPECT_EQ(h.text(LIST), "Video");
        h.pressEscape();
    });
    dlg.DoModal();
    // Positions 0 and 1 were set by the program and left no entry; only the user's pick of 2 did.
    EXPECT_EQ(dlg.selections, std::vector<int>{2});
}

// ON starts a group and OFF, without the Group style, belongs to it, so checking one clears the
// other.
TEST_F(RealWindows, RadioButtonsShowTheDialogsChecksEvenWhenAClickChangesNothing) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.CheckDlgButton(OFF, BST_CHECKED); };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_FALSE(h.checked(ON));
        EXPECT_TRUE(h.checked(OFF));
        h.click(ON);
        EXPECT_TRUE(h.checked(ON));
        EXPECT_FALSE(h.checked(OFF));
        h.click(ON); // a checked radio button stays checked, and reports the click again
        EXPECT_TRUE(h.checked(ON));
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(ON), BST_CHECKED);
        // The check box toggles: on, off, and on again after the third click.
        h.click(CHECK);
        h.click(CHECK);
        h.click(CHECK);
        EXPECT_TRUE(h.checked(CHECK));
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(CHECK), BST_CHECKED);
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.onClicks, 2);
}

TEST_F(RealWindows, TabSkipsControlsWithoutATabStopWhichClicksStillFocus) {
    FixtureDlg dlg;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        // The group box and the label come earlier in the template but have no tab stop.
        EXPECT_EQ(h.focusedId(), EDIT);
        std::vector<int> walked;
        for (int i = 0; i < 3; ++i) {
            h.pressTab();
            walked.push_back(h.focusedId());
        }
        // OFF stands between ON and CHECK in the template, yet Tab passes over it.
        EXPECT_EQ(walked, (std::vector<int>{LIST, ON, CHECK}));
        h.click(OFF);
        EXPECT_EQ(h.focusedId(), OFF);
        EXPECT_EQ(h.dialog().focusId(), OFF);
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, DisabledControlsTakeNoInput) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.EnableDlgItem(CHECK, false);
        d.EnableDlgItem(EDIT, false);
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_FALSE(h.enabled(CHECK));
        h.click(CHECK);
        h.typeText(EDIT, "x");
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(CHECK), BST_UNCHECKED);
        EXPECT_EQ(h.dialog().GetDlgItemText(EDIT), u"");
        // Enabled again in the open window, the same click now works, so it was the disabled state
        // that held it back.
        h.dialog().EnableDlgItem(CHECK, true);
        EXPECT_TRUE(h.enabled(CHECK));
        h.click(CHECK);
        EXPECT_TRUE(h.checked(CHECK));
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, TitleAndTextsSetByTheDialogShow) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.SetWindowText(u"Fernhollow-Pellador V2.10"); };
    dlg.action = [](FixtureDlg& d) { d.SetDlgItemText(LABEL, u"Renamed"); };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.title(), "Fernhollow-Pellador V2.10");
        h.click(ACTION);
        EXPECT_EQ(h.text(LABEL), "Renamed");
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, SystemMenuItemsAreOfferedOnTheContextMenu) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.GetSystemMenu()->AppendSeparator();
        d.GetSystemMenu()->AppendItem(16, u"About(&A)...");
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        // The separator counts as an entry with empty text, and the ampersand stays in the item's
        // text.
        EXPECT_EQ(h.systemMenuTexts(), (std::vector<std::string>{"", "About(&A)..."}));
        EXPECT_FALSE(h.chooseSystemMenuItem(17));
        EXPECT_TRUE(h.chooseSystemMenuItem(16));
        h.pressEscape();
    });
    dlg.DoModal();
    // Neither the refused choice of 17 nor Escape reaches the system command handler.
    EXPECT_EQ(dlg.sysCommands, std::vector<unsigned>{16});
}

TEST_F(RealWindows, NestedModalRunsChainAndReturnToTheirOwner) {
    FixtureDlg dlg;
    int childResult = 0;
    dlg.action = [&](FixtureDlg& d) {
        FixtureDlg child(CHILD_TEMPLATE, &d);
        // Blocks inside the parent's click handler until the child ends, so the text below is set
        // only afterwards.
        childResult = child.DoModal();
        d.SetDlgItemText(EDIT, u"back");
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        h.click(ACTION);
        // The click returns after the whole child run, so the text is already there.
        EXPECT_EQ(h.text(EDIT), "back");
        h.pressEscape();
    });
    // Queued before the parent runs, because the child opens in the middle of the parent's script.
    driver_.expectDialog(CHILD_TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.dialog().parent(), &dlg);
        h.pressEnter();
    });
    // Each run keeps its own result: the child's OK does not end or alter the parent, which is
    // cancelled later.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(childResult, IDOK);
    EXPECT_EQ(driver_.opened, (std::vector<int>{TEMPLATE.id, CHILD_TEMPLATE.id}));
}

TEST_F(RealWindows, ADialogNobodyExpectedIsCancelledAndNoted) {
    FixtureDlg dlg;
    // With no script queued, the driver cancels the dialog itself; otherwise this call would wait
    // for input that never comes.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(driver_.problems.size(), 1u);
    // TearDown turns every problem still listed into a failure, so the expected one is removed
    // once it has been counted.
    driver_.problems.clear();
}

} // namespace
