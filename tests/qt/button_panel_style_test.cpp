// SPDX-License-Identifier: Apache-2.0
// The button panels drawn in straight lines look like the style's own: every pixel within a few levels
// of Fusion's (a few more at the rounded corners), in every state a button or a drop-down list shows.
#include "platform/qt/button_panel_style.h"
#include "platform/qt/ctl_colour.h"
#include "platform/qt/qt_test_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <cstdlib>

#include <memory>

namespace {

// Paints the same button panel through Fusion and through ButtonPanelStyle and compares the two
// images pixel by pixel. The helper draws without a widget onto plain grey, so the button's state
// comes from the style option alone. One test allows small colour differences, wider at the
// corners; the other draws primitives that are not button panels and demands identical images.
// Both need the application object before they create a style or read the application's palette.
QImage panel(const QStyle& style, const QStyleOptionButton& option) {
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &p, nullptr);
    return image;
}

// The pixels an antialiased rounded corner covers in part, which straight lines can only come near.
bool isCorner(int x, int y, int w, int h) {
    // Distances to the nearer side edges, so one sum serves all four corners. In a 93 by 36 panel,
    // pixel (91, 1) gives 1 + 1 = 2 and is a corner; (90, 1) gives 2 + 1 = 3 and is not.
    const int dx = qMin(x, w - 1 - x), dy = qMin(y, h - 1 - y);
    return dx + dy < 3;
}

struct Case {
    const char* what;
    QStyle::State state;
    QStyleOptionButton::ButtonFeatures features;
    int w, h;
};

TEST(ButtonPanelStyle, LooksLikeFusionOffTheCorners) {
    ensureQtApplication();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    ButtonPanelStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    using S = QStyle::StateFlag;
    const Case cases[] = {
        {"a button", S::State_Enabled | S::State_Raised, {}, 93, 36},
        {"a small button", S::State_Enabled, {}, 20, 12},
        {"the default button", S::State_Enabled, QStyleOptionButton::DefaultButton, 93, 36},
        {"pressed", S::State_Enabled | S::State_Sunken, {}, 74, 25},
        {"under the mouse", S::State_Enabled | S::State_MouseOver, {}, 74, 25},
        {"focused from the keyboard",
         S::State_Enabled | S::State_HasFocus | S::State_KeyboardFocusChange,
         {},
         74,
         25},
        {"disabled", S::State_None, {}, 74, 25},
    };
    // The seven cases run under both palettes, so the panel has to follow the colours the option
    // carries.
    for (const QPalette& palette : {QApplication::palette(), withReadableTexts(QApplication::palette())})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QStyleOptionButton option;
            option.rect = QRect(0, 0, c.w, c.h);
            option.state = c.state;
            option.features = c.features;
            option.palette = palette;
            const QImage theirs = panel(*fusion, option), mine = panel(ours, option);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const QRgb a = theirs.pixel(x, y), b = mine.pixel(x, y);
                    // The largest difference in one channel, not the sum: (200, 200, 200) against
                    // (203, 198, 200) gives 3, within the limit of 4.
                    const int d = qMax(qMax(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))),
                                       std::abs(qBlue(a) - qBlue(b)));
                    // The first pixel beyond its limit ends the whole test, so later cases are not
                    // compared.
                    ASSERT_LE(d, isCorner(x, y, c.w, c.h) ? 12 : 4) << "at " << x << "," << y;
                }
        }
}

TEST(ButtonPanelStyle, OtherElementsAreTheBaseStylesOwn) {
    ensureQtApplication();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ButtonPanelStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 40, 20);
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    for (const auto element : {QStyle::PE_FrameFocusRect, QStyle::PE_IndicatorRadioButton}) {
        QImage a(option.rect.size(), QImage::Format_ARGB32_Premultiplied), b = a;
        // A new image has undefined content; without the same fill on both, untouched pixels could
        // differ.
        a.fill(Qt::white);
        b.fill(Qt::white);
        QPainter pa(&a), pb(&b);
        fusion->drawPrimitive(element, &option, &pa, nullptr);
        ours.drawPrimitive(element, &option, &pb, nullptr);
        // Painting must be finished on both images before they are compared.
        pa.end();
        pb.end();
        EXPECT_EQ(a, b) << element;
    }
}

} // namespace
