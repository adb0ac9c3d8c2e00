// SPDX-License-Identifier: Apache-2.0
// Find APN: an operator of the provider database by country, operator and plan, for the 4G setup's
// Manual mode. Each label comes right before its list, so that it names the list.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

constexpr ControlTemplate controls[] = {
    {1200, Label, "Country", 8, 10, 36, 8, LABEL},
    {1201, DropList, "", 48, 8, 156, 150, TAB},
    {1202, Label, "Operator", 8, 28, 36, 8, LABEL},
    {1203, DropList, "", 48, 26, 156, 150, TAB},
    {1204, Label, "Plan", 8, 46, 36, 8, LABEL},
    {1205, DropList, "", 48, 44, 156, 100, TAB},
    // Two lines: the text is wider than the window.
    {1206, Label, "From the public provider database. OK fills the 4G setup's texts.", 8, 60, 196, 17, LABEL},
    {1, PushButton, "OK", 48, 80, 60, 16, DEFAULT},
    {2, PushButton, "Cancel", 144, 80, 60, 16, TAB},
};

} // namespace

constinit const DialogTemplate findApnTemplate{136,     212, 104, "Find APN", SHELL_FONT, 8, SUB_DIALOG_FRAME,
                                               controls};
