// SPDX-License-Identifier: Apache-2.0
// Time-lapse dialog: hours, minutes and seconds under their column headings.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

// Lays out three edits side by side, each with a heading above it. One Time-lapse label serves all
// three, so each edit has its own spoken name. The last row is the colon between hours and
// minutes: its x of 118 lies between the hours box's end, 83 + 28 = 111, and the minutes box at
// 130.
constexpr ControlTemplate controls[] = {
    {-1, GroupBox, "", 17, 17, 209, 85, GROUP_BOX},
    {-1, Label, "HH", 93, 45, 10, 8, LABEL},
    {-1, Label, "MM  ", 137, 44, 16, 8, LABEL},
    {-1, Label, "SS", 181, 45, 9, 8, LABEL},
    {1072, Label, "Time-lapse", 31, 64, 35, 8, LABEL},
    {1073, Edit, "", 83, 61, 28, 14, TAB, "Time-lapse hours"},
    {1074, Edit, "", 130, 61, 27, 14, TAB, "Time-lapse minutes"},
    {-1, Label, ":  ", 165, 63, 8, 8, LABEL},
    {1075, Edit, "", 176, 61, 28, 14, TAB, "Time-lapse seconds"},
    {1, PushButton, "OK", 50, 107, 50, 14, DEFAULT},
    {2, PushButton, "Cancel", 143, 107, 50, 14, TAB},
    {-1, Label, ":", 118, 64, 8, 8, LABEL},
};

} // namespace

constinit const DialogTemplate timeLapseTemplate{
    133, 245, 128, "Time-lapse Setting", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
