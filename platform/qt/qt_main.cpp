// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_main.h"

#include "language/translation.h"
#include "platform/program_icons.h"
#include "platform/qt/event_loop_choice.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const Icon* shownByEveryWindow = nullptr;

} // namespace

namespace {
// The message boxes' buttons, which Qt names in its platform theme, from the program's own catalogue.
constexpr const char* BUTTON_TEXTS[] = {N_("OK"), N_("Cancel"), N_("&Yes"), N_("&No")};
} // namespace

QString CatalogueTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText || std::string_view(context) != "QPlatformTheme") return {};
    for (const char* button : BUTTON_TEXTS)
        if (std::string_view(button) == sourceText) {
            const std::string_view shown = translatedUtf8(sourceText);
            if (shown != sourceText)
                return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        }
    return {};
}

bool installQtTranslations(QTranslator& translator, CatalogueTranslator& buttons) {
    const std::string_view code = currentLanguage();
    if (code.empty() || code == "en") return false;
    const QLocale locale(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QCoreApplication::installTranslator(&translator);
    return QCoreApplication::installTranslator(&buttons);
}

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
    CatalogueTranslator buttons;
    installQtTranslations(qtTexts, buttons);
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
