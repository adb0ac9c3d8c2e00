// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_paint.h"

#include <QPainter>
#include <QPixmap>

#include <cstring>

// Lets paint handlers written against CDC draw through a QPainter, and converts colours and icons
// between the two sides. DrawIcon and toQIcon both go through toQImage; an icon whose data cannot
// fill its size becomes a null image, which draws nothing and adds nothing to a QIcon.
void QtPainterDC::FillSolidRect(const CRect& rect, COLORREF colour) {
    painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), toQColor(colour));
}

// Icons are drawn at the system's icon size, whatever the size of their image.
void QtPainterDC::DrawIcon(int x, int y, const Icon& icon) {
    // Keeps the smoothing hint from outliving this call on the shared painter.
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(QRect(x, y, SM_CXICON, SM_CYICON), toQImage(icon));
    painter_.restore();
}

QColor toQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF toColorRef(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}

QImage toQImage(const Icon& icon) {
    // Widening before the multiplication keeps large sizes from overflowing int; a 32 by 32 icon
    // needs 1024 pixels.
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.argb.size() < static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
        return {};
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    for (int row = 0; row < icon.height; ++row)
        std::memcpy(image.scanLine(row), icon.argb.data() + static_cast<std::size_t>(row) * icon.width,
                    static_cast<std::size_t>(icon.width) * sizeof(std::uint32_t));
    return image;
}

QIcon toQIcon(const Icon* big, const Icon* small) {
    QIcon result;
    // Null icons are skipped; the same pointer twice adds one pixmap.
    for (const Icon* icon : {big, small})
        if (icon && !(icon == small && small == big && !result.isNull())) { // the same image once
            const QImage image = toQImage(*icon);
            if (!image.isNull()) result.addPixmap(QPixmap::fromImage(image));
        }
    return result;
}
