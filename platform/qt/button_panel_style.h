// SPDX-License-Identifier: Apache-2.0
// The windows' style: the application's own, with the panels of push buttons and drop-down lists and the
// frames of edits drawn in straight lines, and radio button indicators drawn once for each look.
#pragma once

#include "platform/qt/radio_indicator.h"

#include <QProxyStyle>

// Fusion draws each button panel as three antialiased rounded outlines; every panel of a new size or
// state is stroked afresh, and at start-up that was a third of the main window's painting. This draws the
// same panel, in the same colours, with straight lines and a few corner pixels: alike to the eye (the
// corners differ by a fraction of a pixel's coverage), several times cheaper. Any other style than
// Fusion is left as it is.
class ButtonPanelStyle : public QProxyStyle {
  public:
    explicit ButtonPanelStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // Fusion keeps each drop-down list it draws, keyed by the palette's identity rather than its colours:
    // lists whose palettes hold the same colours are drawn with one palette, so that all but the first
    // come from the kept drawing.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

  private:
    mutable QPalette listPalette_; // the palette the last list was drawn with
    mutable RadioIndicators radios_;
    const bool overFusion_; // the only base whose panels this draws
};

// Installs the style on the application once, over Fusion; any other style is left as it is.
void useButtonPanelStyle();
