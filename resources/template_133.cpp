// SPDX-License-Identifier: Apache-2.0
// Time-lapse dialog: hours, minutes and seconds under their column headings.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

constexpr ControlTemplate controls[] = {
    {-1, GroupBox, "", 17, 17, 209, 85, kGroupBox},
    {-1, Label, "HH", 93, 45, 10, 8, kLabel},
    {-1, Label, "MM  ", 137, 44, 16, 8, kLabel},
    {-1, Label, "SS", 181, 45, 9, 8, kLabel},
    {1072, Label, "Time-lapse", 31, 64, 35, 8, kLabel},
    {1073, Edit, "", 83, 61, 28, 14, kTab},
    {1074, Edit, "", 130, 61, 27, 14, kTab},
    {-1, Label, ":  ", 165, 63, 8, 8, kLabel},
    {1075, Edit, "", 176, 61, 28, 14, kTab},
    {1, PushButton, "OK", 50, 107, 50, 14, kDefault},
    {2, PushButton, "Cancel", 143, 107, 50, 14, kTab},
    {-1, Label, ":", 118, 64, 8, 8, kLabel},
};

} // namespace

constinit const DialogTemplate timeLapseTemplate{
    133, 245, 128, "Time-lapse Setting", kShellFont, 8, kSubDialogFrame, controls};
