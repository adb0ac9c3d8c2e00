// SPDX-License-Identifier: Apache-2.0
// Sender Account: the e-mail address and app password a built-in mail provider of the 4G setup sends
// from, stored in the user's own accounts file. Each label comes right before its box, so that it names
// the box; the note says where the account goes, or why the accounts file's one is not used.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

constexpr ControlTemplate controls[] = {
    {1210, Label, "Email", 8, 10, 52, 8, LABEL},
    {1211, Edit, "", 62, 8, 138, 14, TAB},
    {1212, Label, "App password", 8, 28, 52, 8, LABEL},
    {1213, Edit, "", 62, 26, 138, 14, PASSWORD},
    {1214, Label, "Stored in your own accounts file, which only you can read.", 8, 46, 192, 32, LABEL},
    {1, PushButton, "OK", 62, 82, 60, 16, DEFAULT},
    {2, PushButton, "Cancel", 140, 82, 60, 16, TAB},
};

} // namespace

constinit const DialogTemplate senderAccountTemplate{
    137, 208, 106, "Sender Account", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
