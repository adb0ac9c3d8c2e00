// OK of the 4G setup: the only place where the network, MMS and e-mail settings reach the image.
#include "network/mail_providers.h"
#include "network/mms_setup_dlg.h"
#include "settings/camera_settings.h"

void CMmsSetupDlg::OnOkClicked() {
    // Every exchanged held text takes what its edit shows, enabled or not (disabled recipient edits
    // are empty). The limits keep this from refusing; if it ever did, nothing is stored.
    if (!UpdateData(true)) return;

    CameraSettings& s = cameraSettings();
    storeListSelections(s, {.smtpEncrypt = m_encrypt.GetCurSel(),
                            .smtpType = m_type.GetCurSel(),
                            .apnMode = m_mode.GetCurSel(),
                            .sendVia = m_sendVia.GetCurSel(),
                            .mmsStatus = m_mmsStatus.GetCurSel(),
                            .netStatus = m_netStatus.GetCurSel()});

    // Only "Other" takes the password from its box; a provider keeps the row's own password that
    // ApplyMailProvider held, never the mask the box shows.
    if (m_type.GetCurSel() == OTHER_PROVIDER_INDEX) held_.smtpPassword = GetDlgItemText(IDC_SMTP_PASSWORD);

    storeCarrierChoice(s, m_mode.GetCurSel(), m_country.GetCurSel(), m_operator.GetCurSel());

    normaliseMmsTexts(held_);
    writeMmsTexts(s, held_);

    // The platform's closing step reads the controls once more and ends with OK; the image is done.
    CDialogEx::OnOK();
}
