// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/button_panel_style.h"
#include "platform/qt/fusion_colours.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

bool isFusion(const QStyle* style) {
    return style && style->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

// The outline's colour at a share of its strength, for the pixels a rounded corner covers in part.
QColor partly(QColor c, double share) {
    c.setAlphaF(static_cast<float>(c.alphaF() * share));
    return c;
}

// Lines and pixels as one-pixel rectangles: a rectangle fill is the painter's cheapest drawing, a
// pen's line several times dearer.
void pixel(QPainter& p, int x, int y, const QColor& c) {
    p.fillRect(QRect(x, y, 1, 1), c);
}

// The four one-pixel edges of `r`, each stopping `cornerGap` pixels short of the corners.
void edges(QPainter& p, const QRect& r, int cornerGap, const QColor& c) {
    const int across = r.width() - 2 * cornerGap, down = r.height() - 2 * cornerGap;
    p.fillRect(QRect(r.left() + cornerGap, r.top(), across, 1), c);
    p.fillRect(QRect(r.left() + cornerGap, r.bottom(), across, 1), c);
    p.fillRect(QRect(r.left(), r.top() + cornerGap, 1, down), c);
    p.fillRect(QRect(r.right(), r.top() + cornerGap, 1, down), c);
}

// How much of the pixels at a corner a one-pixel outline rounded at a radius of two pixels covers: the
// corner pixel itself is left out.
struct CornerShares {
    double beside, second, diagonal; // the pixels next to the corner, the next ones along, the one inside
};

// The shares were read off the style's own drawing, top left, top right, bottom left, bottom right. A
// button's outline sits half a pixel high, so its lower corners are covered a little more.
constexpr CornerShares BUTTON_CORNERS[] = {
    {0.52, 0.72, 0.56}, {0.52, 0.72, 0.56}, {0.55, 0.76, 0.62}, {0.55, 0.76, 0.62}};
constexpr CornerShares EDIT_CORNERS[] = {
    {0.545, 0.75, 0.608}, {0.533, 0.75, 0.612}, {0.533, 0.75, 0.612}, {0.522, 0.75, 0.616}};

// A one-pixel outline along the edges of `r`, its corners rounded as an antialiased radius of two pixels
// covers them.
void drawRoundedOutline(QPainter& p, const QRect& r, const QColor& outline, const CornerShares (&shares)[4]) {
    edges(p, r, 3, outline);
    struct Corner {
        int x, y, dx, dy; // the corner pixel and the way into the panel
    };
    const Corner corners[] = {{r.left(), r.top(), 1, 1},
                              {r.right(), r.top(), -1, 1},
                              {r.left(), r.bottom(), 1, -1},
                              {r.right(), r.bottom(), -1, -1}};
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        const QColor second = partly(outline, shares[i].second), beside = partly(outline, shares[i].beside);
        pixel(p, c.x + 2 * c.dx, c.y, second);
        pixel(p, c.x, c.y + 2 * c.dy, second);
        pixel(p, c.x + c.dx, c.y, beside);
        pixel(p, c.x, c.y + c.dy, beside);
        pixel(p, c.x + c.dx, c.y + c.dy, partly(outline, shares[i].diagonal));
    }
}

void drawButtonPanel(QPainter& painter, const QStyleOption& option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDown = (option.state & QStyle::State_Sunken) || (option.state & QStyle::State_On);
    const bool isEnabled = option.state & QStyle::State_Enabled;
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton) && isEnabled;
    const bool hasFocus =
        (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    const QPalette& pal = option.palette;
    const QRect r = option.rect;
    QColor face = buttonColour(pal);
    const QColor highlighted = highlightedOutline(pal);
    if (isDefault) face = merged(face, highlighted.lighter(130), 90);
    QColor outline = (hasFocus || isDefault) ? highlighted : outlineColour(pal);
    if (!isEnabled) outline = outline.lighter(115);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Inside the outline, but for its corner pixels, which the rounded outline covers instead.
    const QRect inside = r.adjusted(1, 1, -1, -1);
    QBrush fill;
    if (isDown) {
        fill = face.darker(110);
    } else {
        const QColor base = (isEnabled && (option.state & QStyle::State_MouseOver)) ? face : face.darker(104);
        QLinearGradient gradient(r.center().x(), r.top(), r.center().x(), r.bottom());
        gradient.setColorAt(0, base.lighter(124));
        gradient.setColorAt(1, base.lighter(102));
        fill = gradient;
    }
    painter.fillRect(inside.adjusted(1, 0, -1, 0), fill);
    painter.fillRect(inside.adjusted(0, 1, 0, -1), fill);
    const QColor contrast(255, 255, 255, 30); // Fusion's inner contrast line
    edges(painter, inside, 1, contrast);
    drawRoundedOutline(painter, r, outline, BUTTON_CORNERS);
    painter.restore();
}

// An edit's frame without the focus: the rounded outline and Fusion's faint shadow under its top edge.
void drawEditFrame(QPainter& painter, const QStyleOption& option) {
    const QRect r = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawRoundedOutline(painter, r, outlineColour(option.palette), EDIT_CORNERS);
    painter.fillRect(QRect(r.left() + 2, r.top() + 1, r.width() - 4, 1), QColor(0, 0, 0, 18));
    painter.restore();
}

} // namespace

ButtonPanelStyle::ButtonPanelStyle(QStyle* base) : QProxyStyle(base), overFusion_(isFusion(baseStyle())) {}

void ButtonPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    const QRect r = option->rect;
    const bool large = r.width() >= 6 && r.height() >= 6;
    if (overFusion_ && large && element == PE_PanelButtonCommand) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isDown = (option->state & State_Sunken) || (option->state & State_On);
        const bool isFlat = button && (button->features & QStyleOptionButton::Flat);
        if (!isFlat || isDown) {
            drawButtonPanel(*painter, *option);
            return;
        }
    }
    // A focused edit's frame has a second, soft outline inside: the style's own.
    if (overFusion_ && large && element == PE_FrameLineEdit && !(option->state & State_HasFocus)) {
        drawEditFrame(*painter, *option);
        return;
    }
    if (overFusion_ && element == PE_IndicatorRadioButton) {
        radios_.draw(*baseStyle(), *option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void useButtonPanelStyle() {
    // Another style (a desktop's own) is left as the application has it.
    QStyle* current = QApplication::style();
    if (dynamic_cast<ButtonPanelStyle*>(current) || !isFusion(current)) return;
    // A base of its own, of the same kind: the application deletes the style it had.
    QApplication::setStyle(new ButtonPanelStyle(QStyleFactory::create(current->name())));
}

void ButtonPanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || !overFusion_ || combo->palette.isCopyOf(listPalette_)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (combo->palette != listPalette_) {
        listPalette_ = combo->palette;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionComboBox same(*combo);
    same.palette = listPalette_;
    QProxyStyle::drawComplexControl(control, &same, painter, widget);
}
