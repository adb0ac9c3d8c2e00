// SPDX-License-Identifier: Apache-2.0
// The application object: it owns the settings image, all zero at start; start-up creates the main
// settings window on that image and runs it modally; when that run ends, the program ends, without saving
// and without asking.
#pragma once

#include "platform/app.h"
#include "settings/camera_settings.h"

class CTarnwickApp : public CWinApp {
  public:
    CTarnwickApp();
    // Runs the main window; returns false so that the program ends instead of entering a message loop.
    bool InitInstance() override;

  private:
    CameraSettings image_;
};

// The one application object.
extern CTarnwickApp theApp;
