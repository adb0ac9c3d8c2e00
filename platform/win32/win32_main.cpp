// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_main.h"

#include "platform/win32/win32_window_system.h"

#include <objbase.h>

int runWithWin32(const std::function<void()>& start) {
    // The standard control classes, in the visual styles of Common Controls 6 that the manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // COM on the user-interface thread, for the controls' screen-reader names; the windows work without.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        Win32WindowSystem windows(GetModuleHandleW(nullptr));
        WindowSystem* previous = setWindowSystem(&windows);
        start();
        setWindowSystem(previous);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return 0;
}
