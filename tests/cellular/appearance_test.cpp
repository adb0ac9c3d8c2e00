// SPDX-License-Identifier: Apache-2.0
// The 4G setup's own look: its painter and its control colouring with one brush per dialog.
#include "mms_fixture.h"
#include "tests/support/test_image.h"

#include "appearance/appearance.h"

namespace {

using Appearance = MmsTest;

TEST_F(Appearance, PaintsTheWholeClientAreaInItsColour) {
    CMmsSetupDlg d(testImage());
    RecordingDC dc;
    d.OnPaint(dc);
    ASSERT_EQ(dc.fills.size(), 1u);
    const CRect client = d.GetClientRect();
    EXPECT_EQ(dc.fills[0].rect.Width(), client.Width());
    EXPECT_EQ(dc.fills[0].rect.Height(), client.Height());
    EXPECT_EQ(dc.fills[0].colour, 0x00EBD2C3u);
}

TEST_F(Appearance, StaticTextsAreBlackOnTheDialogsBrushOthersKeepTheDefault) {
    CMmsSetupDlg d(testImage());
    CtlColorDC label;
    const BrushRef forLabel = d.ctlColorFor(d.item(1120), label);
    EXPECT_EQ(label.bkMode, TRANSPARENT);
    EXPECT_TRUE(label.textColourSet);
    EXPECT_EQ(label.textColour, 0u);
    ASSERT_EQ(forLabel.kind, BrushRef::Kind::Solid);
    ASSERT_NE(forLabel.brush, nullptr);
    EXPECT_EQ(forLabel.brush->colour(), 0x00EBD2C3u);

    CtlColorDC edit;
    const BrushRef forEdit = d.ctlColorFor(d.item(mms_ids::SMTP_SERVER), edit);
    EXPECT_EQ(forEdit.kind, BrushRef::Kind::Default);
    EXPECT_EQ(edit.bkMode, OPAQUE);
    EXPECT_FALSE(edit.textColourSet);

    // A disabled edit counts as static and gets the dialog's brush.
    d.item(mms_ids::SMTP_SERVER).enable(false);
    CtlColorDC disabled;
    EXPECT_EQ(d.ctlColorFor(d.item(mms_ids::SMTP_SERVER), disabled).brush, forLabel.brush);
}

// One brush per dialog, in the dialog's colour, for every control that asks; the dialog owns it, so a
// leak would show in the sanitizer run.
TEST_F(Appearance, OneBrushPerDialogForEveryControl) {
    const auto brushOf = [](CMmsSetupDlg& d) {
        const CBrush* first = nullptr;
        for (int round = 0; round < 50; ++round)
            for (auto& c : d.controls()) {
                CtlColorDC dc;
                const BrushRef b = d.ctlColorFor(*c, dc);
                if (!b.brush) continue;
                if (!first) first = b.brush;
                EXPECT_EQ(b.brush, first);
            }
        return first;
    };
    CMmsSetupDlg one(testImage());
    CMmsSetupDlg two(testImage());
    const CBrush* brush = brushOf(one);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->colour(), MMS_DIALOG_COLOUR);
    // Each dialog has its own.
    EXPECT_NE(brushOf(two), brush);
}

} // namespace
