// SPDX-License-Identifier: Apache-2.0
// The application object: start-up creates the main settings window and runs it modally; when that
// run ends, the program ends, without saving and without asking.
#pragma once

#include "platform/app.h"

#include <string_view>

// The registry key text of the original start-up. Nothing is read or written under it.
inline constexpr std::u16string_view APP_REGISTRY_KEY = u"应用程序向导生成的本地应用程序";

class CTarnwickApp : public CWinApp {
  public:
    CTarnwickApp();
    // Runs the main window; returns false so that the program ends instead of entering a message loop.
    bool InitInstance() override;
};

// The one application object.
extern CTarnwickApp theApp;
