// SPDX-License-Identifier: Apache-2.0
// OK of the 4G setup: the only place where the network, MMS and e-mail settings reach the image.
#include "cellular/mms_setup_dlg.h"
#include "settings/camera_settings.h"

void CMmsSetupDlg::OnOkClicked() {
    // Every exchanged held text takes what its edit shows, enabled or not (disabled recipient edits
    // are empty). The limits keep this from refusing; if it ever did, nothing is stored.
    if (!UpdateData(true)) return;

    MmsChoices choices{.smtpType = type_.GetCurSel(),
                       .country = country_.GetCurSel(),
                       .op = operator_.GetCurSel(),
                       .passwordBox = GetDlgItemText(mms_ids::SMTP_PASSWORD)};
    for (const MmsListRow& row : MMS_LISTS)
        choices.lists[listIndex(row.list)] = list(row.list).GetCurSel();
    commitMmsSetup(image_, held_, choices);

    // The platform's closing step reads the controls once more and ends with OK; the image is done.
    CDialogEx::OnOK();
}
