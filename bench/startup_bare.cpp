// SPDX-License-Identifier: Apache-2.0
// The yardstick of the start-up: a bare Qt Widgets program that shows one empty dialog of about the
// main window's size and ends after its first paint.
#include "first_paint.h"

#include <QApplication>
#include <QDialog>

namespace {

class EndsAfterFirstPaint : public QDialog {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        endAfterFirstPaint([] { QCoreApplication::quit(); });
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EndsAfterFirstPaint dialog;
    dialog.resize(640, 320);
    dialog.show();
    return QApplication::exec();
}
