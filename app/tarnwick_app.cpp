// SPDX-License-Identifier: Apache-2.0
#include "app/tarnwick_app.h"

#include "app/tarnwick_dlg.h"

CTarnwickApp theApp;

CTarnwickApp::CTarnwickApp() {
    // The standard Help command (57670) is each window's own: F1 (on Windows WM_HELP) shows the help of the
    // window that has the focus (CDialogEx::OnHelp, made from rules/meanings.h).
}

bool CTarnwickApp::InitInstance() {
    // Common-controls initialisation, hosted-control support, a shell manager, restart support and a
    // registry key have no counterpart here: the window system provides every control the windows use,
    // and the program keeps no state of its own between runs.
    CTarnwickDlg dlg(image_);
    mainWnd = &dlg;
    dlg.DoModal(); // Exit, Escape, the close box and Enter all just end the program
    mainWnd = nullptr;
    return false;
}
