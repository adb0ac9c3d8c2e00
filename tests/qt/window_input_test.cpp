// SPDX-License-Identifier: Apache-2.0
// The user's input on real widgets reaches the dialog, and the dialog's state shows in the widgets.
#include "system/text.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qt_fixture;

struct EndingCase {
    const char* name;
    int focus; // control focused first
    std::function<void(QtDialogHandle&)> act;
    int result;
};

TEST_F(RealWindows, EnterEscapeAndTheCloseBoxEndTheDialogThroughItsCommands) {
    const std::vector<EndingCase> cases = {
        {"Enter in an edit is OK", kEdit, [](QtDialogHandle& h) { h.pressEnter(); }, IDOK},
        {"Enter on the Cancel button clicks it", IDCANCEL, [](QtDialogHandle& h) { h.pressEnter(); },
         IDCANCEL},
        {"Enter on a check box is OK", kCheck, [](QtDialogHandle& h) { h.pressEnter(); }, IDOK},
        {"Escape", kEdit, [](QtDialogHandle& h) { h.pressEscape(); }, IDCANCEL},
        {"close box", kEdit, [](QtDialogHandle& h) { h.closeWindow(); }, IDCANCEL},
        {"a click on OK", kEdit, [](QtDialogHandle& h) { h.click(IDOK); }, IDOK},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
            h.dialog().GotoDlgCtrl(c.focus);
            ASSERT_EQ(h.focusedId(), c.focus);
            c.act(h);
            EXPECT_TRUE(h.dialog().isEnded());
        });
        FixtureDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST_F(RealWindows, OkRefusedByTheExchangeKeepsTheWindowOpenWithTheFieldSelected) {
    std::uint8_t value = 0;
    FixtureDlg dlg;
    dlg.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, kEdit, value); };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        h.replaceText(kEdit, "300");
        h.pressTab(); // the focus leaves the field before OK
        h.click(IDOK);
        EXPECT_FALSE(h.dialog().isEnded());
        EXPECT_EQ(h.focusedId(), kEdit);
        EXPECT_EQ(h.selectedText(kEdit), "300");
        h.replaceText(kEdit, "42");
        h.pressEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(value, 42);
    ASSERT_EQ(driver_.messageBoxes.size(), 1u);
    EXPECT_EQ(driver_.messageBoxes[0].text, DDX_MSG_BYTE);
    EXPECT_EQ(driver_.messageBoxes[0].icon, MbIcon::Warning);
    EXPECT_EQ(driver_.messageBoxes[0].ownerTemplate, kTemplate.id);
}

TEST_F(RealWindows, TypingStopsAtTheEditsLimit) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.item(kEdit).setLimitText(4); };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        h.typeText(kEdit, "12");
        EXPECT_EQ(h.dialog().GetDlgItemText(kEdit), u"12");
        h.typeText(kEdit, "3456");
        EXPECT_EQ(h.text(kEdit), "1234");
        EXPECT_EQ(h.dialog().GetDlgItemText(kEdit), u"1234");
        EXPECT_EQ(h.maxLength(kEdit), 4);
        h.replaceText(kEdit, "");
        EXPECT_EQ(h.dialog().GetDlgItemText(kEdit), u"");
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, AProgramSetTextLongerThanTheLimitIsShownWhole) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.item(kEdit).setLimitText(4);
        d.SetDlgItemText(kEdit, u"123456");
    };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.text(kEdit), "123456");
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, APickInTheListReachesTheSelectionChangeHandlerButProgramChoicesDoNot) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        Control& list = d.item(kList);
        for (const char16_t* s : {u"Picture", u"Video", u"Picture+Video"})
            list.addString(s);
        list.setCurSel(0);
    };
    dlg.action = [](FixtureDlg& d) { d.item(kList).setCurSel(1); };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.items(kList), (std::vector<std::string>{"Picture", "Video", "Picture+Video"}));
        EXPECT_EQ(h.currentIndex(kList), 0);
        h.pick(kList, 2);
        EXPECT_EQ(h.currentIndex(kList), 2);
        EXPECT_EQ(h.dialog().item(kList).curSel(), 2);
        h.click(kAction);
        EXPECT_EQ(h.text(kList), "Video");
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.selections, std::vector<int>{2});
}

