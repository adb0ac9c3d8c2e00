// SPDX-License-Identifier: Apache-2.0
// The window system on the plain Windows API. Each modal run is a real dialog made from the program's
// own template (DialogBoxIndirectParamW), with the standard controls; the dialog's state is mirrored
// into them and their notifications are delivered back as the user's input. It keeps no control state.
#pragma once

#include "platform/window_system.h"

#include "platform/win32/accessible_annotation.h"
#include "platform/win32/windows_api.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct Icon;
class DialogHost;

class Win32WindowSystem : public WindowSystem {
  public:
    explicit Win32WindowSystem(HINSTANCE instance);
    ~Win32WindowSystem() override;
    Win32WindowSystem(const Win32WindowSystem&) = delete;
    Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

    void runModal(CDialogEx& dlg) override;
    void endModal(CDialogEx& dlg) override;
    void controlChanged(CDialogEx& dlg, Control& c) override;
    void dialogChanged(CDialogEx& dlg) override;
    void focusReturned(CDialogEx& dlg) override;
    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    CSize clientSize(const CDialogEx& dlg) const override;
    bool isIconic(const CDialogEx& dlg) const override;

    // The icon at a size in pixels, made once and kept for the life of the window system.
    HICON iconHandle(const Icon& icon, int size);
    // Screen-reader names for the controls of the windows.
    AccessibleAnnotation& annotation() { return annotation_; }
    // The window of a dialog's modal run, or nullptr.
    HWND windowOf(const CDialogEx* dlg) const;

    void attach(DialogHost& host);
    void detach(DialogHost& host);

  private:
    DialogHost* hostOf(const CDialogEx* dlg) const;

    HINSTANCE instance_;
    std::vector<DialogHost*> hosts_; // the modal runs now open, innermost last
    // By template and by which of its lists the window draws itself.
    std::map<std::pair<const void*, std::vector<bool>>, std::vector<std::uint16_t>> templates_;
    std::map<std::pair<const Icon*, int>, HICON> icons_;
    AccessibleAnnotation annotation_;
};
