// SPDX-License-Identifier: Apache-2.0
// One widget per control kind, and the mirror of a control's state into its widget.
#pragma once

#include "platform/control.h"
#include "platform/dialog_units.h"

#include <QString>

#include <optional>

class QWidget;

// Creates the widget of a control at its place in pixels; the caller connects its input.
QWidget* createControlWidget(const Control& c, const DialogBaseUnits& base, QWidget* parent);

// What a widget was last filled from, beyond what it shows itself.
struct MirroredState {
    // The list's reset count its entries were added at: while it holds, the widget's entries are the
    // list's first ones.
    std::optional<unsigned> listResets;
};

// Copies texts, checks, entries, selection, limits, password mode and the enabled state into the
// widget. Returns nothing; signals the widget raises meanwhile are the caller's to ignore.
void mirrorControlState(const Control& c, QWidget& w, MirroredState& mirrored);

// Lists show at least this many entries when dropped down, as the common controls the program was
// designed with do whatever height the template gives.
inline constexpr int MIN_VISIBLE_LIST_ITEMS = 30;
