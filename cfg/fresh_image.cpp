// SPDX-License-Identifier: Apache-2.0
#include "cfg/fresh_image.h"

#include "rules/main_window_rules.h"
#include "settings/defaults.h"

CameraSettings freshImage() {
    CameraSettings s; // all zero, as the process's image is at start
    applyDefaults(s);
    // The window opens showing the image, and its save stores what it shows.
    storeMainWindowValues(s, mainWindowValuesOf(s));
    return s;
}
