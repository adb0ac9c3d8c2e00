// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/ctl_colour.h"

#include "platform/qt/qt_paint.h"

#include <QApplication>
#include <QWidget>

namespace {

void setForActiveGroups(QPalette& p, QPalette::ColorRole role, const QBrush& brush) {
    p.setBrush(QPalette::Active, role, brush);
    p.setBrush(QPalette::Inactive, role, brush);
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
        const QBrush text(toQColor(dc.textColour));
        setForActiveGroups(p, QPalette::WindowText, text);
        setForActiveGroups(p, QPalette::Text, text);
        setForActiveGroups(p, QPalette::ButtonText, text);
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
    // The style's own disabled grey (about 190, 190, 190) nearly vanishes on the 4G setup's blue. This
    // one keeps 3 : 1 even in the thin strokes of a small ":", whose pixels never take the full colour.
    const QColor disabledText(80, 80, 80);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    const QColor highlight(0, 99, 177);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}
