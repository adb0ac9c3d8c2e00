// SPDX-License-Identifier: Apache-2.0
// The program's start-up as a user waits for it: the presets named (read when a window needs them), Qt
// started, the main settings window built, shown and painted once; then the program ends. Only the
// harness ends it after the first paint: the window program itself keeps no such switch.
#include "app/tarnwick_dlg.h"
#include "first_paint.h"
#include "platform/qt/qt_main.h"
#include "platform/window_system.h"
#include "presets/mail_providers.h"
#include "resources/icon.h"
#include "system/mail_providers_location.h"

namespace {

class EndsAfterFirstPaint : public CTarnwickDlg {
  public:
    using CTarnwickDlg::CTarnwickDlg;
    bool OnInitDialog() override {
        markStage("built"); // the window and its controls made
        const bool focusDefault = CTarnwickDlg::OnInitDialog();
        markStage("initialised");
        return focusDefault;
    }
    void OnPaint(CDC& dc) override {
        markStage("painting"); // the window's own paint comes before its controls'
        CTarnwickDlg::OnPaint(dc);
        endAfterFirstPaint([this] { EndDialog(IDCANCEL); });
    }
};

} // namespace

int main(int argc, char** argv) {
    markStage("main");
    const char* argv0 = argc > 0 ? argv[0] : nullptr;
    setProgramNameFromPath(argv0);
    readMailProviderAccountsOnFirstUse([argv0] { return defaultMailProviderPresetPath(argv0); });
    CameraSettings image;
    installProgramIcons();
    return runWithQt(argc, argv, [&] {
        markStage("qt"); // the application object made
        EndsAfterFirstPaint dlg(image);
        dlg.DoModal();
    });
}
