// The image the window program saves right after it starts: the defaults over an all-zero image, then
// stored back from the main window's controls, which show them.
//
//   storeAsMainWindowShows(s)   what a save stores for the main window's own fields when the controls
//                               show the image unchanged: each list's shown position (a value outside
//                               the list becomes 0xFFFFFFFF), shotNumberMirror equal to shotNumber, the
//                               interval encoded afresh, the switches 0 or 1 with the values of those
//                               that are off cleared
//   freshImage()                applyDefaults over zeros, then storeAsMainWindowShows
#pragma once

#include "settings/camera_settings.h"

void storeAsMainWindowShows(CameraSettings& s);
CameraSettings freshImage();
