// SPDX-License-Identifier: Apache-2.0
// OK of the 4G setup: the only place where the network, MMS and e-mail settings reach the image.
#include "cellular/mms_setup_dlg.h"
#include "platform/control_names.h"
#include "platform/message_box.h"
#include "presets/mail_providers.h"
#include "rules/camera_summary.h"
#include "rules/meanings.h"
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
    warnIfSendingCannotWork(choices);
    commitMmsSetup(image_, held_, choices);

    // The platform's closing step reads the controls once more and ends with OK; the image is done.
    CDialogEx::OnOK();
}

// What OK would store, tried on a copy: a way of sending that cannot work is told (the camera would
// stay silent), and stored all the same. A provider without a sender account was asked about already.
void CMmsSetupDlg::warnIfSendingCannotWork(const MmsChoices& choices) {
    CameraSettings trial = image_;
    MmsTexts texts = held_;
    commitMmsSetup(trial, texts, choices);
    std::vector<SummaryWarning> warnings = sendingWarnings(trial);
    std::erase_if(warnings, [](const SummaryWarning& w) { return w.code == "noSender"; });
    if (warnings.empty()) return;
    std::u16string text(meaning_texts::SENDING_WILL_NOT_WORK);
    for (const SummaryWarning& w : warnings)
        text += u"\n- " + w.text;
    MessageBox({std::move(text), u" ", MbButtons::Ok, MbIcon::Warning, this});
}
