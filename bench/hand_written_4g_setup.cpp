// SPDX-License-Identifier: Apache-2.0
#include "hand_written_4g_setup.h"
#include "platform/qt/qt_text.h"

#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

namespace {

// Builds a fixed-size dialog from Qt widgets, waits for one paint and takes it down again. The
// function below fills the dialog through small lambdas, which take text and state from `shown` by
// index and the position from literal numbers. The dialog's paint handler and the function share
// one event loop: the handler quits it, and that lets the function go on to hide the dialog.
class Setup4g : public QDialog {
  public:
    explicit Setup4g(QEventLoop& loop) : loop_(loop) {}

  protected:
    // The temporary painter is gone before quit() runs. quit() only marks the loop to leave, so
    // this paint event is still finished before exec() returns.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(195, 210, 235));
        loop_.quit();
    }

  private:
    QEventLoop& loop_;
};

} // namespace

// `shown` must hold at least 64 entries, as the calls below read indices 0 to 63.
void showHandWritten4gSetupOnce(const std::vector<ShownControl>& shown) {
    QEventLoop loop;
    Setup4g dialog(loop);
    dialog.setWindowTitle(QStringLiteral("4G Setup"));
    dialog.setFixedSize(1031, 453);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // Set before the widgets are made, since list() takes its height from a size hint that depends
    // on the font.
    dialog.setFont(font);
    // Every widget is a direct child of the dialog, group boxes included, so positions count from
    // the dialog's corner: label 1 at (25, 21) lies inside group 0 at (5, 0) without belonging to
    // it. The dialog owns the widgets and deletes them when it goes out of scope.
    const auto place = [&](QWidget* w, int i, int x, int y, int cx, int cy) {
        w->setGeometry(x, y, cx, cy);
        w->setEnabled(shown[static_cast<std::size_t>(i)].enabled);
    };
    const auto group = [&](int i, int x, int y, int cx, int cy) {
        place(new QGroupBox(toQString(shown[static_cast<std::size_t>(i)].text), &dialog), i, x, y, cx, cy);
    };
    const auto label = [&](int i, int x, int y, int cx, int cy) {
        place(new QLabel(toQString(shown[static_cast<std::size_t>(i)].text), &dialog), i, x, y, cx, cy);
    };
    const auto edit = [&](int i, int x, int y, int cx, int cy) {
        const ShownControl& c = shown[static_cast<std::size_t>(i)];
        auto* e = new QLineEdit(toQString(c.text), &dialog);
        if (c.masked) e->setEchoMode(QLineEdit::Password);
        place(e, i, x, y, cx, cy);
    };
    // The height passed in is ignored: list 2 is given 49 pixels, but the box gets the height of
    // its own size hint.
    const auto list = [&](int i, int x, int y, int cx, int) {
        const ShownControl& c = shown[static_cast<std::size_t>(i)];
        auto* box = new QComboBox(&dialog);
        QStringList entries;
        for (const std::u16string& item : c.items)
            entries << toQString(item);
        box->addItems(entries);
        // Comes after addItems(), because filling an empty box selects its first entry; a curSel
        // of -1 then leaves nothing selected.
        box->setCurrentIndex(c.curSel);
        place(box, i, x, y, cx, box->sizeHint().height());
    };
    const auto button = [&](int i, int x, int y, int cx, int cy) {
        place(new QPushButton(toQString(shown[static_cast<std::size_t>(i)].text), &dialog), i, x, y, cx, cy);
    };
    group(0, 5, 0, 522, 101);
    label(1, 25, 21, 32, 13);
    list(2, 79, 18, 170, 49);
    label(3, 23, 49, 47, 13);
    list(4, 79, 46, 172, 49);
    label(5, 23, 76, 53, 13);
    list(6, 79, 73, 170, 49);
    group(7, 5, 325, 509, 119);
    label(8, 30, 349, 47, 13);
    edit(9, 100, 346, 392, 23);
    label(10, 30, 384, 47, 13);
    edit(11, 100, 379, 392, 23);
    label(12, 30, 414, 47, 13);
    edit(13, 100, 413, 392, 23);
    label(14, 564, 314, 54, 13);
    edit(15, 630, 310, 361, 23);
    label(16, 564, 346, 54, 13);
    edit(17, 630, 343, 361, 23);
    label(18, 564, 380, 54, 13);
    edit(19, 630, 375, 361, 23);
    group(20, 5, 107, 502, 117);
    label(21, 30, 132, 25, 13);
    edit(22, 103, 127, 385, 23);
    label(23, 30, 164, 47, 13);
    edit(24, 103, 159, 385, 23);
    label(25, 28, 195, 60, 13);
    edit(26, 103, 192, 385, 23);
    label(27, 25, 252, 18, 13);
    label(28, 56, 252, 39, 13);
    edit(29, 103, 249, 389, 23);
    label(30, 26, 286, 65, 13);
    edit(31, 103, 283, 249, 23);
    label(32, 371, 288, 25, 13);
    edit(33, 410, 283, 82, 23);
    button(34, 667, 421, 126, 29);
    button(35, 880, 421, 126, 29);
    group(36, 5, 228, 508, 91);
    group(37, 543, 291, 464, 114);
    group(38, 541, 132, 466, 156);
    label(39, 564, 158, 30, 13);
    list(40, 630, 153, 131, 49);
    label(41, 564, 189, 39, 13);
    edit(42, 630, 184, 264, 23);
    label(43, 907, 187, 25, 13);
    edit(44, 938, 182, 54, 23);
    label(45, 564, 221, 30, 13);
    edit(46, 630, 218, 361, 23);
    label(47, 564, 257, 56, 13);
    edit(48, 630, 252, 361, 23);
    label(49, 817, 156, 46, 13);
    list(50, 880, 153, 112, 49);
    label(51, 282, 20, 49, 13);
    list(52, 357, 18, 152, 49);
    group(53, 541, 11, 466, 114);
    label(54, 557, 34, 25, 13);
    edit(55, 630, 29, 354, 23);
    label(56, 557, 67, 47, 13);
    edit(57, 630, 62, 354, 23);
    label(58, 555, 99, 60, 13);
    edit(59, 630, 94, 354, 23);
    label(60, 282, 49, 67, 13);
    list(61, 357, 46, 152, 49);
    label(62, 282, 76, 56, 13);
    list(63, 357, 73, 152, 49);
    // Shown only once all widgets are in place, so the one paint waited for covers them.
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    dialog.hide();
}
