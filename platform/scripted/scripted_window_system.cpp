#include "platform/scripted/scripted_window_system.h"

#include "platform/dialog.h"

#include <stdexcept>
#include <string>

void ScriptedWindowSystem::expectDialog(int templateId, Script script) {
    scripts_.push_back({templateId, std::move(script)});
}

void ScriptedWindowSystem::runModal(CDialogEx& dlg) {
    const int id = dlg.templ().id;
    opened.push_back(id);
    Script script;
    if (!scripts_.empty()) {
        if (scripts_.front().templateId != id)
            throw std::logic_error("dialog " + std::to_string(id) +
                                   " opened, but the script expected dialog " +
                                   std::to_string(scripts_.front().templateId));
        script = std::move(scripts_.front().script);
        scripts_.pop_front();
    } else if (defaultScript_) {
        script = defaultScript_;
    } else if (strict) {
        throw std::logic_error("dialog " + std::to_string(id) + " opened without a script");
    }
    dlg.initialize();
    if (script && !dlg.isEnded()) script(dlg);
    if (!dlg.isEnded()) dlg.EndDialog(IDCANCEL);
}

int ScriptedWindowSystem::messageBox(const MessageBoxRequest& r) {
    messages.push_back({r.text, r.caption, r.buttons, r.icon, r.owner ? r.owner->templ().id : 0});
    if (!messageAnswers_.empty()) {
        int answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        return answer;
    }
    return r.buttons == MbButtons::YesNo ? IDNO : IDOK;
}

std::optional<std::string> ScriptedWindowSystem::fileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileAnswers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}
