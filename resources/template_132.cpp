// SPDX-License-Identifier: Apache-2.0
// Serial-number dialog: one plain four-character edit.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

// Lays out the serial-number dialog, with the label right before the edit it names. Ids 1068 and
// 1069 also occur in the timer dialog, so they identify a control only within their own template.
constexpr ControlTemplate controls[] = {
    {-1, GroupBox, "", 7, 7, 188, 61, GROUP_BOX},    {1068, Label, "Serial No.", 59, 31, 32, 8, LABEL},
    {1069, Edit, "", 110, 29, 46, 14, TAB},          {1, PushButton, "OK", 39, 69, 50, 14, DEFAULT},
    {2, PushButton, "Cancel", 114, 69, 50, 14, TAB},
};

} // namespace

constinit const DialogTemplate serialNoTemplate{
    132, 205, 90, "Serial Number Setting", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
