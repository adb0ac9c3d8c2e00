// SPDX-License-Identifier: Apache-2.0
// The meaning of every control of a window and the window's help, made from its template and the table
// of meanings (rules/meanings.h), the same for every window system: the tool tips, the accessible
// descriptions and the help window all come from here.
//
// A control with a row of its own in the table has that meaning. A static text or a group box without
// one shares the meaning of the control it is about: a label that names a control (as a screen reader
// hears it, platform/control_names.h) has that control's meaning; a group box has the meaning of the first
// control inside its frame; a label that names nothing (":", "HH") has the meaning of the input control
// nearest to it, and without one near, like an icon, the window's purpose.
#pragma once

#include "platform/dialog_template.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// By template position; worked out once per template. Empty where nothing gives a meaning.
std::span<const std::u16string_view> controlMeanings(const DialogTemplate& t);
std::u16string_view meaningOfControl(const DialogTemplate& t, std::size_t index);

// The help of a window: its purpose, then each control that takes input, in template (Tab) order, with
// its name and meaning; controls in a row with one meaning are one entry, each name once (the On and Off
// of a pair, an hours box and its minutes box, "Phone 1, Phone 2, Phone 3").
std::u16string windowHelpText(const DialogTemplate& t);
// "Help: <title>".
std::u16string windowHelpCaption(std::u16string_view title);
