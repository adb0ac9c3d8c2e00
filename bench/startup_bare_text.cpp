// SPDX-License-Identifier: Apache-2.0
// The second yardstick of the start-up: the bare Qt program, its dialog showing one line of text in the
// face that stands in for the main window's font ("WenQuanYi Micro Hei" at 9 points). Any text makes Qt
// read the system's font list and load a face, which the empty dialog never does.
#include "first_paint.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace {

class EndsAfterFirstPaint : public QDialog {
  protected:
    void paintEvent(QPaintEvent* event) override {
        markStage("painting");
        QDialog::paintEvent(event);
        endAfterFirstPaint([] { QCoreApplication::quit(); });
    }
};

} // namespace

int main(int argc, char** argv) {
    markStage("main");
    QApplication app(argc, argv);
    markStage("qt");
    EndsAfterFirstPaint dialog;
    dialog.resize(640, 320);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    QLabel label(QStringLiteral("Load Config File"), &dialog);
    label.setFont(font);
    dialog.show();
    return QApplication::exec();
}
