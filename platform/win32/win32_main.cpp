// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_main.h"

#include "platform/win32/win32_window_system.h"

int runWithWin32(const std::function<void()>& start) {
    // The standard control classes, in the visual styles of Common Controls 6 that the manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Win32WindowSystem windows(GetModuleHandleW(nullptr));
    WindowSystem* previous = setWindowSystem(&windows);
    start();
    setWindowSystem(previous);
    return 0;
}
