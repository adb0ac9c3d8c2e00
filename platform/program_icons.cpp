// SPDX-License-Identifier: Apache-2.0
#include "platform/program_icons.h"

#include <cstdlib>

namespace {

// Holds the one installed icon set behind the lookups here; until it is set, they find no icon.
constinit ProgramIcons installed{};

} // namespace

void setProgramIcons(const ProgramIcons& icons) {
    installed = icons;
}

const Icon* iconResource(int resourceId) {
    return installed.find ? installed.find(resourceId) : nullptr;
}

const Icon* mainProgramIcon() {
    return installed.mainId != 0 ? iconResource(installed.mainId) : nullptr;
}

int programFileIconId(const Icon& icon) {
    // Identity is by address, so a copy of the main icon gives 0.
    return &icon == mainProgramIcon() ? installed.mainId : 0;
}

const Icon* iconOfControl(const ControlTemplate& c) {
    if (c.kind != ControlKind::Icon || !c.text) return nullptr;
    // Text that does not start with a number asks for id 0.
    return iconResource(std::atoi(c.text));
}
