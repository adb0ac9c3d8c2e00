// SPDX-License-Identifier: Apache-2.0
// After a dialog's warning is closed, the keyboard is back in the control the user was typing in: each
// window is operated with the keyboard alone (the keys go wherever the application's keyboard is), the box
// closed with Enter or with the mouse, and the next keys must reach the dialog, its edit, Enter and Escape.
#include "dialogs/digit_dialog.h"
#include "dialogs/org_name_dlg.h"
#include "dialogs/time_lapse_dlg.h"
#include "dialogs/timer_setting_dlg.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"
#include "rules/org_name_rules.h"
#include "settings/defaults.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct Case {
    const char* name;
    int templateId;
    std::function<std::unique_ptr<CDialogEx>(CameraSettings&)> make;
    int edit;            // the control the user types in
    const char* refused; // typed into the emptied edit: Enter then shows the warning
    std::u16string warning;
    const char* accepted;                        // typed after the warning: Enter then ends the dialog
    std::function<void(QtDialogHandle&)> before; // keys that set the scene, with the keyboard alone
};

template <class D> std::function<std::unique_ptr<CDialogEx>(CameraSettings&)> make() {
    return [](CameraSettings& image) { return std::make_unique<D>(image); };
}

const Case CASES[] = {
    {"Password",
     IDD_PASSWORD,
     make<CPasswordDlg>(),
     password_ids::DIGITS,
     "",
     std::u16string(NULL_PASSWORD_MESSAGE),
     "1234",
     {}},
    {"SerialNumber",
     IDD_SERIAL_NO,
     make<CSerialNoDlg>(),
     serial_no_ids::DIGITS,
     "0000",
     std::u16string(NULL_SERIAL_NO_MESSAGE),
     "42",
     {}},
    {"TimeLapse",
     IDD_TIME_LAPSE,
     make<CTimeLapseDlg>(),
     time_lapse_ids::HOURS,
     "99",
     std::u16string(ILLEGAL_TIME_MESSAGE),
     "1",
     {}},
    {"OrganisationName",
     IDD_ORG_NAME,
     make<COrgNameDlg>(),
     org_name_ids::NAME,
     "",
     std::u16string(EMPTY_NAME_MESSAGE),
     "Heronby",
     {}},
    // The first timer ticked with the Space key: as it starts and stops at 0:00, it is refused.
    {"Timer", IDD_TIMER, make<CTimerSettingDlg>(), timer_ids::TIMERS[0].startHours, "0",
     std::u16string(INVALID_TIMER_MESSAGE), "7",
     [](QtDialogHandle& h) {
         h.dialog().GotoDlgCtrl(timer_ids::TIMERS[0].onBox);
         ASSERT_EQ(h.keyboardFocusId(), timer_ids::TIMERS[0].onBox);
         ASSERT_TRUE(h.keyboardType(" "));
         ASSERT_TRUE(h.checked(timer_ids::TIMERS[0].onBox));
     }},
};

enum class BoxClosed { WithEnter, WithMouse };
enum class Then { TypesAndPressesEnter, PressesEscape };

struct Operation {
    const Case* c;
    BoxClosed box;
    Then then;
};

class KeyboardAfterMessage : public ::testing::TestWithParam<Operation> {};

TEST_P(KeyboardAfterMessage, ReachesTheControlThatHadIt) {
    const Operation& op = GetParam();
    const Case& c = *op.c;
    CameraSettings& image = testImage();
    applyDefaults(image);
    QtTestDriver driver;
    if (op.box == BoxClosed::WithEnter)
        driver.answerMessageBoxWithEnter();
    else
        driver.answerMessageBox(IDOK);
    std::unique_ptr<CDialogEx> dlg = c.make(image);
    driver.expectDialog(c.templateId, [&](QtDialogHandle& h) {
        if (c.before) c.before(h);
        // The user is in the edit (as a click there would put them); from here on, keys alone.
        h.dialog().GotoDlgCtrl(c.edit);
        ASSERT_EQ(h.keyboardFocusId(), c.edit);
        ASSERT_TRUE(h.keyboardErase(12));
        ASSERT_TRUE(h.keyboardType(c.refused));
        ASSERT_TRUE(h.keyboardEnter());
        ASSERT_EQ(driver.messageBoxes.size(), 1u);
        EXPECT_EQ(driver.messageBoxes[0].text, c.warning);
        ASSERT_FALSE(h.dialog().isEnded());
        EXPECT_EQ(h.keyboardFocusId(), c.edit) << "the keyboard is not back in the edit";
        if (op.then == Then::PressesEscape) {
            EXPECT_TRUE(h.keyboardEscape());
            EXPECT_TRUE(h.dialog().isEnded());
            return;
        }
        EXPECT_TRUE(h.keyboardErase(12));
        EXPECT_TRUE(h.keyboardType(c.accepted));
        EXPECT_EQ(h.text(c.edit), c.accepted);
        EXPECT_TRUE(h.keyboardEnter());
        EXPECT_TRUE(h.dialog().isEnded());
    });
    const int result = dlg->DoModal();
    EXPECT_EQ(result, op.then == Then::PressesEscape ? IDCANCEL : IDOK);
    EXPECT_EQ(driver.messageBoxes.size(), 1u);
    EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
}

std::vector<Operation> runs() {
    std::vector<Operation> all;
    for (const Case& c : CASES)
        for (const BoxClosed box : {BoxClosed::WithEnter, BoxClosed::WithMouse})
            for (const Then then : {Then::TypesAndPressesEnter, Then::PressesEscape})
                all.push_back({&c, box, then});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EachDialog, KeyboardAfterMessage, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<Operation>& param) {
                             const Operation& r = param.param;
                             return std::string(r.c->name) +
                                    (r.box == BoxClosed::WithEnter ? "_BoxEnter" : "_BoxMouse") +
                                    (r.then == Then::PressesEscape ? "_ThenEscape" : "_ThenTypes");
                         });

} // namespace
