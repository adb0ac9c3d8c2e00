// The program: presets first, then the application object on real windows.
#include "app/tarnwick_app.h"
#include "platform/qt/qt_main.h"
#include "platform/window_system.h"

int main(int argc, char** argv) {
    setProgramNameFromPath(argc > 0 ? argv[0] : nullptr);
    // TODO(mail presets): load the mail-provider account presets here, before the application runs.
    return runWithQt(argc, argv, [&] { theApp.InitInstance(); });
}
