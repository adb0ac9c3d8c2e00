// The 4G setup's sending side: Send Via decides the recipient groups (and in Manual mode the network
// groups); Type picks the SMTP sender from the mail-provider presets.
#include "network/mail_providers.h"
#include "network/mms_setup_dlg.h"

void CMmsSetupDlg::OnSelchangeSendVia() {
    const bool manual = m_mode.GetCurSel() == APN_MODE_MANUAL;
    switch (m_sendVia.GetCurSel()) {
    case SEND_VIA_SMTP:
        SetPhoneGroup(false);
        SetMailboxGroup(true);
        if (manual) {
            enableAll(NET_GROUP, true);
            enableAll(MMS_GROUP, false);
        }
        break;
    case SEND_VIA_MMS:
        SetPhoneGroup(true);
        SetMailboxGroup(false);
        if (manual) {
            enableAll(NET_GROUP, false);
            enableAll(MMS_GROUP, true);
        }
        break;
    default: // BOTH, and a Send Via list without a selection
        SetPhoneGroup(true);
        SetMailboxGroup(true);
        if (manual) {
            enableAll(MMS_GROUP, true);
            enableAll(NET_GROUP, true);
        }
        break;
    }
}

void CMmsSetupDlg::SetPhoneGroup(bool on) {
    setRecipientGroup(PHONE_GROUP, {&held_.phone1, &held_.phone2, &held_.phone3}, on);
}

void CMmsSetupDlg::SetMailboxGroup(bool on) {
    setRecipientGroup(MAILBOX_GROUP, {&held_.mailbox1, &held_.mailbox2, &held_.mailbox3}, on);
}

// Switching a group off saves what its edits show, then empties them, unconditionally: a group that
// is already off saves its empty edits over the texts saved before.
void CMmsSetupDlg::setRecipientGroup(const std::array<int, 3>& ids,
                                     const std::array<std::u16string*, 3>& held, bool on) {
    enableAll(ids, on);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (on) {
            SetDlgItemText(ids[i], *held[i]);
        } else {
            *held[i] = GetDlgItemText(ids[i]);
            SetDlgItemText(ids[i], u"");
        }
    }
}

void CMmsSetupDlg::OnSelchangeType() {
    ApplyMailProvider(m_type.GetCurSel());
}

// A stored smtpType outside the table (a config file can hold any byte) leaves Type without a
// selection; then no row is applied: the SMTP texts stay as read from the image, the group is
// disabled and the password box masked, so that OK stores the stored SMTP settings back (the held
// password, never the mask) and 255 as the Type.
void CMmsSetupDlg::ApplyMailProvider(int row) {
    const MailProviderPreset* provider = mailProvider(row);
    if (provider) {
        m_encrypt.SetCurSel(provider->encryption);
        held_.smtpServer = provider->server;
        held_.smtpPort = provider->port;
        held_.smtpEmail = provider->account;
        held_.smtpPassword = provider->password;
    }
    if (provider && m_type.GetCurSel() == OTHER_PROVIDER_INDEX) {
        SetSmtpGroup(true);
        SetDlgItemText(IDC_SMTP_PASSWORD, held_.smtpPassword);
    } else {
        // A built-in provider's password is never shown.
        SetSmtpGroup(false);
        SetDlgItemText(IDC_SMTP_PASSWORD, std::u16string(SMTP_PASSWORD_MASK));
    }
}

void CMmsSetupDlg::SetSmtpGroup(bool on) {
    enableAll(SMTP_GROUP, on);
    SetDlgItemText(IDC_SMTP_EMAIL, held_.smtpEmail);
    SetDlgItemText(IDC_SMTP_PORT, held_.smtpPort);
    SetDlgItemText(IDC_SMTP_SERVER, held_.smtpServer);
}
