// The program: presets first, then the application object on real windows.
#include "app/tarnwick_app.h"
#include "network/mail_providers.h"
#include "network/mail_providers_location.h"
#include "platform/qt/qt_main.h"
#include "platform/window_system.h"

int main(int argc, char** argv) {
    setProgramNameFromPath(argc > 0 ? argv[0] : nullptr);
    // The presets are read once, before any window can show them.
    loadMailProviderAccounts(defaultMailProviderPresetPath(argc > 0 ? argv[0] : nullptr));
    return runWithQt(argc, argv, [&] { theApp.InitInstance(); });
}
