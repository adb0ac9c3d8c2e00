// SPDX-License-Identifier: Apache-2.0
// About box.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

constexpr ControlTemplate controls[] = {
    {-1, Icon, "128", 14, 14, 20, 20, ICON | Group},
    {-1, Label, "Tarnwick Version 2.10", 43, 22, 82, 8, LABEL},
    // Kept short: the line is only 78 units wide.
    {-1, Label, "Trail camera setup", 43, 36, 78, 8, LABEL},
    {1, PushButton, "OK", 122, 61, 50, 14, DEFAULT},
};

} // namespace

constinit const DialogTemplate aboutBoxTemplate{100,     179, 82, "About", SHELL_FONT, 9, SUB_DIALOG_FRAME,
                                                controls};
