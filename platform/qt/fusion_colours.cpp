// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/fusion_colours.h"

QColor buttonColour(const QPalette& pal) {
    QColor c = pal.button().color();
    const int grey = qGray(c.rgb());
    // Darker buttons are lightened more: grey 120 gives lighter(110), and grey 180 or above gives
    // the minimum, lighter(101).
    c = c.lighter(100 + qMax(1, (180 - grey) / 6));
    c.setHsv(c.hue(), static_cast<int>(c.saturation() * 0.75), c.value());
    return c;
}

QColor outlineColour(const QPalette& pal) {
    if (pal.window().style() == Qt::TexturePattern) return QColor(0, 0, 0, 160);
    return pal.window().color().darker(140);
}

QColor highlightedOutline(const QPalette& pal) {
    QColor c = pal.color(QPalette::Highlight).darker(125);
    if (c.value() > 160) c.setHsl(c.hue(), c.saturation(), 160);
    return c;
}

// Expects 0 to 100 percent. The two products are truncated separately, so 255 and 255 at 50 give
// 127 + 127 = 254. The alpha stays that of `a`.
QColor merged(const QColor& a, const QColor& b, int percentOfA) {
    QColor c = a;
    c.setRed((a.red() * percentOfA) / 100 + (b.red() * (100 - percentOfA)) / 100);
    c.setGreen((a.green() * percentOfA) / 100 + (b.green() * (100 - percentOfA)) / 100);
    c.setBlue((a.blue() * percentOfA) / 100 + (b.blue() * (100 - percentOfA)) / 100);
    return c;
}
