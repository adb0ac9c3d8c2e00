// SPDX-License-Identifier: Apache-2.0
// The program's start-up as a user waits for it: presets read, Qt started, the main settings window
// built, shown and painted once; then the program ends. Only the harness ends it after the first paint:
// the window program itself keeps no such switch.
#include "app/tarnwick_dlg.h"
#include "first_paint.h"
#include "platform/qt/qt_main.h"
#include "platform/window_system.h"
#include "presets/mail_providers.h"
#include "system/mail_providers_location.h"

namespace {

class EndsAfterFirstPaint : public CTarnwickDlg {
  public:
    using CTarnwickDlg::CTarnwickDlg;
    void OnPaint(CDC& dc) override {
        CTarnwickDlg::OnPaint(dc);
        endAfterFirstPaint([this] { EndDialog(IDCANCEL); });
    }
};

} // namespace

int main(int argc, char** argv) {
    setProgramNameFromPath(argc > 0 ? argv[0] : nullptr);
    loadMailProviderAccounts(defaultMailProviderPresetPath(argc > 0 ? argv[0] : nullptr));
    CameraSettings image;
    return runWithQt(argc, argv, [&] {
        EndsAfterFirstPaint dlg(image);
        dlg.DoModal();
    });
}
