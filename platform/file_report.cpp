// SPDX-License-Identifier: Apache-2.0
// The platform's report of a file error.
#include "platform/file_report.h"

#include "language/translation.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "system/text.h"

void reportFileError(const FileError& error) {
    MessageBoxRequest request;
    // A system's own text (Windows' "Access is denied.") has its full stop already.
    const std::u16string cause(trimmed(fromUtf8(error.cause), u" \t\r\n"));
    const bool ended =
        !cause.empty() && (cause.back() == u'.' || cause.back() == u'!' || cause.back() == u'?');
    request.text = formatted(u"Cannot access the file \"%1\":\n%2",
                             {fromUtf8(error.fileName), cause + (ended ? u"" : u".")});
    request.caption = programName();
    request.buttons = MbButtons::Ok;
    request.icon = MbIcon::Stop;
    request.owner = activeDialog(); // over the window that was working with the file
    MessageBox(request);
}
