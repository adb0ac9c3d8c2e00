// SPDX-License-Identifier: Apache-2.0
#include "dialogs/time_lapse_dlg.h"

#include "platform/ddx.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

namespace {
constexpr int IDC_HOURS = 1073;
constexpr int IDC_MINUTES = 1074;
constexpr int IDC_SECONDS = 1075;
} // namespace

CTimeLapseDlg::CTimeLapseDlg(CDialogEx* parent) : CFeatureDialog(dialogTemplate(IDD_TIME_LAPSE), parent) {
    onCommand(IDOK, Notify::Clicked, &CTimeLapseDlg::OnOkClicked);
}

bool CTimeLapseDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    period_ = unpackTimeLapse(cameraSettings().get(fields::timeLapse));
    UpdateData(false);
    return true;
}

void CTimeLapseDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_HOURS, period_.hours);
    DDX_Text(pDX, IDC_MINUTES, period_.minutes);
    DDX_Text(pDX, IDC_SECONDS, period_.seconds);
}

void CTimeLapseDlg::OnOkClicked() {
    if (!UpdateData(true)) return;
    const TimeCheck check = checkTimeLapse(period_);
    if (check != TimeCheck::Ok) {
        showMessage(std::u16string(timeCheckMessage(check)), MbIcon::Warning);
        return;
    }
    cameraSettings().set(fields::timeLapse, packTimeLapse(period_));
    EndDialog(IDOK);
}
