// SPDX-License-Identifier: Apache-2.0
// The platform's report of a file error.
#include "platform/file_report.h"

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "system/text.h"
#include "platform/window_system.h"

void reportFileError(const FileError& error) {
    MessageBoxRequest request;
    request.text =
        u"Cannot access the file \"" + fromUtf8(error.fileName) + u"\":\n" + fromUtf8(error.cause) + u".";
    request.caption = programName();
    request.buttons = MbButtons::Ok;
    request.icon = MbIcon::Stop;
    request.owner = activeDialog(); // over the window that was working with the file
    MessageBox(request);
}
