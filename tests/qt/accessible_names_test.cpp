// SPDX-License-Identifier: Apache-2.0
// What a screen reader reads for each control of each window, through Qt's accessibility interface:
// the control's role, its name, the label it is labelled by and the group it sits in.
#include "window_fixture.h"

#include "platform/control_meaning.h"
#include "platform/dialog.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"
#include "system/text.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using qt_fixture::accessibleOf;

// One expected row. The template id and the control id together identify a control, since control
// ids repeat between windows: 1064 is the minute of a start time in IDD_TIMER and a password in
// both IDD_PASSWORD and IDD_MMS_SETUP.
struct Spoken {
    int templateId;
    int id;
    QAccessible::Role role;
    // Can say more than the label does: 1058 is named "Start Time hour" while its label reads
    // "Start Time". Compared exactly, so spaces count.
    const char* name;
    // Where two controls share one label, only the first of them carries it: 1103 has "Password",
    // and 1104 beside it has "".
    const char* label; // the text it is labelled by; "" for none
    // A value here is also the description the control must have; with "" the test expects the
    // control's meaning instead.
    const char* group; // the titled frame around it; "" for none
};

using R = QAccessible::Role;
// Short names keep the table's columns narrow. roleOf returns the same constants, so controls with
// and without a row are held to the same roles.
constexpr R LIST = R::ComboBox, EDIT = R::EditableText, RADIO = R::RadioButton, CHECK = R::CheckBox;

