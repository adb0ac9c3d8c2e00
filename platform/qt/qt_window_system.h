// SPDX-License-Identifier: Apache-2.0
// The window system on Qt Widgets. It holds no state of the controls: it builds one window per modal
// run, mirrors the dialog's state into widgets and delivers the user's input back to the dialog.
// A QApplication must exist while it is used.
#pragma once

#include "platform/window_system.h"

#include <memory>
#include <optional>
#include <string>

class QtWindowSystem : public WindowSystem {
  public:
    QtWindowSystem();
    ~QtWindowSystem() override;
    QtWindowSystem(const QtWindowSystem&) = delete;
    QtWindowSystem& operator=(const QtWindowSystem&) = delete;

    void runModal(CDialogEx& dlg) override;
    void endModal(CDialogEx& dlg) override;
    void controlChanged(CDialogEx& dlg, Control& c) override;
    void dialogChanged(CDialogEx& dlg) override;
    void focusReturned(CDialogEx& dlg) override;
    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    CSize clientSize(const CDialogEx& dlg) const override;
    bool isIconic(const CDialogEx& dlg) const override;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};
