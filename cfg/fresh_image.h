// SPDX-License-Identifier: Apache-2.0
// The image the window program saves right after it starts: the defaults over an all-zero image, then
// stored back from the main window's controls, which show them (storeMainWindowValues of what
// mainWindowValuesOf shows: each list's shown position, a value outside the list becoming 0xFFFFFFFF,
// shotNumberMirror equal to shotNumber, the interval encoded afresh, the switches 0 or 1 with the values
// of those that are off cleared).
#pragma once

#include "settings/camera_settings.h"

CameraSettings freshImage();
