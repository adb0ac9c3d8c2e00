#include "app/tarnwick_app.h"

#include "app/tarnwick_dlg.h"

#include <string>

CTarnwickApp theApp;

CTarnwickApp::CTarnwickApp() {
    // Restart support only: no autosave, no recovery of data.
    restartManagerSupport = 1;
}

bool CTarnwickApp::InitInstance() {
    // The common controls, hosted controls and the shell manager of the original start-up have no
    // counterpart here: the window system provides every control the windows use.
    SetRegistryKey(std::u16string(APP_REGISTRY_KEY));

    CTarnwickDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal(); // Exit, Escape, the close box and Enter all just end the program
    m_pMainWnd = nullptr;
    return false;
}
