// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_window_system.h"

#include "platform/dialog.h"

namespace {

// Shows a message box through Windows: the request's icon and buttons become MB_ flags, and the
// answer is reduced to IDOK, IDYES or IDNO.
UINT iconStyle(MbIcon icon) {
    switch (icon) {
    case MbIcon::Information:
        return MB_ICONINFORMATION;
    case MbIcon::Warning:
        return MB_ICONWARNING;
    case MbIcon::Question:
        return MB_ICONQUESTION;
    case MbIcon::Stop:
        return MB_ICONSTOP;
    }
    return 0;
}

} // namespace

int Win32WindowSystem::messageBox(const MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MbButtons::YesNo;
    // A system message, asked for without an owner, is owned by the dialog running at the moment: a
    // task-modal box of no owner leaves no window active once it closes, and the keyboard reaches nothing.
    HWND owner = windowOf(request.owner ? request.owner : activeDialog());
    UINT style = iconStyle(request.icon) | (yesNo ? MB_YESNO : MB_OK) | MB_SETFOREGROUND;
    // Before any window is open the box still keeps the program from input while it is open.
    if (!owner) style |= MB_TASKMODAL;
    const int answer = MessageBoxExW(owner, reinterpret_cast<const wchar_t*>(request.text.c_str()),
                                     reinterpret_cast<const wchar_t*>(request.caption.c_str()), style,
                                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (!yesNo) return IDOK;
    return answer == IDYES ? IDYES : IDNO;
}
