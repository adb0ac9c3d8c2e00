// SPDX-License-Identifier: Apache-2.0
// Small dialogs for the real-window tests: one template with one control of each kind, and a dialog
// whose painting, colouring and handlers a test sets.
#pragma once

#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/qt/qt_test_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace qt_fixture {

// The accessibility interface of a control of the open modal window, as a screen reader reaches it.
inline QAccessibleInterface* accessibleOf(int id) {
    QWidget* window = QApplication::activeModalWidget();
    QWidget* w = window ? window->findChild<QWidget*>(QString::number(id)) : nullptr;
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

inline constexpr int LABEL = 10, EDIT = 11, LIST = 12, ON = 13, OFF = 14, CHECK = 15, GROUP = 16,
                     SECOND_EDIT = 17, ACTION = 20;

inline constexpr ControlTemplate CONTROLS[] = {
    {GROUP, ControlKind::GroupBox, "Frame", 4, 4, 150, 100, Group},
    {LABEL, ControlKind::Label, "Name", 10, 18, 40, 8, Group},
    {EDIT, ControlKind::Edit, "", 60, 16, 80, 14, TabStop | Group},
    {-1, ControlKind::Label, "Kind", 10, 36, 40, 8, Group},
    {LIST, ControlKind::DropList, "", 60, 34, 80, 40, TabStop | Group},
    {ON, ControlKind::RadioButton, "On", 10, 54, 30, 10, TabStop | Group},
    {OFF, ControlKind::RadioButton, "Off", 60, 54, 30, 10, 0}, // reached by clicks, not by Tab
    {CHECK, ControlKind::CheckBox, "Check", 10, 70, 60, 10, TabStop | Group},
    {SECOND_EDIT, ControlKind::Edit, "", 60, 84, 80, 14, TabStop | Password},
    {ACTION, ControlKind::PushButton, "Action", 10, 110, 50, 14, TabStop | Group},
    {IDOK, ControlKind::PushButton, "OK", 70, 110, 40, 14, TabStop | DefaultButton},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 114, 110, 40, 14, TabStop},
};
inline constexpr DialogTemplate TEMPLATE = {
    950, 160, 130, "Fixture", "MS Shell Dlg", 8, CaptionBar | SystemMenu | ModalFrame, CONTROLS};

inline constexpr ControlTemplate CHILD_CONTROLS[] = {
    {IDOK, ControlKind::PushButton, "OK", 10, 10, 40, 14, TabStop | DefaultButton},
};
inline constexpr DialogTemplate CHILD_TEMPLATE = {
    951, 60, 30, "Child", "MS Shell Dlg", 8, CaptionBar | ModalFrame, CHILD_CONTROLS};

// A dialog whose behaviour each test sets through its members.
class FixtureDlg : public CDialogEx {
  public:
    explicit FixtureDlg(const DialogTemplate& t = TEMPLATE, CDialogEx* parent = nullptr)
        : CDialogEx(t, parent) {
        onCommand(ACTION, Notify::Clicked, &FixtureDlg::OnAction);
        onCommand(LIST, Notify::SelChange, &FixtureDlg::OnListChange);
        onCommand(ON, Notify::Clicked, &FixtureDlg::OnOnClicked);
    }

    std::function<void(FixtureDlg&)> init;
    std::function<void(FixtureDlg&)> action;
    std::function<void(FixtureDlg&)> onOn;   // run by the "On" button's click handler
    std::function<void(FixtureDlg&)> onList; // run by the list's selection-change handler
    std::function<void(CDataExchange*)> exchange;
    std::optional<COLORREF> paintColour;
    std::function<BrushRef(CtlColorDC&, Control&, CtlColor)> colour;

    std::vector<int> selections; // list positions seen by the selection-change handler
    int onClicks = 0;
    std::vector<unsigned> sysCommands;

    bool OnInitDialog() override {
        const bool focusFirst = CDialogEx::OnInitDialog();
        if (init) init(*this);
        return focusFirst;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        if (exchange) exchange(pDX);
    }
    void OnPaint(CDC& dc) override {
        if (paintColour) dc.FillSolidRect(GetClientRect(), *paintColour);
    }
    BrushRef OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) override {
        return colour ? colour(dc, c, category) : CDialogEx::OnCtlColor(dc, c, category);
    }
    void OnSysCommand(unsigned id, long param) override {
        sysCommands.push_back(id);
        CDialogEx::OnSysCommand(id, param);
    }
    void OnAction() {
        if (action) action(*this);
    }
    void OnListChange() {
        selections.push_back(item(LIST).curSel());
        if (onList) onList(*this);
    }
    void OnOnClicked() {
        ++onClicks;
        if (onOn) onOn(*this);
    }
};

// Every test gets a fresh driver; problems it noted fail the test.
class RealWindows : public ::testing::Test {
  protected:
    void TearDown() override {
        for (const std::string& p : driver_.problems)
            ADD_FAILURE() << p;
        EXPECT_EQ(driver_.pendingScripts(), 0);
    }
    QtTestDriver driver_;
};

} // namespace qt_fixture
