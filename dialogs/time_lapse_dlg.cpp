// SPDX-License-Identifier: Apache-2.0
#include "dialogs/time_lapse_dlg.h"

#include "platform/ddx.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

// Edits the packed time-lapse field of the caller's CameraSettings through three number boxes.
// Opening unpacks the field into period_ and shows it. OK reads the boxes back into period_,
// checks it and only then packs and stores it, so a refusal leaves the image untouched and the
// dialog open.
CTimeLapseDlg::CTimeLapseDlg(CameraSettings& image, CDialogEx* parent)
    : CFeatureDialog(dialogTemplate(IDD_TIME_LAPSE), parent), image_(image) {
    onCommand(IDOK, Notify::Clicked, &CTimeLapseDlg::OnOkClicked);
}

bool CTimeLapseDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    period_ = unpackTimeLapse(image_.get(fields::timeLapse));
    UpdateData(false);
    return true;
}

void CTimeLapseDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, time_lapse_ids::HOURS, period_.hours);
    DDX_Text(pDX, time_lapse_ids::MINUTES, period_.minutes);
    DDX_Text(pDX, time_lapse_ids::SECONDS, period_.seconds);
}

void CTimeLapseDlg::OnOkClicked() {
    // A failed exchange ends the attempt here, before the range check.
    if (!UpdateData(true)) return;
    const TimeCheck check = checkTimeLapse(period_);
    if (check != TimeCheck::Ok) {
        showMessage(std::u16string(timeCheckMessage(check)), MbIcon::Warning);
        return;
    }
    image_.set(fields::timeLapse, packTimeLapse(period_));
    EndDialog(IDOK);
}
