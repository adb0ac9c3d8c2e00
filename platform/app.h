// SPDX-License-Identifier: Apache-2.0
// The application object: start-up runs InitInstance once, inside the window system.
#pragma once

class CDialogEx;

class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    virtual bool InitInstance() = 0;

    CDialogEx* mainWnd = nullptr;
};

// The one application object, set by its constructor.
CWinApp* AfxGetApp();