TEST_F(RealWindows, RadioButtonsShowTheDialogsChecksEvenWhenAClickChangesNothing) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.CheckDlgButton(kOff, BST_CHECKED); };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_FALSE(h.checked(kOn));
        EXPECT_TRUE(h.checked(kOff));
        h.click(kOn);
        EXPECT_TRUE(h.checked(kOn));
        EXPECT_FALSE(h.checked(kOff));
        h.click(kOn); // a checked radio button stays checked, and reports the click again
        EXPECT_TRUE(h.checked(kOn));
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(kOn), BST_CHECKED);
        h.click(kCheck);
        h.click(kCheck);
        h.click(kCheck);
        EXPECT_TRUE(h.checked(kCheck));
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(kCheck), BST_CHECKED);
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.onClicks, 2);
}

TEST_F(RealWindows, TabSkipsControlsWithoutATabStopWhichClicksStillFocus) {
    FixtureDlg dlg;
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.focusedId(), kEdit);
        std::vector<int> walked;
        for (int i = 0; i < 3; ++i) {
            h.pressTab();
            walked.push_back(h.focusedId());
        }
        EXPECT_EQ(walked, (std::vector<int>{kList, kOn, kCheck}));
        h.click(kOff);
        EXPECT_EQ(h.focusedId(), kOff);
        EXPECT_EQ(h.dialog().focusId(), kOff);
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, DisabledControlsTakeNoInput) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) {
        d.EnableDlgItem(kCheck, false);
        d.EnableDlgItem(kEdit, false);
    };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_FALSE(h.enabled(kCheck));
        h.click(kCheck);
        h.typeText(kEdit, "x");
        EXPECT_EQ(h.dialog().IsDlgButtonChecked(kCheck), BST_UNCHECKED);
        EXPECT_EQ(h.dialog().GetDlgItemText(kEdit), u"");
        h.dialog().EnableDlgItem(kCheck, true);
        EXPECT_TRUE(h.enabled(kCheck));
        h.click(kCheck);
        EXPECT_TRUE(h.checked(kCheck));
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, TitleAndTextsSetByTheDialogShow) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.SetWindowText(u"Fernhollow-Pellador V2.10"); };
    dlg.action = [](FixtureDlg& d) { d.SetDlgItemText(kLabel, u"Renamed"); };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.title(), "Fernhollow-Pellador V2.10");
        h.click(kAction);
        EXPECT_EQ(h.text(kLabel), "Renamed");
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
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.systemMenuTexts(), (std::vector<std::string>{"", "About(&A)..."}));
        EXPECT_FALSE(h.chooseSystemMenuItem(17));
        EXPECT_TRUE(h.chooseSystemMenuItem(16));
        h.pressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.sysCommands, std::vector<unsigned>{16});
}

TEST_F(RealWindows, NestedModalRunsChainAndReturnToTheirOwner) {
    FixtureDlg dlg;
    int childResult = 0;
    dlg.action = [&](FixtureDlg& d) {
        FixtureDlg child(kChildTemplate, &d);
        childResult = child.DoModal();
        d.SetDlgItemText(kEdit, u"back");
    };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        h.click(kAction);
        EXPECT_EQ(h.text(kEdit), "back");
        h.pressEscape();
    });
    driver_.expectDialog(kChildTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.dialog().parent(), &dlg);
        h.pressEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(childResult, IDOK);
    EXPECT_EQ(driver_.opened, (std::vector<int>{kTemplate.id, kChildTemplate.id}));
}

TEST_F(RealWindows, ADialogNobodyExpectedIsCancelledAndNoted) {
    FixtureDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(driver_.problems.size(), 1u);
    driver_.problems.clear();
}

} // namespace
