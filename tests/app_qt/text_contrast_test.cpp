// SPDX-License-Identifier: Apache-2.0
// Every text of every window can be read: measured on the rendered pixels, offscreen, with every control
// enabled and then with every control disabled. A text's contrast is that of its most contrasting pixel
// against the same pixel drawn without the text (WCAG's formula); enabled texts need 4.5 : 1, disabled
// ones 3 : 1 and must still look disabled, plainly lighter than when enabled.
#include "app/about_dlg.h"
#include "app/tarnwick_dlg.h"
#include "cellular/find_apn_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "cellular/sender_account_dlg.h"
#include "dialogs/digit_dialog.h"
#include "dialogs/org_name_dlg.h"
#include "dialogs/time_lapse_dlg.h"
#include "dialogs/timer_setting_dlg.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"
#include "tests/support/test_image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white: each channel is turned
// from its sRGB value into linear light before the weights are applied. The weights add up to 1.
// Alpha plays no part.
double luminance(QRgb c) {
    // Channel values up to 10 take the straight part of the curve (10 / 255 is about 0.039), and
    // from 11 on the power applies.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the arguments does not matter, since the lighter colour goes on top. Equal colours
// give 1, the lowest value, and black on white gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An image without pixels gives 0. On a tie, the colour the hash happens to reach first wins.
QRgb mostCommon(const QImage& image) {
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) best = it.key(), most = it.value();
    return best;
}

// Takes the widget's text away (and gives it back), without a signal: the dialog never hears of it.
class TextRemoved {
  public:
    // The blocker is built before swap() runs and, because the destructor's body comes before the
    // members are destroyed, still holds while the text is put back. Neither change is therefore
    // signalled.
    explicit TextRemoved(QWidget* w) : w_(w), blocker_(w) { swap(); }
    ~TextRemoved() { swap(); }
    TextRemoved(const TextRemoved&) = delete;
    TextRemoved& operator=(const TextRemoved&) = delete;

  private:
    // Exchanges the widget's text with kept_. kept_ starts empty, so the first call blanks the
    // widget and the second restores it. A widget of another kind, or a combo box with no current
    // entry, is left as it is.
    void swap() {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w_)) {
            text = b->text();
            b->setText(kept_);
        } else if (auto* l = qobject_cast<QLabel*>(w_)) {
            text = l->text();
            l->setText(kept_);
        } else if (auto* e = qobject_cast<QLineEdit*>(w_)) {
            text = e->text();
            e->setText(kept_);
            e->deselect();
        } else if (auto* g = qobject_cast<QGroupBox*>(w_)) {
            text = g->title();
            g->setTitle(kept_);
        } else if (auto* c = qobject_cast<QComboBox*>(w_); c && c->currentIndex() >= 0) {
            // Only the wording of the current entry changes. Taking the entry out instead would
            // move the selection.
            text = c->itemText(c->currentIndex());
            c->setItemText(c->currentIndex(), kept_);
        }
        kept_ = text;
    }

    QWidget* w_;
    QSignalBlocker blocker_;
    QString kept_;
};

// The contrast of the text a widget draws, or nothing when it draws none.
std::optional<double> textContrast(QWidget& window, QWidget& w) {
    if (auto* e = qobject_cast<QLineEdit*>(&w)) e->deselect(); // selected text is measured on its own
    // The geometry is in the parent's coordinates, so w has to be a direct child of window for
    // this rectangle to cut out the right part.
    const QRect r = w.geometry();
    // The window is grabbed rather than the widget, so that both pictures include whatever the
    // window paints behind it.
    const QImage with = window.grab(r).toImage();
    QImage without;
    {
        TextRemoved removed(&w);
        without = window.grab(r).toImage();
    }
    // A group box's frame runs where its title was: the title stands on the box's background.
    const bool isGroup = qobject_cast<QGroupBox*>(&w) != nullptr;
    // The frame covers few pixels compared with the inside, so the most frequent colour is the
    // background. For other widgets the 0 is not used.
    const QRgb boxBackground = isGroup ? mostCommon(without) : 0;
    std::optional<double> best;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb drawn = with.pixel(x, y), plain = without.pixel(x, y);
            // Pixels that stay the same do not belong to the text. If no pixel differs, best stays
            // empty, which is how a widget without text is reported.
            if (drawn == plain) continue;
            // Smoothed edges of the letters blend into the background and have low contrast, so
            // the maximum picks out the full colour of the strokes.
            best = std::max(best.value_or(1.0), contrast(drawn, isGroup ? boxBackground : plain));
        }
    return best;
}

