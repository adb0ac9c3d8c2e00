// SPDX-License-Identifier: Apache-2.0
// Password dialog: a masked four-character edit with a box to unmask it.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

constexpr ControlTemplate controls[] = {
    {-1, GroupBox, "", 7, 7, 166, 60, GROUP_BOX},    {1065, Label, "Password", 38, 24, 32, 8, LABEL},
    {1064, Edit, "", 85, 22, 52, 14, PASSWORD},      {1, PushButton, "OK", 33, 74, 50, 14, DEFAULT},
    {2, PushButton, "Cancel", 108, 74, 50, 14, TAB}, {1151, CheckBox, "Show password", 56, 44, 61, 10, TAB},
};

} // namespace

constinit const DialogTemplate passwordTemplate{
    131, 182, 95, "Password Setting", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
