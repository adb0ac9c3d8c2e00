// SPDX-License-Identifier: Apache-2.0
// Screen-reader names on a window system whose standard controls name themselves (Windows' accessibility
// proxies): such a system names a button by its caption and an edit or a list by the static text just
// before it in tab order. Where that is not the name the template gives the control (control_names.h),
// the window must hand the system the name; elsewhere it leaves the system's own.
#pragma once

#include "platform/dialog_template.h"

#include <cstddef>
#include <string>
#include <vector>

struct AnnotatedName {
    std::size_t index;       // template position
    std::string name;        // UTF-8; empty: the system's own name stands
    std::string description; // the titled group box around the control, or empty
};

// The name the system's proxies give the control at this template position by themselves (UTF-8).
std::string systemDerivedName(const DialogTemplate& t, std::size_t index);

// The controls whose name or description the window must set, in template order.
std::vector<AnnotatedName> annotatedNames(const DialogTemplate& t);
