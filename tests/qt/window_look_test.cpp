// SPDX-License-Identifier: Apache-2.0
// What the windows look like: the dialog's painting fills the window, static-category controls show it
// behind their text when the dialog answers hollow, and password edits mask with the dialog's character.
#include "platform/qt/name_filter.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qt_fixture;

constexpr COLORREF kPaint = RGB(215, 220, 245);
constexpr COLORREF kBrushColour = RGB(195, 210, 235);

// A pixel inside a control but off its text and frame: near its bottom-right corner.
COLORREF cornerOf(const QtDialogHandle& h, int id) {
    for (int i = 0; i < h.controlCount(); ++i)
        if (h.dialog().controls()[static_cast<std::size_t>(i)]->id() == id) {
            const CRect g = *h.geometryAt(i);
            return h.pixel(g.right - 4, g.bottom - 4);
        }
    ADD_FAILURE() << "no control " << id;
    return 0;
}

BrushRef hollowForStatics(CtlColorDC& dc, Control&, CtlColor category) {
    if (category != CtlColor::Static) return {};
    dc.SetBkMode(TRANSPARENT);
    return hollowBrush();
}

TEST_F(RealWindows, HollowStaticsShowThePaintedColourAndEditableEditsStayWhite) {
    FixtureDlg dlg;
    dlg.paintColour = kPaint;
    dlg.colour = hollowForStatics;
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        const CSize size = h.clientSize();
        EXPECT_EQ(h.pixel(size.cx - 1, size.cy - 1), kPaint); // the painter's rectangle is the whole window
        for (int id : {kLabel, kOn, kOff, kCheck}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(cornerOf(h, id), kPaint);
        }
        EXPECT_EQ(cornerOf(h, kEdit), RGB(255, 255, 255));
        // A disabled edit counts as static: the window's colour shows through it, until it is enabled again.
        h.dialog().EnableDlgItem(kEdit, false);
        EXPECT_EQ(cornerOf(h, kEdit), kPaint);
        h.dialog().EnableDlgItem(kEdit, true);
        EXPECT_EQ(cornerOf(h, kEdit), RGB(255, 255, 255));
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, SolidAnswersFillTheControlWithTheBrushColour) {
    const CBrush brush(kBrushColour);
    FixtureDlg dlg;
    dlg.paintColour = kPaint;
    dlg.colour = [&](CtlColorDC& dc, Control&, CtlColor category) -> BrushRef {
        if (category != CtlColor::Static) return {};
        dc.SetTextColor(RGB(0, 0, 0));
        return solidBrush(brush);
    };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        for (int id : {kLabel, kOn, kCheck}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(cornerOf(h, id), kBrushColour);
        }
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, DefaultAnswersKeepThePlatformColourBehindStatics) {
    FixtureDlg dlg;
    dlg.paintColour = kPaint;
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_NE(cornerOf(h, kLabel), kPaint);
        EXPECT_EQ(cornerOf(h, kLabel), cornerOf(h, kOn));
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, PasswordEditsMaskWithTheDialogsCharacterUntilItIsCleared) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.SetDlgItemText(kSecondEdit, u"0012"); };
    driver_.expectDialog(kTemplate.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.text(kSecondEdit), "0012");
        EXPECT_EQ(h.shownText(kSecondEdit), "\u25CF\u25CF\u25CF\u25CF");
        h.dialog().item(kSecondEdit).setPasswordChar(u'*');
        EXPECT_EQ(h.shownText(kSecondEdit), "****");
        h.dialog().item(kSecondEdit).setPasswordChar(0);
        EXPECT_EQ(h.shownText(kSecondEdit), "0012");
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST(NameFilter, LabelsThatNameTheirPatternAreKept) {
    struct Case {
        FileFilter filter;
        std::u16string expected;
    };
    const Case cases[] = {
        {{u"Config file(*.cfg)", u"*.cfg"}, u"Config file(*.cfg)"},
        {{u"Config file", u"*.cfg"}, u"Config file (*.cfg)"},
        {{u"Pictures", u"*.png;*.jpg"}, u"Pictures (*.png *.jpg)"},
        {{u"All files(*.*)", u"*.cfg"}, u"All files(*.*) (*.cfg)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilter(c.filter), c.expected);
}

} // namespace
