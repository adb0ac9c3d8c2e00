// SPDX-License-Identifier: Apache-2.0
// What the Qt window system keeps: the windows of the modal runs now open, innermost last.
#pragma once

#include "platform/qt/qt_window_system.h"

#include <vector>

class DialogWindow;
class QWidget;

struct QtWindowSystem::Impl {
    std::vector<DialogWindow*> windows;

    DialogWindow* windowOf(const CDialogEx* dlg) const;
};

// The owner window of a message box or file dialog: the dialog's window, or none.
QWidget* ownerWindow(const QtWindowSystem::Impl& impl, const CDialogEx* owner);
