// SPDX-License-Identifier: Apache-2.0
// The program's start-up on Windows as a user waits for it: presets named, the common controls started,
// the main settings window built from its template, shown and painted once; then the program ends. Only
// the harness ends it after the first paint: tarnwick.exe keeps no such switch.
#include "app/tarnwick_dlg.h"
#include "platform/win32/win32_main.h"
#include "platform/window_system.h"
#include "presets/mail_providers.h"
#include "resources/icon.h"
#include "system/mail_providers_location.h"

namespace {

bool painted = false;

class EndsAfterFirstPaint : public CTarnwickDlg {
  public:
    explicit EndsAfterFirstPaint(CameraSettings& image) : CTarnwickDlg(image) {}
    void OnPaint(CDC& dc) override {
        CTarnwickDlg::OnPaint(dc);
        painted = true;
        EndDialog(IDCANCEL);
    }
};

} // namespace

int wmain(int, wchar_t**) {
    setProgramName(u"tarnwick");
    readMailProviderAccountsOnFirstUse([] { return defaultMailProviderPresetPath(); });
    installProgramIcons();
    runWithWin32([] {
        CameraSettings image;
        EndsAfterFirstPaint dlg(image);
        dlg.DoModal();
    });
    return painted ? 0 : 1; // a run without a window (no display) is no start-up
}