// clang-format off
const Spoken SPOKEN[] = {
    {IDD_TARNWICK_DIALOG, 1000, LIST,  "Mode",            "Mode",            ""},
    {IDD_TARNWICK_DIALOG, 1015, LIST,  "Language",        "Language",        ""},
    {IDD_TARNWICK_DIALOG, 1016, LIST,  "Image Size",      "Image Size",      ""},
    {IDD_TARNWICK_DIALOG, 1017, LIST,  "Video Size",      "Video Size",      ""},
    {IDD_TARNWICK_DIALOG, 1018, LIST,  "Shot Number",     "Shot Number",     ""},
    {IDD_TARNWICK_DIALOG, 1021, LIST,  "PIR Sensitivity", "PIR Sensitivity", ""},
    {IDD_TARNWICK_DIALOG, 1022, LIST,  "Date Stamp",      "Date Stamp",      ""},
    {IDD_TARNWICK_DIALOG, 1024, LIST,  "Record Audio",    "Record Audio",    ""},
    {IDD_TARNWICK_DIALOG, 1035, EDIT,  "Video Length",    "Video Length",    ""},
    {IDD_TARNWICK_DIALOG, 1040, EDIT,  "Interval",        "Interval",        ""},
    {IDD_TARNWICK_DIALOG, 1020, LIST,  "Interval unit",   "",                ""},
    {IDD_TARNWICK_DIALOG, 1103, RADIO, "Password: On",    "Password",        ""},
    {IDD_TARNWICK_DIALOG, 1104, RADIO, "Password: Off",   "",                ""},
    {IDD_TARNWICK_DIALOG, 1105, RADIO, "Serial No.: On",  "Serial No.",      ""},
    {IDD_TARNWICK_DIALOG, 1106, RADIO, "Serial No.: Off", "",                ""},
    {IDD_TARNWICK_DIALOG, 1107, RADIO, "Time-lapse: On",  "Time-lapse",      ""},
    {IDD_TARNWICK_DIALOG, 1108, RADIO, "Time-lapse: Off", "",                ""},
    {IDD_TARNWICK_DIALOG, 1109, RADIO, "Org. Name: On",   "Org. Name",       ""},
    {IDD_TARNWICK_DIALOG, 1110, RADIO, "Org. Name: Off",  "",                ""},

    {IDD_TIMER, 1131, CHECK, "Timer-1: ON",       "",           "Timer-1"},
    {IDD_TIMER, 1058, EDIT,  "Start Time hour",   "Start Time", "Timer-1"},
    {IDD_TIMER, 1059, EDIT,  "Start Time minute", "",           "Timer-1"},
    {IDD_TIMER, 1061, EDIT,  "Stop Time hour",    "Stop Time",  "Timer-1"},
    {IDD_TIMER, 1060, EDIT,  "Stop Time minute",  "",           "Timer-1"},
    {IDD_TIMER, 1132, CHECK, "Timer-2: ON",       "",           "Timer-2"},
    {IDD_TIMER, 1063, EDIT,  "Start Time hour",   "Start Time", "Timer-2"},
    {IDD_TIMER, 1064, EDIT,  "Start Time minute", "",           "Timer-2"},
    {IDD_TIMER, 1066, EDIT,  "Stop Time hour",    "Stop Time",  "Timer-2"},
    {IDD_TIMER, 1067, EDIT,  "Stop Time minute",  "",           "Timer-2"},
    {IDD_TIMER, 1133, CHECK, "Timer-3: ON",       "",           "Timer-3"},
    {IDD_TIMER, 1069, EDIT,  "Start Time hour",   "Start Time", "Timer-3"},
    {IDD_TIMER, 1070, EDIT,  "Start Time minute", "",           "Timer-3"},
    {IDD_TIMER, 1072, EDIT,  "Stop Time hour",    "Stop Time",  "Timer-3"},
    {IDD_TIMER, 1073, EDIT,  "Stop Time minute",  "",           "Timer-3"},

    {IDD_PASSWORD, 1064, EDIT,  "Password",      "Password", ""},
    {IDD_PASSWORD, 1151, CHECK, "Show password", "",         ""},
    {IDD_SERIAL_NO, 1069, EDIT, "Serial No.",    "Serial No.", ""},
    {IDD_TIME_LAPSE, 1073, EDIT, "Time-lapse hours",   "Time-lapse", ""},
    {IDD_TIME_LAPSE, 1074, EDIT, "Time-lapse minutes", "MM",         ""},
    {IDD_TIME_LAPSE, 1075, EDIT, "Time-lapse seconds", "SS",         ""},
    {IDD_ORG_NAME, 1079, EDIT, "Organization Name", "Organization Name", ""},

    {IDD_MMS_SETUP, 1122, LIST, "Mode",        "Mode",        "Setup"},
    {IDD_MMS_SETUP, 1124, LIST, "Country",     "Country",     "Setup"},
    {IDD_MMS_SETUP, 1126, LIST, "Operator",    "Operator",    "Setup"},
    {IDD_MMS_SETUP, 1147, LIST, "Send Via",    "Send Via",    "Setup"},
    {IDD_MMS_SETUP, 1023, LIST, "MMS Status",  "MMS Status",  "Setup"},
    {IDD_MMS_SETUP, 1024, LIST, "4G Status",   "4G Status",   "Setup"},
    {IDD_MMS_SETUP, 1081, EDIT, "APN",         "APN",         "MMS APN"},
    {IDD_MMS_SETUP, 1083, EDIT, "Account",     "Account",     "MMS APN"},
    {IDD_MMS_SETUP, 1064, EDIT, "Password",    "Password",    "MMS APN"},
    {IDD_MMS_SETUP, 1085, EDIT, "Url",         "Url",         "Server for MMS"},
    {IDD_MMS_SETUP, 1087, EDIT, "IP  address", "IP  address", "Server for MMS"},
    {IDD_MMS_SETUP, 1119, EDIT, "Port",        "Port",        "Server for MMS"},
    {IDD_MMS_SETUP, 1089, EDIT, "Phone 1",     "Phone 1",     "Phone Number"},
    {IDD_MMS_SETUP, 1093, EDIT, "Phone 2",     "Phone 2",     "Phone Number"},
    {IDD_MMS_SETUP, 1095, EDIT, "Phone 3",     "Phone 3",     "Phone Number"},
    {IDD_MMS_SETUP, 1091, EDIT, "MailBox 1",   "MailBox 1",   "Recipient Email"},
    {IDD_MMS_SETUP, 1097, EDIT, "MailBox 2",   "MailBox 2",   "Recipient Email"},
    {IDD_MMS_SETUP, 1099, EDIT, "MailBox 3",   "MailBox 3",   "Recipient Email"},
    {IDD_MMS_SETUP, 1142, LIST, "Type",        "Type",        "Server for SMTP"},
    {IDD_MMS_SETUP, 1145, LIST, "Encrypt",     "Encrypt",     "Server for SMTP"},
    {IDD_MMS_SETUP, 1137, EDIT, "Server",      "Server",      "Server for SMTP"},
    {IDD_MMS_SETUP, 1139, EDIT, "Port",        "Port",        "Server for SMTP"},
    {IDD_MMS_SETUP, 1143, EDIT, "Email",       "Email",       "Server for SMTP"},
    {IDD_MMS_SETUP, 1102, EDIT, "Password",    "Password",    "Server for SMTP"},
    {IDD_MMS_SETUP, 1105, EDIT, "APN",         "APN",         "4G Network Settings"},
    {IDD_MMS_SETUP, 1107, EDIT, "Account",     "Account",     "4G Network Settings"},
    {IDD_MMS_SETUP, 1067, EDIT, "Password",    "Password",    "4G Network Settings"},

    {IDD_FIND_APN, 1201, LIST, "Country",  "Country",  ""},
    {IDD_FIND_APN, 1203, LIST, "Operator", "Operator", ""},
    {IDD_FIND_APN, 1205, LIST, "Plan",     "Plan",     ""},
    {IDD_SENDER_ACCOUNT, 1211, EDIT, "Email",        "Email",        ""},
    {IDD_SENDER_ACCOUNT, 1213, EDIT, "App password", "App password", ""},
};
// clang-format on

