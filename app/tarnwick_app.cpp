// SPDX-License-Identifier: Apache-2.0
#include "app/tarnwick_app.h"

#include "app/tarnwick_dlg.h"

#include <string>

CTarnwickApp theApp;

CTarnwickApp::CTarnwickApp() {
    // Restart support only: no autosave, no recovery of data.
    restartManagerSupport = 1;
    // The standard Help command (57670) maps to nothing: the program has no help content of its own.
}

bool CTarnwickApp::InitInstance() {
    // Common-controls initialisation, hosted-control support and a shell manager have no counterpart
    // on this desktop: the window system provides every control the windows use.
    SetRegistryKey(std::u16string(APP_REGISTRY_KEY));

    CTarnwickDlg dlg;
    mainWnd = &dlg;
    dlg.DoModal(); // Exit, Escape, the close box and Enter all just end the program
    mainWnd = nullptr;
    return false;
}
