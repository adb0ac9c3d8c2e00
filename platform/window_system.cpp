// SPDX-License-Identifier: Apache-2.0
#include "platform/window_system.h"

#include "platform/dialog.h"
#include "system/text.h"

#include <cstring>

namespace {
WindowSystem*& current() {
    static WindowSystem* ws = nullptr;
    return ws;
}
std::u16string& name() {
    static std::u16string n = u"tarnwick";
    return n;
}
} // namespace

namespace {
// Without a window system installed nobody can answer: every dialog ends at once with Cancel, a
// message box with its default answer, a file dialog with nothing chosen.
class NoWindowSystem final : public WindowSystem {
  public:
    void runModal(CDialogEx& dlg) override {
        dlg.initialize();
        if (!dlg.isEnded()) dlg.EndDialog(IDCANCEL);
    }
    int messageBox(const MessageBoxRequest& request) override {
        return request.buttons == MbButtons::YesNo ? IDNO : IDOK;
    }
    std::optional<std::string> fileDialog(const FileDialogRequest&) override { return std::nullopt; }
};
} // namespace

WindowSystem& windowSystem() {
    static NoWindowSystem none;
    return current() ? *current() : none;
}

WindowSystem* setWindowSystem(WindowSystem* ws) {
    WindowSystem* previous = current();
    current() = ws;
    return previous;
}

CSize WindowSystem::clientSize(const CDialogEx& dlg) const {
    // Nominal dialog base units of an 8-point font: 6 x 13 pixels per 4 x 8 dialog units.
    return {dlg.templ().cx * 6 / 4, dlg.templ().cy * 13 / 8};
}

const std::u16string& programName() {
    return name();
}
void setProgramName(std::u16string n) {
    name() = std::move(n);
}

void setProgramNameFromPath(const char* argv0) {
    if (!argv0 || !*argv0) return;
    const char* base = std::strrchr(argv0, '/');
    std::string file = base ? base + 1 : argv0;
    if (auto dot = file.find_last_of('.'); dot != std::string::npos && dot > 0) file.resize(dot);
    setProgramName(fromUtf8(file));
}
