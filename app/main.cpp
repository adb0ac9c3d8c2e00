// SPDX-License-Identifier: Apache-2.0
// The program: the presets named, then the application object on real windows.
#include "app/tarnwick_app.h"
#include "language/user_language.h"
#include "platform/qt/qt_main.h"
#include "platform/window_system.h"
#include "presets/mail_providers.h"
#include "resources/icon.h"
#include "system/mail_providers_location.h"
#include "system/text.h"

#include <iostream>

int main(int argc, char** argv) {
    const char* argv0 = argc > 0 ? argv[0] : nullptr;
    setProgramNameFromPath(argv0);
    // The accounts file is read when a window first needs a provider (the main window shows without
    // waiting for it) and again whenever the 4G setup opens, which also says why a provider was left
    // without its account and stores one in the user's own file. The first read's refusals also go where
    // a user who started the program from a shell sees them; `tarnwick-cfg providers check` names every
    // line.
    readMailProviderAccountsOnFirstUse(
        [argv0] { return defaultMailProviderPresetPath(argv0); },
        [](const std::filesystem::path& presets) {
            for (int i = 0; i < OTHER_PROVIDER_INDEX; ++i)
                if (const std::optional<std::string> why = mailProviderRefusal(i))
                    std::cerr << "tarnwick: " << presets.string() << ": " << toUtf8(mailProvider(i)->name)
                              << ": " << *why << "\n";
        },
        [argv0] { return userMailProviderFile(mailProviderLookup(argv0)); });
    // The catalogue before any window or message: the language the system or TARNWICK_LANGUAGE asks for.
    chooseUserLanguage();
    installProgramIcons();
    return runWithQt(argc, argv, [&] { theApp.InitInstance(); });
}
