// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_main.h"

#include "platform/program_icons.h"
#include "platform/qt/event_loop_choice.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_window_system.h"

#include <QApplication>

namespace {

const Icon* shownByEveryWindow = nullptr;

} // namespace

void setApplicationIcon(const Icon& icon) {
    QApplication::setWindowIcon(toQIcon(&icon, nullptr));
    shownByEveryWindow = &icon;
}

const Icon* applicationIcon() {
    return shownByEveryWindow;
}

int runWithQt(int argc, char** argv, const std::function<void()>& start) {
    const bool ownLoop = chooseQtsOwnEventLoop();
    QApplication app(argc, argv);
    forgetEventLoopChoice(ownLoop);
    // The program ends when the main window's modal run returns, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    if (const Icon* icon = mainProgramIcon()) setApplicationIcon(*icon);
    // Ties the windows to the desktop entry of the same name (its icon, on Wayland).
    QGuiApplication::setDesktopFileName(QString::fromStdU16String(programName()));
    QtWindowSystem windows;
    WindowSystem* previous = setWindowSystem(&windows);
    start();
    setWindowSystem(previous);
    return 0;
}
