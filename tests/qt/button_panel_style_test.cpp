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
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <cstdlib>

#include <memory>

namespace {

// The element drawn on a canvas of the dialogs' grey, of the option's size unless told, the painter
// scaled by `scale`.
QImage drawn(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
             QSize canvas = {}, qreal scale = 1) {
    QImage image(canvas.isEmpty() ? option.rect.size() : canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    p.scale(scale, scale);
    style.drawPrimitive(element, &option, &p, nullptr);
    return image;
}

// The largest difference of a colour channel, alpha included, between two pixels.
int channelDifference(QRgb a, QRgb b) {
    return qMax(qMax(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))),
                qMax(std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))));
}

// The pixels an antialiased rounded corner covers in part, which straight lines can only come near.
bool isCorner(int x, int y, int w, int h) {
    // Distances to the nearer side edges, so one sum serves all four corners. In a 93 by 36 panel,
    // pixel (91, 1) gives 1 + 1 = 2 and is a corner; (90, 1) gives 2 + 1 = 3 and is not.
    const int dx = qMin(x, w - 1 - x), dy = qMin(y, h - 1 - y);
    return dx + dy < 3;
}

// Every pixel within 4 levels of Fusion's, within 12 at the rounded corners.
void expectLikeFusion(QStyle::PrimitiveElement element, const QStyleOption& option) {
    static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    static ButtonPanelStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    const QImage theirs = drawn(*fusion, element, option), mine = drawn(ours, element, option);
    const int w = option.rect.width(), h = option.rect.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_LE(channelDifference(theirs.pixel(x, y), mine.pixel(x, y)), isCorner(x, y, w, h) ? 12 : 4)
                << "at " << x << "," << y;
}

QList<QPalette> palettes() {
    return {QApplication::palette(), withReadableTexts(QApplication::palette())};
}

// A read-only edit in the 4G setup takes the window's blue, and its outline a darker blue.
QPalette blue() {
    QPalette p = withReadableTexts(QApplication::palette());
    p.setColor(QPalette::Window, QColor(0, 128, 255));
    p.setColor(QPalette::Base, QColor(0, 128, 255));
    return p;
}

struct Case {
    const char* what;
    QStyle::State state;
    QStyleOptionButton::ButtonFeatures features;
    int w, h;
};

TEST(ButtonPanelStyle, LooksLikeFusionOffTheCorners) {
    ensureQtApplication();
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
    for (const QPalette& palette : palettes())
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QStyleOptionButton option;
            option.rect = QRect(0, 0, c.w, c.h);
            option.state = c.state;
            option.features = c.features;
            option.palette = palette;
            expectLikeFusion(QStyle::PE_PanelButtonCommand, option);
        }
}

TEST(ButtonPanelStyle, EditFramesLookLikeFusionsOffTheCorners) {
    ensureQtApplication();
    using S = QStyle::StateFlag;
    const Case cases[] = {
        {"an edit", S::State_Enabled | S::State_Sunken, {}, 120, 22},
        {"a small edit", S::State_Enabled, {}, 12, 9},
        {"disabled", S::State_Sunken, {}, 60, 20},
        {"read-only", S::State_Enabled | S::State_Sunken | S::State_ReadOnly, {}, 60, 20},
        {"focused", S::State_Enabled | S::State_HasFocus, {}, 60, 20},
    };
    QList<QPalette> all = palettes();
    all << blue();
    for (const QPalette& palette : all)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QStyleOptionFrame option;
            option.rect = QRect(0, 0, c.w, c.h);
            option.state = c.state;
            option.palette = palette;
            option.lineWidth = 1;
            expectLikeFusion(QStyle::PE_FrameLineEdit, option);
            expectLikeFusion(QStyle::PE_PanelLineEdit, option);
        }
}

// How far apart two drawings are: the largest difference of a colour channel over all pixels.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            largest = qMax(largest, channelDifference(a.pixel(x, y), b.pixel(x, y)));
    return largest;
}

