// SPDX-License-Identifier: Apache-2.0
// The font a dialog template names, as this desktop can show it, and the base units it gives.
#pragma once

#include "platform/dialog_template.h"
#include "platform/dialog_units.h"

#include <QFont>
#include <QString>

struct DialogFont {
    QFont font;
    DialogBaseUnits base;
};

// The installed family that stands in for a template's font name: the name itself when installed,
// a CJK-capable sans serif for Chinese fonts, the ordinary sans serif otherwise.
QString resolveFontFamily(const QString& templateName);

// The template's font at its point size (pixel size as the original platform rounds it at the screen's
// logical resolution) and the base units measured from it.
DialogFont dialogFont(const DialogTemplate& t);
