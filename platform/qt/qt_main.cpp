// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_main.h"

#include "language/translation.h"
#include "platform/program_icons.h"
#include "platform/qt/event_loop_choice.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const Icon* shownByEveryWindow = nullptr;

// Qt's own texts (the buttons of message boxes, the file dialog) in the language of the program's
// catalogue, from the translations the system's Qt comes with; none for the sources' English.
void installQtTranslations(QApplication& app, QTranslator& translator) {
    const std::string_view code = currentLanguage();
    if (code.empty() || code == "en") return;
    const QLocale locale(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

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
    QTranslator qtTexts;
    installQtTranslations(app, qtTexts);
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
