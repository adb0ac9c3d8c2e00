// SPDX-License-Identifier: Apache-2.0
// Message boxes.
#pragma once

#include <string>

class CDialogEx;

enum class MbIcon { Information, Warning, Question, Stop };
enum class MbButtons { Ok, YesNo };

struct MessageBoxRequest {
    std::u16string text;
    std::u16string caption;
    MbButtons buttons = MbButtons::Ok;
    MbIcon icon = MbIcon::Information;
    CDialogEx* owner = nullptr;
};

// Shows a message box through the window system; returns IDOK, IDYES or IDNO. Once it is closed, the
// focus is back on the control of the owner (or of the dialog running at the moment) that had it.
int MessageBox(const MessageBoxRequest& request);

// The system's own messages: caption " ", an OK button, no owner window.
int showMessage(std::u16string text, MbIcon icon);
