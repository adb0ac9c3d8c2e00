// SPDX-License-Identifier: Apache-2.0
// Writes the texts of the program's tables that a user reads, as the start of the catalogue template
// (po/ and its README): every dialog template's caption and control texts (and the names a screen reader
// says for the controls no label names), the words of the fixed lists, the labels of the file dialogs'
// filter. The texts the code marks (N_, translated, formatted,
// showMessage) are added to it by xgettext.
//   catalogue_texts <tarnwick.pot>
#include "app/tarnwick_dlg.h"
#include "language/template_entry.h"
#include "platform/file_dialog.h"
#include "resources/dialog_templates.h"
#include "rules/main_window_rules.h"
#include "rules/mms_lists.h"
#include "system/text.h"

#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace {

// Camera data is no word to translate: the image and video sizes, and entries of capitals alone ("SMTP",
// "VGA"), which the camera's menu shows as they are.
bool isWords(std::u16string_view text) {
    for (char16_t c : text)
        if (c >= u'a' && c <= u'z') return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: catalogue_texts <tarnwick.pot>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "# The texts of Tarnwick's windows, messages and tarnwick-cfg; see po/README.md.\n"
           "msgid \"\"\nmsgstr \"\"\n"
           "\"Project-Id-Version: tarnwick\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    std::set<std::string> written;
    auto entry = [&](std::string_view where, std::string_view text) {
        if (text.empty() || !written.insert(std::string(text)).second) return;
        writeTemplateEntry(out, where, text);
    };
    for (const DialogTemplate* t : allDialogTemplates()) {
        const std::string where = "resources/template_" + std::to_string(t->id) + ".cpp";
        entry(where, t->caption ? t->caption : "");
        for (const ControlTemplate& c : t->controls)
            if (c.kind != ControlKind::Edit && c.kind != ControlKind::DropList && c.kind != ControlKind::Icon)
                entry(where, c.text ? c.text : "");
        for (const ControlTemplate& c : t->controls)
            if (c.spokenName) entry(where, c.spokenName);
    }
    for (const MainWindowListRow& row : MAIN_WINDOW_LISTS)
        if (row.list != MainWindowList::ImageSize && row.list != MainWindowList::VideoSize)
            for (std::u16string_view e : row.entries)
                if (isWords(e)) entry("rules/main_window_rules.h", toUtf8(e));
    for (const MmsListRow& row : MMS_LISTS)
        for (std::u16string_view e : row.entries)
            if (isWords(e)) entry("rules/mms_lists.h", toUtf8(e));
    for (const FileFilter& f : parseFileFilter(CONFIG_FILTER))
        entry("app/tarnwick_dlg.h", toUtf8(f.label));
    return out ? 0 : 1;
}
