// SPDX-License-Identifier: Apache-2.0
#include "platform/message_box.h"

#include "language/translation.h"
#include "platform/dialog.h"
#include "platform/window_system.h"

int MessageBox(const MessageBoxRequest& request) {
    // The box takes the keyboard from the dialog it stands over. Closed, it would leave the keyboard with
    // whatever window the platform activates then (none, for a box without an owner): the control that had
    // the focus takes it back.
    CDialogEx* over = request.owner ? request.owner : activeDialog();
    const int focused = over ? over->focusId() : 0;
    // Texts the program composes are translated where they are composed; a fixed one is translated here.
    MessageBoxRequest shown = request;
    shown.text = translated(request.text);
    shown.caption = translated(request.caption);
    const int answer = windowSystem().messageBox(shown);
    if (over) over->returnFocus(focused);
    return answer;
}

int showMessage(std::u16string text, MbIcon icon) {
    return MessageBox({std::move(text), u" ", MbButtons::Ok, icon, nullptr});
}
