// SPDX-License-Identifier: Apache-2.0
// The program in the browser: the presets named, then the application object on the page's windows.
// The provider database is inside the page, where the Linux program finds the system's copy; the sender
// accounts live in the page's memory only, in the user's own accounts file there.
#include "app/tarnwick_app.h"
#include "language/user_language.h"
#include "platform/web/web_main.h"
#include "presets/mail_providers.h"
#include "resources/icon.h"
#include "system/mail_providers_location.h"

int main() {
    // The browser's languages, best first, reach the program as LANGUAGE (the page's glue), and "?lang="
    // in the address as TARNWICK_LANGUAGE, the override of every platform.
    chooseUserLanguage();
    readMailProviderAccountsOnFirstUse([] { return defaultMailProviderPresetPath(); }, {},
                                       [] { return userMailProviderFile(mailProviderLookup()); });
    installProgramIcons();
    return runWithWeb([] { theApp.InitInstance(); }, userMailProviderFile(mailProviderLookup()).string());
}
