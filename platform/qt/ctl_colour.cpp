// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/ctl_colour.h"

#include "platform/qt/qt_paint.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

void setForActiveGroups(QPalette& p, QPalette::ColorRole role, const QBrush& brush) {
    p.setBrush(QPalette::Active, role, brush);
    p.setBrush(QPalette::Inactive, role, brush);
}

double relativeLuminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The style's own disabled grey (about 190, 190, 190) nearly vanishes on the 4G setup's blue: the
// dialog layer's grey for disabled text on the light colours the windows fix.
const QColor DISABLED_ON_LIGHT = toQColor(DISABLED_TEXT_ON_LIGHT);

// A disabled text on this background: the grey above on a light one; on a dark one (a dark desktop's
// buttons, lists and edits) the grey of 4.5 : 1 against its face, which keeps 3 : 1 on a list's lighter
// gradient and shows plainly dimmer than enabled text's usual 10 : 1 or more.
QColor disabledTextOn(const QColor& background) {
    const double l = relativeLuminance(background);
    if (l > 0.18) return DISABLED_ON_LIGHT;
    const double target = 4.5 * (l + 0.05) - 0.05;
    int grey = 0;
    while (grey < 255 && relativeLuminance(QColor(grey, grey, grey)) < target)
        ++grey;
    return {grey, grey, grey};
}

} // namespace

WidgetLook lookOf(const QWidget& w) {
    return {w.palette(), w.autoFillBackground()};
}

void applyStaticColour(QWidget& w, bool paintsBase, bool isGroupBox, const WidgetLook& original,
                       const BrushRef& brush, const CtlColorDC& dc) {
    QPalette p = original.palette;
    bool fill = false;
    switch (brush.kind) {
    case BrushRef::Kind::Hollow:
        // A palette of its own for a widget that paints no face would be resolved and change nothing.
        if (paintsBase) p.setBrush(QPalette::Base, Qt::transparent);
        break;
    case BrushRef::Kind::Solid: {
        const QColor c =
            brush.brush ? toQColor(brush.brush->colour()) : QApplication::palette().color(QPalette::Window);
        p.setColor(QPalette::Window, c);
        p.setColor(w.backgroundRole(), c); // buttons fill with their own role
        p.setColor(QPalette::Base, c);
        fill = true;
        break;
    }
    case BrushRef::Kind::Default:
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        p.setColor(w.backgroundRole(), QApplication::palette().color(QPalette::Window));
        fill = true;
        break;
    }
    if (dc.textColourSet) {
        // The answer fixes the text's colour for the background it fixes (light), whatever the desktop's
        // palette: the disabled text then takes the grey for that background too. A check or radio button
        // keeps the text colour of its indicator, which stays on the desktop's base colour.
        const QBrush text(toQColor(dc.textColour));
        std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText, QPalette::ButtonText};
        std::initializer_list<QPalette::ColorRole> withBase = {QPalette::WindowText, QPalette::ButtonText,
                                                               QPalette::Text};
        for (const QPalette::ColorRole role : paintsBase ? withBase : roles) {
            setForActiveGroups(p, role, text);
            p.setColor(QPalette::Disabled, role, toQColor(*disabledTextColour(dc)));
        }
    }
    // A group box never fills its inside: the controls it frames sit on the window's colour.
    if (w.autoFillBackground() != (fill && !isGroupBox)) w.setAutoFillBackground(fill && !isGroupBox);
    if (w.palette() != p) w.setPalette(p);
}

void restoreLook(QWidget& w, const WidgetLook& original) {
    if (w.autoFillBackground() != original.autoFill) w.setAutoFillBackground(original.autoFill);
    if (w.palette() != original.palette) w.setPalette(original.palette);
}

QPalette withReadableTexts(QPalette p) {
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> onBackground[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& [text, background] : onBackground)
        p.setColor(QPalette::Disabled, text, disabledTextOn(p.color(QPalette::Disabled, background)));
    const QColor highlight(0, 99, 177);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}
