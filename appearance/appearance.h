// SPDX-License-Identifier: Apache-2.0
// The look shared by the windows: each paints its client area in a light colour of its own and shows
// its static texts on that colour without a background of their own.
#pragma once

#include "platform/dialog.h"
#include "platform/paint.h"
#include "platform/types.h"

#include <optional>

constexpr COLORREF MAIN_WINDOW_COLOUR = RGB(215, 220, 240);    // 0x00F0DCD7
constexpr COLORREF FEATURE_DIALOG_COLOUR = RGB(215, 220, 245); // 0x00F5DCD7
constexpr COLORREF MMS_DIALOG_COLOUR = RGB(195, 210, 235);     // 0x00EBD2C3

// Where a minimised window draws its icon: centred, both divisions truncating toward zero.
struct IconPosition {
    int x;
    int y;
};
IconPosition minimisedIconPosition(const CRect& client, int iconWidth, int iconHeight);

// Fills the whole client area with one colour (the feature dialogs' and the 4G dialog's painter).
void paintSolid(CDialogEx& dlg, CDC& dc, COLORREF colour);

// Main window and feature dialogs: static-category controls draw black text transparently over the
// window's colour (hollow brush); every other category keeps the platform's answer.
BrushRef sharedCtlColor(CtlColorDC& dc, CtlColor category, BrushRef platformDefault);

// 4G dialog: static-category controls draw black text on the dialog's own brush.
BrushRef mmsCtlColor(CtlColorDC& dc, CtlColor category, BrushRef platformDefault, const CBrush& own);

// Base of the five feature dialogs: the shared painter and the shared colouring.
class CFeatureDialog : public CDialogEx {
  public:
    using CDialogEx::CDialogEx;
    void OnPaint(CDC& dc) override;
    BrushRef OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) override;
};
