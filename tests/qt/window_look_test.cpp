// SPDX-License-Identifier: Apache-2.0
// What the windows look like: the dialog's painting fills the window, static-category controls show it
// behind their text when the dialog answers hollow, and password edits mask with the dialog's character.
#include "platform/icon.h"
#include "platform/qt/name_filter.h"
#include "platform/qt/qt_main.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace qt_fixture;

constexpr COLORREF PAINT = RGB(215, 220, 245);
constexpr COLORREF BRUSH_COLOUR = RGB(195, 210, 235);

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
    dlg.paintColour = PAINT;
    dlg.colour = hollowForStatics;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        const CSize size = h.clientSize();
        EXPECT_EQ(h.pixel(size.cx - 1, size.cy - 1), PAINT); // the painter's rectangle is the whole window
        for (int id : {LABEL, ON, OFF, CHECK}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(cornerOf(h, id), PAINT);
        }
        EXPECT_EQ(cornerOf(h, EDIT), RGB(255, 255, 255));
        // A disabled edit counts as static: the window's colour shows through it, until it is enabled again.
        h.dialog().EnableDlgItem(EDIT, false);
        EXPECT_EQ(cornerOf(h, EDIT), PAINT);
        h.dialog().EnableDlgItem(EDIT, true);
        EXPECT_EQ(cornerOf(h, EDIT), RGB(255, 255, 255));
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, SolidAnswersFillTheControlWithTheBrushColour) {
    const CBrush brush(BRUSH_COLOUR);
    FixtureDlg dlg;
    dlg.paintColour = PAINT;
    dlg.colour = [&](CtlColorDC& dc, Control&, CtlColor category) -> BrushRef {
        if (category != CtlColor::Static) return {};
        dc.SetTextColor(RGB(0, 0, 0));
        return solidBrush(brush);
    };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        for (int id : {LABEL, ON, CHECK}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(cornerOf(h, id), BRUSH_COLOUR);
        }
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, DefaultAnswersKeepThePlatformColourBehindStatics) {
    FixtureDlg dlg;
    dlg.paintColour = PAINT;
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_NE(cornerOf(h, LABEL), PAINT);
        EXPECT_EQ(cornerOf(h, LABEL), cornerOf(h, ON));
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, PasswordEditsMaskWithTheDialogsCharacterUntilItIsCleared) {
    FixtureDlg dlg;
    dlg.init = [](FixtureDlg& d) { d.SetDlgItemText(SECOND_EDIT, u"0012"); };
    driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
        EXPECT_EQ(h.text(SECOND_EDIT), "0012");
        EXPECT_EQ(h.shownText(SECOND_EDIT), "\u25CF\u25CF\u25CF\u25CF");
        h.dialog().item(SECOND_EDIT).setPasswordChar(u'*');
        EXPECT_EQ(h.shownText(SECOND_EDIT), "****");
        h.dialog().item(SECOND_EDIT).setPasswordChar(0);
        EXPECT_EQ(h.shownText(SECOND_EDIT), "0012");
        h.pressEscape();
    });
    dlg.DoModal();
}

// The centre of a check or radio button's indicator, in the window's client coordinates.
QPoint indicatorCentre(int id) {
    const QWidget* window = QApplication::activeModalWidget();
    const auto* button = window ? window->findChild<QAbstractButton*>(QString::number(id)) : nullptr;
    if (!button) {
        ADD_FAILURE() << "no check or radio button " << id;
        return {};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                                                                   : QStyle::SE_CheckBoxIndicator;
    const QRect r = button->style()->subElementRect(element, &option, button);
    return button->mapTo(window, r.center());
}

// The largest difference of the three channels.
int levelsApart(COLORREF shown, const QColor& c) {
    return std::max({std::abs(int(GetRValue(shown)) - c.red()), std::abs(int(GetGValue(shown)) - c.green()),
                     std::abs(int(GetBValue(shown)) - c.blue())});
}

// Puts the application's style back for the tests after.
class StyleInUse {
  public:
    explicit StyleInUse(const char* name) : before_(QApplication::style()->name()) {
        QApplication::setStyle(QString::fromLatin1(name));
    }
    ~StyleInUse() { QApplication::setStyle(before_); }
    StyleInUse(const StyleInUse&) = delete;
    StyleInUse& operator=(const StyleInUse&) = delete;

  private:
    const QString before_;
};

// A hollow answer shows the window's colour behind a check or radio button's text, never through its
// indicator: the style draws the indicator's inside, checked or not, whichever style the user chose.
TEST_F(RealWindows, IndicatorsStayOpaqueOnHollowStaticsInEveryStyle) {
    for (const char* name : {"fusion", "windows"}) {
        SCOPED_TRACE(name);
        const StyleInUse style(name);
        ASSERT_EQ(QApplication::style()->name().toLower().toStdString(), name);
        FixtureDlg dlg;
        dlg.paintColour = PAINT;
        dlg.colour = hollowForStatics;
        dlg.init = [](FixtureDlg& d) { d.CheckDlgButton(ON, BST_CHECKED); };
        driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
            ASSERT_TRUE(h.checked(ON));
            const QColor base = QApplication::palette().color(QPalette::Base);
            for (int id : {ON, OFF, CHECK}) {
                SCOPED_TRACE(id);
                ASSERT_EQ(cornerOf(h, id), PAINT); // the answer does reach the button
                const QPoint centre = indicatorCentre(id);
                const COLORREF shown = h.pixel(centre.x(), centre.y());
                EXPECT_NE(shown, PAINT);
                // An empty indicator shows its inside: the base colour, or near it in a style's gradient.
                if (!h.checked(id)) {
                    EXPECT_LE(levelsApart(shown, base), 12) << std::hex << shown;
                }
            }
            h.pressEscape();
        });
        dlg.DoModal();
    }
}

// A window shows the application's icon, and its dialog's own once the dialog sets one; a dialog that
// sets the application's icon shows it too.
TEST_F(RealWindows, WindowsShowTheApplicationsIconOrTheirDialogsOwn) {
    // Kept for the whole run: the application keeps its icon after the test.
    static const Icon red{16, 16, std::vector<std::uint32_t>(256, 0xffff0000u)};
    static const Icon blue{16, 16, std::vector<std::uint32_t>(256, 0xff0000ffu)};
    setApplicationIcon(blue);
    const struct {
        const char* what;
        const Icon* set;
        COLORREF shown;
    } cases[] = {{"none set", nullptr, RGB(0, 0, 255)},
                 {"its own", &red, RGB(255, 0, 0)},
                 {"the application's", &blue, RGB(0, 0, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureDlg dlg;
        dlg.init = [&](FixtureDlg& d) {
            if (!c.set) return;
            d.SetIcon(c.set, true);
            d.SetIcon(c.set, false);
        };
        driver_.expectDialog(TEMPLATE.id, [&](QtDialogHandle& h) {
            EXPECT_EQ(h.iconPixel(8, 8), c.shown);
            h.pressEscape();
        });
        dlg.DoModal();
    }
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
