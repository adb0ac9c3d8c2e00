// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_main.h"

#include "platform/win32/win32_window_system.h"

#include "platform/window_system.h"
#include "system/mail_providers_location.h"

#include <objbase.h>

#include <filesystem>

int runWithWin32(const std::function<void()>& start) {
    // The caption of the exchange's refusals and of the file errors: the program file's name without its
    // extension, whatever name it was started by (argv[0] is the starter's choice: a link's name, a
    // relative path, or none).
    if (const std::filesystem::path file = programFile(); !file.empty())
        setProgramName(file.stem().u16string());
    // Restarted by Windows after an update or a crash, as the main window asks; Wine keeps no such list,
    // and the program runs the same without.
    RegisterApplicationRestart(nullptr, 0);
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
