// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/dialog_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace {

bool installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool hasHanCharacters(const QString& s) {
    for (const QChar ch : s)
        if (ch.script() == QChar::Script_Han) return true;
    return false;
}

QString firstInstalled(std::initializer_list<const char*> families) {
    for (const char* f : families)
        if (installed(QString::fromUtf8(f))) return QString::fromUtf8(f);
    return {};
}

int logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5) : 96;
    return dpi > 0 ? dpi : 96;
}

} // namespace

QString resolveFontFamily(const QString& templateName) {
    if (installed(templateName)) return templateName;
    const bool chinese = hasHanCharacters(templateName) ||
                         templateName.contains("YaHei", Qt::CaseInsensitive) ||
                         templateName.contains("SimSun", Qt::CaseInsensitive);
    if (chinese) {
        // WenQuanYi Micro Hei was made as a stand-in for Microsoft YaHei and loads in half the time of
        // the much larger Noto CJK collection, which stays installed for the Chinese check messages.
        QString f = firstInstalled({"Microsoft YaHei", "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                    "Source Han Sans SC", "Droid Sans Fallback"});
        if (!f.isEmpty()) return f;
    }
    // "MS Shell Dlg" and any other missing font: a plain sans serif of about the same width.
    QString f = firstInstalled({"Tahoma", "Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans"});
    if (!f.isEmpty()) return f;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

DialogFont dialogFont(const DialogTemplate& t) {
    // The installed fonts and the screen stay as they are while the program runs: each face and its
    // measures are worked out once, not for each window opened.
    static QHash<QString, DialogFont> known;
    const QString name = QString::fromUtf8(t.fontName ? t.fontName : "");
    const int pixels = mulDiv(t.fontPoints > 0 ? t.fontPoints : 8, logicalDpi(), 72);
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
    const int alphabet =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    df.base.x = (alphabet / 26 + 1) / 2;
    df.base.y = fm.height();
    known.insert(key, df);
    return df;
}
