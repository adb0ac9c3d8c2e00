// SPDX-License-Identifier: Apache-2.0
// Fusion's colours for the parts the windows' style draws itself, as Fusion's own drawing works them out
// from the palette.
#pragma once

#include <QColor>
#include <QPalette>

QColor buttonColour(const QPalette& pal);
QColor outlineColour(const QPalette& pal);
QColor highlightedOutline(const QPalette& pal);
// `a` and `b` mixed, `percentOfA` of a.
QColor merged(const QColor& a, const QColor& b, int percentOfA);
