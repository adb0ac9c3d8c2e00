// SPDX-License-Identifier: Apache-2.0
#include "appearance/appearance.h"

IconPosition minimisedIconPosition(const CRect& client, int iconWidth, int iconHeight) {
    // The added 1 rounds an odd gap up: client 35 and icon 32 give 4 / 2 = 2.
    return {(client.Width() - iconWidth + 1) / 2, (client.Height() - iconHeight + 1) / 2};
}

void paintSolid(CDialogEx& dlg, CDC& dc, COLORREF colour) {
    dc.FillSolidRect(dlg.GetClientRect(), colour);
}

BrushRef sharedCtlColor(CtlColorDC& dc, CtlColor category, BrushRef platformDefault) {
    if (category != CtlColor::Static) return platformDefault;
    dc.SetBkMode(TRANSPARENT);
    // The window's colour behind the text is light whatever the desktop's colours are: so is the text's.
    dc.SetTextColor(RGB(0, 0, 0));
    // The hollow brush paints nothing, so the colour paintSolid laid down stays visible behind the
    // text.
    return hollowBrush();
}

BrushRef mmsCtlColor(CtlColorDC& dc, CtlColor category, BrushRef platformDefault, const CBrush& own) {
    if (category != CtlColor::Static) return platformDefault;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    return solidBrush(own);
}

void CFeatureDialog::OnPaint(CDC& dc) {
    paintSolid(*this, dc, FEATURE_DIALOG_COLOUR);
}

BrushRef CFeatureDialog::OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) {
    // The base call is an argument and so runs first; for static controls, the colour and mode
    // sharedCtlColor sets then override any it left on dc.
    return sharedCtlColor(dc, category, CDialogEx::OnCtlColor(dc, c, category));
}
