// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/event_loop_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr char VARIABLE[] = "QT_NO_GLIB";

} // namespace

bool chooseQtsOwnEventLoop() {
    // Set counts even with an empty value, so a user's empty QT_NO_GLIB is kept and false tells
    // the caller to undo nothing.
    if (qEnvironmentVariableIsSet(VARIABLE)) return false; // the user's own choice
    qputenv(VARIABLE, QByteArrayLiteral("1"));
    return true;
}

void forgetEventLoopChoice(bool chosen) {
    if (chosen) qunsetenv(VARIABLE);
}
