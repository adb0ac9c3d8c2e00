// SPDX-License-Identifier: Apache-2.0
// OK of the 4G setup: the only place where the network, MMS and e-mail settings reach the image.
#include "cellular/mms_setup_dlg.h"
#include "platform/control_names.h"
#include "platform/message_box.h"
#include "presets/mail_providers.h"
#include "settings/camera_settings.h"
#include "settings/text_field.h"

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
    // A character a field would give back as another one is refused before anything is stored.
    if (const UnheldMmsText unheld = firstUnheldMmsText(held_, choices); unheld.row) {
        showMessage(cannotHoldMessage(fieldNameForMessages(templ(), unheld.row->id), unheld.character),
                    MbIcon::Warning);
        GotoDlgCtrl(unheld.row->id);
        return;
    }
    if (!senderAccountGoesOn()) return;
    commitMmsSetup(image_, held_, choices);

    // The platform's closing step reads the controls once more and ends with OK; the image is done.
    CDialogEx::OnOK();
}
