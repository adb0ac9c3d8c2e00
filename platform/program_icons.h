// SPDX-License-Identifier: Apache-2.0
// The program's icons, which the window backends show but do not own: the program installs them before
// its first window (a test, those it shows). An icon control's text is the resource id of its icon.
#pragma once

#include "platform/dialog_template.h"
#include "platform/icon.h"

struct ProgramIcons {
    const Icon* (*find)(int resourceId) = nullptr; // nullptr when no icon has this id
    int mainId = 0; // the program's own icon: every window's until its dialog sets another, and on
                    // Windows also the program file's icon resource of that id
};

void setProgramIcons(const ProgramIcons& icons);

// The icon of this resource id, or nullptr.
const Icon* iconResource(int resourceId);
// The program's own icon, or nullptr when none is installed.
const Icon* mainProgramIcon();
// The resource id under which the program file holds this icon, or 0 when it holds none.
int programFileIconId(const Icon& icon);
// The icon an icon control shows, or nullptr.
const Icon* iconOfControl(const ControlTemplate& c);
