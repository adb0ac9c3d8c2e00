// SPDX-License-Identifier: Apache-2.0
// Organisation-name dialog: one edit of up to eight characters.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

// Lays out the organisation-name dialog: a frame, the label right before its edit, then OK and
// Cancel. The style sets no limit on the text, and the edit's width of 74 is only its size on
// screen.
constexpr ControlTemplate controls[] = {
    {-1, GroupBox, "", 8, 5, 208, 75, GROUP_BOX},    {1078, Label, "Organization Name", 44, 44, 62, 8, LABEL},
    {1079, Edit, "", 118, 43, 74, 14, TAB},          {1, PushButton, "OK", 35, 90, 50, 14, DEFAULT},
    {2, PushButton, "Cancel", 140, 90, 50, 14, TAB},
};

} // namespace

constinit const DialogTemplate orgNameTemplate{
    134, 223, 111, "Organization Name Setting", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
