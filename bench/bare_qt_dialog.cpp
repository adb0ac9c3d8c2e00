// SPDX-License-Identifier: Apache-2.0
#include "bare_qt_dialog.h"

#include <QDialog>
#include <QEventLoop>

namespace {

// Shows an empty dialog and returns after its first paint, when the paint handler quits the local
// event loop that the function waits in.
class EndsAfterFirstPaint : public QDialog {
  public:
    explicit EndsAfterFirstPaint(QEventLoop& loop) : loop_(loop) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        loop_.quit();
    }

  private:
    QEventLoop& loop_;
};

} // namespace

void showBareQtDialogOnce() {
    // Declared before the dialog, which keeps a reference to it, so that it is destroyed last.
    QEventLoop loop;
    EndsAfterFirstPaint dialog(loop);
    dialog.resize(640, 320);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    dialog.hide();
}
