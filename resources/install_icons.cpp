// SPDX-License-Identifier: Apache-2.0
// Apart from icon.cpp, which the build's icon tools compile without the dialog layer.
#include "platform/program_icons.h"
#include "resources/icon.h"

void installProgramIcons() {
    setProgramIcons({findIcon, IDR_MAINFRAME});
}