// Each look is drawn once and copied after; the copies, whatever was drawn between, are Fusion's own
// drawing but for rounding.
TEST(ButtonPanelStyle, RadioIndicatorsLookLikeFusions) {
    ensureQtApplication();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ButtonPanelStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    using S = QStyle::StateFlag;
    const struct {
        const char* what;
        QStyle::State state;
    } states[] = {
        {"off", S::State_Enabled | S::State_Off},
        {"on", S::State_Enabled | S::State_On},
        {"pressed", S::State_Enabled | S::State_Sunken | S::State_Off},
        {"focused from the keyboard",
         S::State_Enabled | S::State_On | S::State_HasFocus | S::State_KeyboardFocusChange},
        {"disabled", S::State_On},
    };
    QPalette coloured = withReadableTexts(QApplication::palette());
    coloured.setColor(QPalette::Window, QColor(0, 128, 255));
    coloured.setColor(QPalette::Text, QColor(200, 40, 40));
    for (int round = 0; round < 2; ++round)
        for (const QPalette& palette : {QApplication::palette(), coloured})
            for (const int size : {14, 21})
                for (const auto& s : states) {
                    SCOPED_TRACE(std::string(s.what) + " at " + std::to_string(size) + " in round " +
                                 std::to_string(round));
                    QStyleOptionButton option;
                    option.rect = QRect(3, 2, size, size);
                    option.state = s.state;
                    option.palette = palette;
                    option.palette.setCurrentColorGroup((s.state & S::State_Enabled) ? QPalette::Active
                                                                                     : QPalette::Disabled);
                    const QSize canvas(30, 30);
                    EXPECT_LE(
                        largestDifference(drawn(*fusion, QStyle::PE_IndicatorRadioButton, option, canvas),
                                          drawn(ours, QStyle::PE_IndicatorRadioButton, option, canvas)),
                        2);
                }
    // A painter that scales gets the style's own drawing, not an enlarged copy of a kept look.
    QStyleOptionButton option;
    option.rect = QRect(3, 2, 14, 14);
    option.state = S::State_Enabled | S::State_On;
    option.palette = QApplication::palette();
    const QSize canvas(40, 40);
    EXPECT_LE(largestDifference(drawn(*fusion, QStyle::PE_IndicatorRadioButton, option, canvas, 2),
                                drawn(ours, QStyle::PE_IndicatorRadioButton, option, canvas, 2)),
              2);
}

TEST(ButtonPanelStyle, OtherElementsAreTheBaseStylesOwn) {
    ensureQtApplication();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ButtonPanelStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 40, 20);
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    for (const auto element : {QStyle::PE_FrameFocusRect, QStyle::PE_IndicatorCheckBox}) {
        EXPECT_EQ(drawn(*fusion, element, option), drawn(ours, element, option)) << element;
    }
}

QImage list(const QStyle& style, const QPalette& palette) {
    QStyleOptionComboBox option;
    option.rect = QRect(0, 0, 120, 22);
    option.state = QStyle::State_Enabled;
    option.palette = palette;
    option.subControls = QStyle::SC_All;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    style.drawComplexControl(QStyle::CC_ComboBox, &option, &p, nullptr);
    return image;
}

// Lists drawn one after another with palettes of the same colours share one kept drawing; a list of
// other colours, drawn between them, still shows its own colours.
TEST(ButtonPanelStyle, ListsAreDrawnInTheirOwnPalettesColours) {
    ensureQtApplication();
    ButtonPanelStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette plain = withReadableTexts(QApplication::palette());
    QPalette sameColours = plain;
    sameColours.setColor(QPalette::Button, plain.color(QPalette::Button)); // detached: another identity
    ASSERT_FALSE(sameColours.isCopyOf(plain));
    QPalette red = plain;
    red.setColor(QPalette::Button, QColor(200, 40, 40));
    red.setColor(QPalette::Window, QColor(200, 40, 40));
    const auto alone = [&](const QPalette& palette) {
        QPixmapCache::clear(); // nothing kept from an earlier drawing
        return list(ours, palette);
    };
    const QImage plainAlone = alone(plain), redAlone = alone(red);
    ASSERT_NE(plainAlone, redAlone);
    QPixmapCache::clear();
    const struct {
        const char* what;
        const QPalette& palette;
        const QImage& expected;
    } order[] = {{"plain", plain, plainAlone},
                 {"the same colours", sameColours, plainAlone},
                 {"red", red, redAlone},
                 {"plain again", plain, plainAlone},
                 {"the same colours again", sameColours, plainAlone}};
    for (const auto& step : order)
        EXPECT_EQ(list(ours, step.palette), step.expected) << step.what;
}

} // namespace
