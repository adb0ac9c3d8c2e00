// SPDX-License-Identifier: Apache-2.0
// What assistive technology reads and does on a dialog's controls: names and labels from the template,
// radio buttons with their own role, lists that say their entry, and actions that return before what
// they start runs.
#pragma once

#include "platform/dialog_template.h"

#include <vector>

class QWidget;

// widgets: one per control of the template, in template order. Names each control as a person would
// say it, ties edits and lists to their labels (the labelled-by relation) and tells a control's group.
void nameControlsForScreenReaders(const DialogTemplate& t, const std::vector<QWidget*>& widgets);

// Installs, once, the accessibility interfaces of the dialogs' buttons, lists and edits.
void installAccessibleControls();
