// SPDX-License-Identifier: Apache-2.0
#include "platform/scripted/scripted_window_system.h"

#include "platform/dialog.h"

#include <stdexcept>
#include <string>

// Runs dialogs without a display from queues filled beforehand. runModal checks the dialog against
// the next script, initialises it, lets the script act and cancels it if still open. Message boxes
// and file dialogs are recorded first, then answered from their own queues or by a default.
void ScriptedWindowSystem::expectDialog(int templateId, Script script) {
    scripts_.push({templateId, std::move(script)});
}

void ScriptedWindowSystem::runModal(CDialogEx& dlg) {
    const int id = dlg.templ().id;
    opened.push_back(id);
    Script script;
    if (!scripts_.empty()) {
        // Only looked at here: a mismatch throws with the script still queued.
        const int expected = scripts_.entries[scripts_.next].templateId;
        if (expected != id)
            throw std::logic_error("dialog " + std::to_string(id) +
                                   " opened, but the script expected dialog " + std::to_string(expected));
        // Taken before it runs, so nested runs see the next entry: with 10 and 20 queued, 10's
        // script can open 20.
        script = scripts_.take().script;
    } else if (strict) {
        throw std::logic_error("dialog " + std::to_string(id) + " opened without a script");
    }
    dlg.initialize();
    if (script && !dlg.isEnded()) script(dlg);
    if (!dlg.isEnded()) dlg.EndDialog(IDCANCEL);
}

int ScriptedWindowSystem::messageBox(const MessageBoxRequest& r) {
    messages.push_back({r.text, r.caption, r.buttons, r.icon, r.owner ? r.owner->templ().id : 0});
    if (!messageAnswers_.empty()) return messageAnswers_.take();
    return r.buttons == MbButtons::YesNo ? IDNO : IDOK;
}

std::optional<std::string> ScriptedWindowSystem::fileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileAnswers_.empty()) return std::nullopt;
    return fileAnswers_.take();
}
