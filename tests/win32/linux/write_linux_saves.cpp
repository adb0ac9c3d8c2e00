// SPDX-License-Identifier: Apache-2.0
// The Linux program's saves for the steps the Windows GUI tests take: the same windows and rules, run
// headless on the scripted window system, each case saved through "Save Config File" as <case>.cfg.
// The Windows tests compare tarnwick.exe's saves with these byte for byte.
// Usage: write_linux_saves <output folder> <mail-provider accounts file>
#include "app/tarnwick_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "presets/mail_providers.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"
#include "tests/support/test_image.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace {

// Runs each case on a zeroed settings image and a new scripted window system. A case's steps
// become part of the main dialog's script, which answers the file dialog, clicks the save button
// and then cancels. Scripts and answers are registered before the click that uses them. The exit
// code is 0 only when each case passes the check after its dialog ends, and 2 for a wrong argument
// count.
int entryIndex(CDialogEx& d, int id, std::u16string_view entry) {
    const auto& items = d.item(id).items();
    const auto it = std::find(items.begin(), items.end(), entry);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

struct Case {
    const char* name;
    std::function<void(ScriptedWindowSystem&, CDialogEx& main)> steps;
};

const Case CASES[] = {
    {"defaults", [](ScriptedWindowSystem&, CDialogEx&) {}},
    {"auto_operator",
     [](ScriptedWindowSystem& ws, CDialogEx& main) {
         ws.expectDialog(IDD_MMS_SETUP, [](CDialogEx& setup) {
             setup.userSelect(1122, entryIndex(setup, 1122, u"Auto"));
             setup.userSelect(1124, 2);
             setup.userSelect(1126, 1);
             setup.userClick(IDOK);
         });
         // The example accounts file has no accounts: OK asks whether to save without one; Yes.
         ws.answerMessageBox(IDYES);
         main.userClick(1031);
     }},
    // Manual, its texts filled from the provider database through Find APN: Germany's first operator.
    {"manual_from_database",
     [](ScriptedWindowSystem& ws, CDialogEx& main) {
         ws.expectDialog(IDD_MMS_SETUP, [&ws](CDialogEx& setup) {
             setup.userSelect(1122, entryIndex(setup, 1122, u"Manual"));
             ws.expectDialog(IDD_FIND_APN, [](CDialogEx& find) {
                 find.userSelect(1201, entryIndex(find, 1201, u"Germany"));
                 find.userSelect(1203, 0);
                 find.userClick(IDOK);
             });
             setup.userClick(1149);
             setup.userClick(IDOK);
         });
         ws.answerMessageBox(IDYES);
         main.userClick(1031);
     }},
    {"timer",
     [](ScriptedWindowSystem& ws, CDialogEx& main) {
         ws.expectDialog(IDD_TIMER, [](CDialogEx& timer) {
             if (timer.IsDlgButtonChecked(1131) != BST_CHECKED) timer.userClick(1131);
             timer.userType(1058, u"7");
             timer.userType(1059, u"30");
             timer.userType(1061, u"18");
             timer.userType(1060, u"0");
             timer.userClick(IDOK);
         });
         main.userClick(1026);
     }},
    {"password",
     [](ScriptedWindowSystem& ws, CDialogEx& main) {
         ws.expectDialog(IDD_PASSWORD, [](CDialogEx& password) {
             password.userType(1064, u"1234");
             password.userClick(IDOK);
         });
         main.userClick(1103);
     }},
    // Set by another program without notice on Windows: no handler runs there, and none runs here.
    {"without_notice",
     [](ScriptedWindowSystem&, CDialogEx& main) {
         main.item(1015).setCurSel(1);
         main.item(1022).setCurSel(1);
         main.item(1106).setCheck(BST_UNCHECKED);
         main.item(1105).setCheck(BST_CHECKED);
     }},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_linux_saves <output folder> <mail-provider accounts file>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Failed loading is reported but does not stop the run or count as a failure.
    if (!loadMailProviderAccounts(argv[2]))
        std::fprintf(stderr, "write_linux_saves: %s: not loaded\n", argv[2]);
    int failures = 0;
    for (const Case& c : CASES) {
        // The image is one static object shared by the cases, so without this a case would start
        // from the settings the one before it left.
        std::ranges::fill(testImage().bytes(), std::uint8_t{0});
        const std::filesystem::path file = folder / (std::string(c.name) + ".cfg");
        // A file left by an earlier run could otherwise pass the size check below.
        std::filesystem::remove(file);
        ScriptedWindowSystem ws;
        ScopedWindowSystem installed(ws);
        // The script holds references to locals of this loop pass; that works because DoModal
        // below runs it before they go out of scope.
        ws.expectDialog(IDD_TARNWICK_DIALOG, [&](CDialogEx& main) {
            c.steps(ws, main);
            ws.answerFileDialog(file.string());
            main.userClick(1117);
            main.userClick(IDCANCEL);
        });
        CTarnwickDlg dlg(testImage());
        dlg.DoModal();
        std::error_code error;
        // The empty check must come before back(). With an error code, file_size returns the
        // largest value for a missing file instead of throwing, so the comparison with 1660 fails.
        // No script may be left unrun either.
        const bool saved = !ws.messages.empty() && ws.messages.back().text == u"Save Config File OK!" &&
                           std::filesystem::file_size(file, error) == 1660 && ws.pendingScripts() == 0;
        std::printf("%s %s\n", file.string().c_str(), saved ? "saved" : "NOT SAVED");
        failures += saved ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
