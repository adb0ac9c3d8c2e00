// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/radio_indicator.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>

namespace {

// The states that change the indicator's look.
constexpr QStyle::State LOOK_STATES = QStyle::State_Enabled | QStyle::State_On | QStyle::State_Sunken |
                                      QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

// So many looks are kept at most; more (a window of many colours) are drawn afresh.
constexpr std::size_t KEPT = 16;

} // namespace

void RadioIndicators::draw(const QStyle& base, const QStyleOption& option, QPainter& painter,
                           const QWidget* widget) {
    const QPalette& pal = option.palette;
    const Look look{option.rect.width(),
                    option.rect.height(),
                    option.state & LOOK_STATES,
                    pal.base().color().rgba(),
                    pal.windowText().color().rgba(),
                    pal.window().color().rgba(),
                    pal.text().color().rgba(),
                    pal.highlight().color().rgba()};
    // A copy would blur on a scaled painter or a high-density screen.
    const bool plain = painter.transform().type() <= QTransform::TxTranslate &&
                       (!painter.device() || painter.device()->devicePixelRatio() == 1);
    if (plain)
        for (const Drawn& d : drawn_)
            if (d.look == look) {
                painter.drawImage(option.rect.topLeft(), d.image);
                return;
            }
    if (!plain || drawn_.size() >= KEPT || look.width <= 0 || look.height <= 0) {
        base.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, widget);
        return;
    }
    // Drawn on a clear image and laid over the background, which gives the pixels drawing it in place does.
    QImage image(look.width, look.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        QStyleOption at(option);
        at.rect.moveTo(0, 0);
        base.drawPrimitive(QStyle::PE_IndicatorRadioButton, &at, &p, widget);
    }
    drawn_.push_back({look, image});
    painter.drawImage(option.rect.topLeft(), image);
}
