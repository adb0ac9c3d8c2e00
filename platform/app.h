// SPDX-License-Identifier: Apache-2.0
// The application object: start-up runs InitInstance once, inside the window system.
#pragma once

#include <string>

class CDialogEx;

class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    virtual bool InitInstance() = 0;

    CDialogEx* mainWnd = nullptr;

    // Start-up services of the original platform with no counterpart on this desktop: kept as the
    // values they were given, so that start-up reads as it was designed.
    void SetRegistryKey(std::u16string key) { registryKey_ = std::move(key); }
    const std::u16string& registryKey() const { return registryKey_; }
    unsigned restartManagerSupport = 0;

  private:
    std::u16string registryKey_;
};

// The one application object, set by its constructor.
CWinApp* AfxGetApp();
