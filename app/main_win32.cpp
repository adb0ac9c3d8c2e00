// SPDX-License-Identifier: Apache-2.0
// The program on Windows: the presets named, then the application object on the Win32 window system.
// Built with -municode, the wide entry; the captions name the program file (runWithWin32).
#include "app/tarnwick_app.h"
#include "language/user_language.h"
#include "platform/win32/win32_main.h"
#include "presets/mail_providers.h"
#include "resources/icon.h"
#include "system/mail_providers_location.h"

int wmain(int, wchar_t**) {
    // The accounts file is read when a window first needs a provider (the main window shows without
    // waiting for it) and again whenever the 4G setup opens, which says why a provider was left without
    // its account and stores one in the user's own file.
    readMailProviderAccountsOnFirstUse([] { return defaultMailProviderPresetPath(); }, {},
                                       [] { return userMailProviderFile(mailProviderLookup()); });
    // The catalogue before any window or message: the language the system or TARNWICK_LANGUAGE asks for.
    chooseUserLanguage();
    installProgramIcons();
    return runWithWin32([] { theApp.InitInstance(); });
}