std::string labelOf(QAccessibleInterface* a) {
    // Each entry pairs a related interface with its relation. Only the first is read, and a
    // control with none gives "", which is how the table writes "no label". Trimming touches the
    // ends alone, so the double space in "IP  address" stays.
    const auto labels = a->relations(QAccessible::Label);
    return labels.isEmpty() ? std::string()
                            : labels.first().first->text(QAccessible::Name).trimmed().toStdString();
}

// The role each kind of named control has; nothing for the kinds a screen reader names by their text.
std::optional<QAccessible::Role> roleOf(ControlKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind that needs a decision here.
    switch (kind) {
    case ControlKind::Edit:
        return EDIT;
    case ControlKind::DropList:
        return LIST;
    case ControlKind::RadioButton:
        return RADIO;
    case ControlKind::CheckBox:
        return CHECK;
    // These kinds get no role, which makes the sweep over the template's controls pass them by.
    case ControlKind::PushButton:
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        return std::nullopt;
    }
    // Reached only by a value that matches none of the cases above.
    return std::nullopt;
}

// Runs once for each template. The parameter is a pointer, so the template it points to must
// outlive the test.
class EveryWindowSpoken : public ::testing::TestWithParam<const DialogTemplate*> {};

TEST_P(EveryWindowSpoken, EachEditListAndSwitchSaysWhichSettingItIs) {
    const DialogTemplate& t = *GetParam();
    QtTestDriver driver;
    // Counted inside the callback and examined after the dialog has closed, so that a table loop
    // that matched no row can't pass unnoticed.
    int checked = 0;
    driver.expectDialog(t.id, [&](QtDialogHandle& h) {
        // Driven by the table and not by the template's controls, so a row is looked up even if
        // its control has left the template.
        for (const Spoken& s : SPOKEN) {
            if (s.templateId != t.id) continue;
            SCOPED_TRACE("control " + std::to_string(s.id));
            QAccessibleInterface* a = accessibleOf(s.id);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), s.role);
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), s.name);
            EXPECT_EQ(labelOf(a), s.label);
            // The titled frame around it where there is one; else the meaning its tool tip gives.
            std::string description = s.group;
            // A group ends this loop before its first step: 1058 in IDD_TIMER keeps "Timer-1".
            // Without one, as for 1064 in IDD_PASSWORD, the control is searched for by id, because
            // meaningOfControl takes its position in the template and not its id.
            for (std::size_t i = 0; i < t.controls.size() && description.empty(); ++i)
                if (t.controls[i].id == s.id) description = toUtf8(meaningOfControl(t, i));
            EXPECT_EQ(a->text(QAccessible::Description).toStdString(), description);
            // Reached also when an EXPECT above has failed; only a null interface stops the count.
            ++checked;
        }
        // Every other edit, list, radio button and check box (one added since) says what it is and is
        // named after the label before it.
        for (const ControlTemplate& c : t.controls) {
            // Second pass, from the template's side: it catches a control that was added without a
            // row in SPOKEN.
            const auto role = roleOf(c.kind);
            if (!role) continue;
            bool listed = false;
            for (const Spoken& s : SPOKEN)
                listed = listed || (s.templateId == t.id && s.id == c.id);
            // Already compared in full above, and perhaps exempt from the rule below: 1059 in
            // IDD_TIMER is an edit whose row expects no label.
            if (listed) continue;
            SCOPED_TRACE("control " + std::to_string(c.id) + " without a row");
            QAccessibleInterface* a = accessibleOf(c.id);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), *role);
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
            // Only edits must have a label here; lists, radio buttons and check boxes need just a
            // name. A new edit that shares its neighbour's label therefore needs a row of its own
            // with "" as label.
            if (c.kind == ControlKind::Edit) {
                EXPECT_FALSE(labelOf(a).empty()) << "an edit has its label";
            }
        }
        // Ends the modal loop, which lets DoModal below return IDCANCEL.
        h.pressEscape();
    });
    // The expectation has to be registered before DoModal, which blocks until the dialog closes. A
    // plain CDialogEx is used, so no derived class fills or renames the controls.
    CDialogEx dlg(t);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The streamed front() is evaluated only when the check fails, and then the list has an
    // element.
    EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
    // The about box has no rows. Any other template needs at least one in SPOKEN, so adding a
    // template without rows fails here.
    if (t.id == IDD_ABOUTBOX)
        EXPECT_EQ(checked, 0);
    else
        EXPECT_GT(checked, 0);
}

// The suite takes its templates from allDialogTemplates(), so one added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Templates, EveryWindowSpoken, ::testing::ValuesIn(allDialogTemplates()),
                         [](const ::testing::TestParamInfo<const DialogTemplate*>& p) {
                             // Test names must be unique within the suite, so two templates can't
                             // share an id. The name may hold only letters, digits and
                             // underscores.
                             return "template_" + std::to_string(p.param->id);
                         });

} // namespace
