// SPDX-License-Identifier: Apache-2.0
#include "platform/mirror_guard.h"

#include <cstddef>

// Looks the control up by its own index, then compares addresses, so another dialog's control
// gives -1.
int MirrorGuard::positionOf(const Control& c) const {
    const auto& controls = dlg_.controls();
    const int at = c.index();
    if (!showing_ || at < 0 || at >= static_cast<int>(controls.size())) return -1;
    return controls[static_cast<std::size_t>(at)] == &c ? at : -1;
}
