// SPDX-License-Identifier: Apache-2.0
#include "platform/message_box.h"

#include "platform/window_system.h"

// Both functions end in the window system's messageBox call and hand its answer back unchanged.
int MessageBox(const MessageBoxRequest& request) {
    return windowSystem().messageBox(request);
}

int showMessage(std::u16string text, MbIcon icon) {
    return MessageBox({std::move(text), u" ", MbButtons::Ok, icon, nullptr});
}
