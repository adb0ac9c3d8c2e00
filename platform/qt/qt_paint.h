// SPDX-License-Identifier: Apache-2.0
// The device context of the dialogs' paint handlers over a QPainter, and icons as Qt images.
#pragma once

#include "platform/icon.h"
#include "platform/paint.h"

#include <QColor>
#include <QIcon>
#include <QImage>

class QPainter;

class QtPainterDC : public CDC {
  public:
    explicit QtPainterDC(QPainter& painter) : painter_(painter) {}
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void DrawIcon(int x, int y, const Icon& icon) override;

  private:
    QPainter& painter_;
};

QColor toQColor(COLORREF colour);
COLORREF toColorRef(const QColor& colour);
QImage toQImage(const Icon& icon);
QIcon toQIcon(const Icon* big, const Icon* small);
