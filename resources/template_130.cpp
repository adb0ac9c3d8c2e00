// SPDX-License-Identifier: Apache-2.0
// Timer dialog: three timers, each an ON box with start and stop hours and minutes.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

// Lays out three timers with the same sequence of ten rows: group box, ON box, then start and
// stop, each as label, hour, colon and minute. The ids follow no fixed step: the stop hour and
// minute are 1061 and 1060 in Timer-1 but 1066 and 1067 in Timer-2, so code must name each id
// rather than compute it. The spoken names tell hour from minute but not one timer from another.
// The colons share id -1, which cannot pick out one of them.
constexpr ControlTemplate controls[] = {
    {1127, GroupBox, "Timer-1", 2, 9, 245, 48, GROUP_BOX},
    {1131, CheckBox, "ON", 21, 23, 26, 10, TAB},
    {1056, Label, "Start Time", 66, 23, 34, 8, LABEL},
    {1058, Edit, "", 125, 22, 40, 14, TAB, "Start Time hour"},
    {-1, Label, ":", 173, 25, 8, 8, LABEL},
    {1059, Edit, "", 186, 22, 40, 14, TAB, "Start Time minute"},
    {1057, Label, "Stop Time", 66, 40, 32, 8, LABEL},
    {1061, Edit, "", 125, 39, 40, 14, TAB, "Stop Time hour"},
    {-1, Label, ":", 174, 41, 8, 8, LABEL},
    {1060, Edit, "", 186, 39, 40, 14, TAB, "Stop Time minute"},
    {1128, GroupBox, "Timer-2", 2, 63, 245, 49, GROUP_BOX},
    {1132, CheckBox, "ON", 21, 76, 26, 10, TAB},
    {1062, Label, "Start Time", 66, 76, 34, 8, LABEL},
    {1063, Edit, "", 124, 76, 40, 14, TAB, "Start Time hour"},
    {-1, Label, ":", 172, 79, 8, 8, LABEL},
    {1064, Edit, "", 186, 76, 40, 14, TAB, "Start Time minute"},
    {1065, Label, "Stop Time", 66, 95, 32, 8, LABEL},
    {1066, Edit, "", 124, 93, 40, 14, TAB, "Stop Time hour"},
    {-1, Label, ":", 174, 96, 8, 8, LABEL},
    {1067, Edit, "", 186, 93, 40, 14, TAB, "Stop Time minute"},
    {1129, GroupBox, "Timer-3", 2, 119, 245, 48, GROUP_BOX},
    {1133, CheckBox, "ON", 21, 133, 26, 10, TAB},
    {1068, Label, "Start Time", 66, 133, 34, 8, LABEL},
    {1069, Edit, "", 124, 132, 40, 14, TAB, "Start Time hour"},
    {-1, Label, ":", 172, 136, 8, 8, LABEL},
    {1070, Edit, "", 185, 132, 40, 14, TAB, "Start Time minute"},
    {1071, Label, "Stop Time", 66, 150, 32, 8, LABEL},
    {1072, Edit, "", 124, 149, 40, 14, TAB, "Stop Time hour"},
    {-1, Label, ":", 173, 152, 8, 8, LABEL},
    {1073, Edit, "", 185, 149, 40, 14, TAB, "Stop Time minute"},
    {1, PushButton, "OK", 60, 175, 50, 14, DEFAULT},
    {2, PushButton, "Cancel", 149, 175, 50, 14, TAB},
};

} // namespace

// The group boxes end at y 57, 112 and 167 (119 + 48) and the buttons at 189 of 191, so a fourth
// timer would need a taller dialog.
constinit const DialogTemplate timerTemplate{
    130, 251, 191, "Timer Setting", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
