// SPDX-License-Identifier: Apache-2.0
// The device context of a window's face in the browser: a canvas behind its controls.
#pragma once

#include "platform/paint.h"
#include "platform/web/web_page.h"

class CanvasDC : public CDC {
  public:
    explicit CanvasDC(val canvas) : context_(canvas.call<val>("getContext", std::string("2d"))) {}
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void DrawIcon(int x, int y, const Icon& icon) override;

  private:
    val context_;
};

// Draws an icon into a canvas of its own size (an icon control, a window's caption).
void drawIconInto(val canvas, const Icon& icon, int size);