// A template id with a factory for its dialog. std::function gives the differing dialog classes
// one type that the map can hold.
struct Window {
    int templateId;
    std::function<std::unique_ptr<CDialogEx>()> make;
};

// The branch is chosen at compile time, so a dialog that cannot be built from CameraSettings still
// compiles. A class that needs some other argument has to be entered in the map by hand.
template <class D> Window window(int id) {
    if constexpr (std::is_constructible_v<D, CameraSettings&>)
        return {id, [] { return std::make_unique<D>(testImage()); }};
    else
        return {id, [] { return std::make_unique<D>(); }};
}

// A dark desktop's palette (as a dark GTK theme or a dark qt6ct scheme hands Qt): light texts on dark
// faces, its own greys for disabled texts. Set for the life of a scope; the windows opened meanwhile take
// it as they would the desktop's.
class DarkDesktop {
  public:
    DarkDesktop() : previous_(QApplication::palette()) {
        QPalette p;
        const QColor face(53, 53, 53), base(35, 35, 35), text(235, 235, 235), disabled(110, 110, 110);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const bool off = group == QPalette::Disabled;
            p.setColor(group, QPalette::Window, face);
            p.setColor(group, QPalette::WindowText, off ? disabled : text);
            p.setColor(group, QPalette::Base, base);
            p.setColor(group, QPalette::AlternateBase, face);
            p.setColor(group, QPalette::Text, off ? disabled : text);
            p.setColor(group, QPalette::Button, face);
            p.setColor(group, QPalette::ButtonText, off ? disabled : text);
            p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
            p.setColor(group, QPalette::HighlightedText, Qt::white);
            p.setColor(group, QPalette::Light, QColor(80, 80, 80));
            p.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
            p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
            p.setColor(group, QPalette::Dark, QColor(25, 25, 25));
            p.setColor(group, QPalette::Shadow, Qt::black);
        }
        set(p);
    }
    ~DarkDesktop() { set(previous_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

  private:
    // As the desktop's palette reaches a running program: its change is delivered before a window opens.
    static void set(const QPalette& p) {
        QApplication::setPalette(p);
        QCoreApplication::processEvents();
    }

    QPalette previous_;
};

void expectEveryTextReadable() {
    const std::map<int, Window> windows = {
        {IDD_TARNWICK_DIALOG, window<CTarnwickDlg>(IDD_TARNWICK_DIALOG)},
        {IDD_ABOUTBOX, window<CAboutDlg>(IDD_ABOUTBOX)},
        {IDD_TIMER, window<CTimerSettingDlg>(IDD_TIMER)},
        {IDD_PASSWORD, window<CPasswordDlg>(IDD_PASSWORD)},
        {IDD_SERIAL_NO, window<CSerialNoDlg>(IDD_SERIAL_NO)},
        {IDD_TIME_LAPSE, window<CTimeLapseDlg>(IDD_TIME_LAPSE)},
        {IDD_ORG_NAME, window<COrgNameDlg>(IDD_ORG_NAME)},
        {IDD_MMS_SETUP, window<CMmsSetupDlg>(IDD_MMS_SETUP)},
        // Its lists are empty without a database; the texts measured are its labels and buttons.
        {IDD_FIND_APN, {IDD_FIND_APN, [] { return std::make_unique<CFindApnDlg>(providerDatabase()); }}},
        {IDD_SENDER_ACCOUNT, {IDD_SENDER_ACCOUNT, [] { return std::make_unique<CSenderAccountDlg>(0); }}},
    };
    QtTestDriver driver;
    int measured = 0; // texts measured, in both states
    for (const DialogTemplate* t : allDialogTemplates()) {
        SCOPED_TRACE("template " + std::to_string(t->id) + " \"" + t->caption + "\"");
        const auto found = windows.find(t->id);
        ASSERT_NE(found, windows.end()) << "a window without its class in this test";
        std::map<int, double> enabledContrast; // by template position
        driver.expectDialog(t->id, [&](QtDialogHandle& h) {
            QWidget* shown = QApplication::activeModalWidget();
            ASSERT_NE(shown, nullptr);
            for (const bool enabled : {true, false}) {
                for (auto& c : h.dialog().controls())
                    c->enable(enabled);
                for (QWidget* w : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    const int index = dialogControlIndex(w);
                    if (index < 0 || !w->isVisible()) continue;
                    const Control& c = *h.dialog().controls()[static_cast<std::size_t>(index)];
                    if (c.kind() == ControlKind::Icon) continue;
                    SCOPED_TRACE(std::string(enabled ? "enabled" : "disabled") + " control " +
                                 std::to_string(c.id()) + " at position " + std::to_string(index) + " (" +
                                 w->metaObject()->className() + ")");
                    const std::optional<double> ratio = textContrast(*shown, *w);
                    const bool hasText =
                        c.kind() == ControlKind::DropList ? c.curSel() >= 0 : !c.text().empty();
                    EXPECT_EQ(ratio.has_value(), hasText);
                    if (!ratio) continue;
                    ++measured;
                    if (enabled) {
                        EXPECT_GE(*ratio, 4.5);
                        enabledContrast[index] = *ratio;
                        continue;
                    }
                    EXPECT_GE(*ratio, 3.0);
                    const auto before = enabledContrast.find(index);
                    if (before != enabledContrast.end()) {
                        EXPECT_LE(*ratio * 1.5, before->second) << "disabled text looks enabled";
                    }
                }
            }
            h.dialog().EndDialog(IDCANCEL);
        });
        found->second.make()->DoModal();
        EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
    }
    EXPECT_GT(measured, 0);
}

TEST(TextContrast, EveryTextOfEveryWindowCanBeReadEnabledAndDisabled) {
    expectEveryTextReadable();
}

// The windows fix their backgrounds' colours; their texts must not take the desktop's light ones.
TEST(TextContrast, EveryTextOfEveryWindowCanBeReadOnADarkDesktop) {
    ensureQtApplication();
    const DarkDesktop dark;
    expectEveryTextReadable();
}

TEST(TextContrast, SelectedTextCanBeRead) {
    QtTestDriver driver;
    driver.expectDialog(IDD_ORG_NAME, [&](QtDialogHandle& h) {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        auto* edit = shown->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("Fernhollow"));
        shown->activateWindow();
        // The highlight looked for below is the one of the active window, and activation may need
        // a few turns of the event loop. Ten passes bound the wait.
        for (int pass = 0; pass < 10 && !shown->isActiveWindow(); ++pass)
            QCoreApplication::processEvents();
        edit->setFocus();
        // Selecting comes after setText(), which would clear a selection.
        edit->selectAll();
        ASSERT_TRUE(edit->hasSelectedText());
        const QImage image = shown->grab(edit->geometry()).toImage();
        const QRgb highlight = edit->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        // The selection is the box of highlight pixels; the text is what else is drawn inside it.
        QRect selection;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == highlight) {
                    // Uniting with an empty rectangle gives the other one, so the first hit starts
                    // the box and later ones widen it.
                    selection |= QRect(x, y, 1, 1);
                }
        double best = 1.0;
        int onHighlight = 0;
        // Without a highlight pixel the box stays empty, with its bottom above its top. The loops
        // then do nothing and the count of 0 fails below.
        for (int y = selection.top(); y <= selection.bottom(); ++y)
            for (int x = selection.left(); x <= selection.right(); ++x) {
                if (image.pixel(x, y) == highlight)
                    ++onHighlight;
                else
                    best = std::max(best, contrast(image.pixel(x, y), highlight));
            }
        EXPECT_GT(onHighlight, 0);
        EXPECT_GE(best, 4.5);
        h.dialog().EndDialog(IDCANCEL);
    });
    COrgNameDlg(testImage()).DoModal();
    EXPECT_TRUE(driver.problems.empty());
}

} // namespace
