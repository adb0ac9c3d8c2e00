// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_window_system.h"
#include "platform/qt/qt_window_system_impl.h"
#include "platform/types.h"

#include <QMessageBox>

namespace {

// A value outside the four cases leaves the switch and shows no icon.
QMessageBox::Icon iconOf(MbIcon icon) {
    switch (icon) {
    case MbIcon::Information:
        return QMessageBox::Information;
    case MbIcon::Warning:
        return QMessageBox::Warning;
    case MbIcon::Question:
        return QMessageBox::Question;
    case MbIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// Blocks until the user answers, then turns Qt's button into the caller's ID code.
int QtWindowSystem::messageBox(const MessageBoxRequest& request) {
    QWidget* owner = ownerWindow(*impl_, request.owner);
    const bool yesNo = request.buttons == MbButtons::YesNo;
    QMessageBox box(
        iconOf(request.icon),
        QString::fromUtf16(request.caption.data(), static_cast<qsizetype>(request.caption.size())),
        QString::fromUtf16(request.text.data(), static_cast<qsizetype>(request.text.size())),
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    // Qt's default format guesses, and would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    // With an owner, windows outside its hierarchy stay usable; without one, the whole application
    // is blocked.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    const int answer = box.exec();
    // With OK as the only button, closing the box by other means also counts as IDOK.
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}
