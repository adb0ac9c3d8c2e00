// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/dialog_font.h"

#include "platform/dialog_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace {

bool installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

int logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5) : 96;
    return dpi > 0 ? dpi : 96;
}

} // namespace

QString resolveFontFamily(const QString& templateName) {
    const QByteArray name = templateName.toUtf8();
    for (const std::string_view f : dialogFontFamilies(std::string_view(name.constData(), name.size()))) {
        const QString family = QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size()));
        if (installed(family)) return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

DialogFont dialogFont(const DialogTemplate& t) {
    // The installed fonts and the screen stay as they are while the program runs: each face and its
    // measures are worked out once, not for each window opened.
    static QHash<QString, DialogFont> known;
    const QString name = QString::fromUtf8(t.fontName ? t.fontName : "");
    const int pixels = fontPixels(t.fontPoints, logicalDpi());
    const QString key = name + QLatin1Char('/') + QString::number(pixels);
    if (const auto it = known.constFind(key); it != known.cend()) return it.value();
    DialogFont df;
    df.font = QFont(resolveFontFamily(name));
    df.font.setPixelSize(pixels);
    df.font.setWeight(QFont::Normal);
    // Unhinted: hinting sets FreeType's auto-hinter to analyse the whole face (a CJK face of tens of
    // thousands of glyphs) before the first text is drawn, a few milliseconds of every start; at the
    // dialogs' sizes the advances and line height come out the same and the glyphs look alike.
    df.font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetrics fm(df.font);
    df.base = baseUnitsOf(fm.horizontalAdvance(QString::fromLatin1(BASE_UNIT_ALPHABET)), fm.height());
    known.insert(key, df);
    return df;
}
