// SPDX-License-Identifier: Apache-2.0
// The names a window hands a system whose standard controls name themselves: only where the system's own
// name (a button's caption, the static text just before an edit or a list) is not what a person would say.
#include "platform/annotated_names.h"
#include "platform/control_names.h"
#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

namespace {

using enum ControlKind;

std::optional<AnnotatedName> annotationOf(int templateId, int controlId) {
    const DialogTemplate& t = dialogTemplate(templateId);
    for (const AnnotatedName& a : annotatedNames(t))
        if (t.controls[a.index].id == controlId) return a;
    return std::nullopt;
}

struct Expected {
    int templateId;
    int id;
    const char* name;        // "": the system's own name stands
    const char* description; // "": none
    bool annotated;          // false: the control is left to the system altogether
};

// clang-format off
const Expected EXPECTED[] = {
    // The label just before the list or edit says it: the system finds the name itself.
    {IDD_TARNWICK_DIALOG, 1015, "",                "",        false},
    {IDD_TARNWICK_DIALOG, 1035, "",                "",        false},
    {IDD_TARNWICK_DIALOG, 1040, "",                "",        false},
    // The unit list follows the interval's edit: no label before it.
    {IDD_TARNWICK_DIALOG, 1020, "Interval unit",   "",        true},
    // A switch's caption alone ("On") does not say which setting it switches.
    {IDD_TARNWICK_DIALOG, 1103, "Password: On",    "",        true},
    {IDD_TARNWICK_DIALOG, 1110, "Org. Name: Off",  "",        true},
    // The label before the hours box says "Start Time"; the box is the hour of it, in timer 1.
    {IDD_TIMER,           1058, "Start Time hour", "Timer-1", true},
    {IDD_TIMER,           1059, "Start Time minute", "Timer-1", true},
    {IDD_TIMER,           1133, "Timer-3: ON",     "Timer-3", true},
    {IDD_PASSWORD,        1064, "",                "",        false},
    {IDD_PASSWORD,        1151, "",                "",        false},
    // Before the seconds box stands a bare ":".
    {IDD_TIME_LAPSE,      1075, "Time-lapse seconds", "",     true},
    // Named by its label, but inside a titled frame: only the frame's title is added.
    {IDD_MMS_SETUP,       1081, "",                "MMS APN", true},
    {IDD_FIND_APN,        1201, "",                "",        false},
};
// clang-format on

TEST(AnnotatedNames, OnlyWhereTheSystemsOwnNameFallsShort) {
    for (const Expected& e : EXPECTED) {
        SCOPED_TRACE("template " + std::to_string(e.templateId) + ", control " + std::to_string(e.id));
        const std::optional<AnnotatedName> a = annotationOf(e.templateId, e.id);
        ASSERT_EQ(a.has_value(), e.annotated);
        if (!a) continue;
        EXPECT_EQ(a->name, e.name);
        EXPECT_EQ(a->description, e.description);
    }
}

// What a screen reader ends up with on such a system, for every edit, list, radio button and check box of
// every window: the annotation where there is one, else the system's own name. It must be the template's
// spoken name, the same one the other window systems give.
TEST(AnnotatedNames, EveryControlEndsUpWithItsSpokenName) {
    int checked = 0;
    for (const DialogTemplate* t : allDialogTemplates()) {
        const std::vector<AnnotatedName> annotations = annotatedNames(*t);
        for (std::size_t i = 0; i < t->controls.size(); ++i) {
            const ControlTemplate& c = t->controls[i];
            if (c.kind != Edit && c.kind != DropList && c.kind != RadioButton && c.kind != CheckBox) continue;
            SCOPED_TRACE("template " + std::to_string(t->id) + ", control " + std::to_string(c.id));
            const SpokenName spoken = spokenNameOf(*t, i);
            ASSERT_FALSE(spoken.name.empty()) << "every such control has a name";
            std::string heard = systemDerivedName(*t, i);
            std::string description;
            for (const AnnotatedName& a : annotations)
                if (a.index == i) {
                    if (!a.name.empty()) heard = a.name;
                    description = a.description;
                }
            EXPECT_EQ(heard, spoken.name);
            EXPECT_EQ(description, spoken.group);
            ++checked;
        }
    }
    EXPECT_GE(checked, 70) << "the walk reached every window's controls";
}

// The system's own rule, on a template of its own.
constexpr ControlTemplate RULE_CONTROLS[] = {
    {1, Label, "&Name:", 0, 0, 20, 8, 0},      {2, Edit, "", 30, 0, 40, 12, 0},
    {3, Edit, "", 80, 0, 40, 12, 0},           {4, PushButton, "&Save && Exit", 0, 20, 40, 14, 0},
    {5, RadioButton, "O&n", 0, 40, 20, 10, 0}, {6, Label, "Unit", 0, 60, 20, 8, 0},
    {7, DropList, "", 30, 60, 40, 40, 0},      {8, Icon, "128", 0, 80, 20, 20, 0},
};
constexpr DialogTemplate RULE_TEMPLATE{9999, 200, 100, "", "", 8, 0, RULE_CONTROLS};

TEST(SystemDerivedName, CaptionsWithoutTheirMnemonicAndTheStaticTextJustBefore) {
    const char* const expected[] = {"Name:", "Name:", "", "Save & Exit", "On", "Unit", "Unit", ""};
    for (std::size_t i = 0; i < std::size(RULE_CONTROLS); ++i)
        EXPECT_EQ(systemDerivedName(RULE_TEMPLATE, i), expected[i]) << "control " << RULE_CONTROLS[i].id;
    EXPECT_EQ(systemDerivedName(RULE_TEMPLATE, std::size(RULE_CONTROLS)), "");
}

} // namespace
