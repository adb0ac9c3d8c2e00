// SPDX-License-Identifier: Apache-2.0
// The settings image the windows of a test edit. The program's application object owns its own; a test
// hands this one to the windows it runs, and its fixture clears it.
#pragma once

#include "settings/camera_settings.h"

inline CameraSettings& testImage() {
    static CameraSettings image;
    return image;
}
