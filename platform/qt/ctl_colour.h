// SPDX-License-Identifier: Apache-2.0
// Control colours on widgets: how a control-colour handler's answer shows on Qt.
#pragma once

#include "platform/paint.h"

#include <QPalette>

class QWidget;

// The widget's look before any answer was applied, so that each answer starts from it.
struct WidgetLook {
    QPalette palette;
    bool autoFill = false;
};

WidgetLook lookOf(const QWidget& w);

// Applies the answer for a control of the static category. Hollow: no background of its own, the
// window's painted colour shows behind the text (editable-looking edits lose their base colour).
// Solid: the brush's colour behind the text. Default: the platform's dialog colour behind the text.
// A text colour set on the device context colours enabled text, and disabled text takes the grey that
// reads on the light colours the windows fix behind their texts.
// `paintsBase`: the widget paints a face of the base colour (an edit, a radio button's circle), which a
// hollow answer clears; a text, an image or a frame alone shows the window behind it already.
// `isGroupBox`: the inside is never filled.
void applyStaticColour(QWidget& w, bool paintsBase, bool isGroupBox, const WidgetLook& original,
                       const BrushRef& brush, const CtlColorDC& dc);

// Back to the widget's own look (a control that left the static category, such as a re-enabled edit).
void restoreLook(QWidget& w, const WidgetLook& original);

// The palette of a dialog with texts that can be read on the desktop's own colours, light or dark:
// disabled texts in a grey that keeps at least 3 : 1 against their background yet shows plainly dimmer
// than enabled text, and selected text on a highlight dark enough for 4.5 : 1.
QPalette withReadableTexts(QPalette p);
