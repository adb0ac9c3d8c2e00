// SPDX-License-Identifier: Apache-2.0
// The 4G setup's sending side: Send Via decides the recipient groups (and in Manual mode the network
// groups); Type picks the SMTP sender from the mail-provider presets.
#include "cellular/mms_setup_dlg.h"
#include "cellular/sender_account_dlg.h"
#include "language/translation.h"
#include "platform/message_box.h"
#include "presets/mail_providers.h"
#include "system/text.h"

namespace {

bool isBuiltIn(int row) {
    return row >= 0 && row < OTHER_PROVIDER_INDEX;
}

} // namespace

void CMmsSetupDlg::OnSelchangeSendVia() {
    const GroupSteps steps =
        sendViaSteps(list(MmsList::Mode).GetCurSel(), list(MmsList::SendVia).GetCurSel());
    SetPhoneGroup(steps[groupIndex(MmsGroup::Phone)] == GroupState::Enabled);
    SetMailboxGroup(steps[groupIndex(MmsGroup::Mailbox)] == GroupState::Enabled);
    // Only in Manual mode; otherwise the network edits stay as they are.
    showNetworkSteps(steps);
}

void CMmsSetupDlg::SetPhoneGroup(bool on) {
    setRecipientGroup(MmsGroup::Phone, on);
}

void CMmsSetupDlg::SetMailboxGroup(bool on) {
    setRecipientGroup(MmsGroup::Mailbox, on);
}

// Switching a group off saves what its edits show, then empties them, unconditionally: a group that
// is already off saves its empty edits over the texts saved before.
void CMmsSetupDlg::setRecipientGroup(MmsGroup group, bool on) {
    enableGroup(group, on);
    for (const MmsTextRow& row : MMS_TEXTS) {
        if (row.group != group) continue;
        if (on) {
            SetDlgItemText(row.id, held_.*row.held);
        } else {
            held_.*row.held = GetDlgItemText(row.id);
            SetDlgItemText(row.id, u"");
        }
    }
}

void CMmsSetupDlg::OnSelchangeType() {
    const int row = type_.GetCurSel();
    ApplyMailProvider(row);
    // The address box of a built-in provider cannot be edited: why it stays empty is said here.
    if (const std::optional<std::string> why = mailProviderRefusal(row); why && isBuiltIn(row))
        showMessage(formatted(u"%1 has no sender account: %2. Account… sets one.",
                              {provider(row)->name, fromUtf8(*why)}),
                    MbIcon::Warning);
}

void CMmsSetupDlg::OnAccountClicked() {
    const int row = type_.GetCurSel();
    if (!isBuiltIn(row)) return;
    CSenderAccountDlg account(static_cast<std::size_t>(row), this);
    if (account.DoModal() != IDOK) return;
    rereadMailProviderAccounts();
    ApplyMailProvider(row);
}

bool CMmsSetupDlg::senderAccountGoesOn() {
    const int row = type_.GetCurSel();
    if (!isBuiltIn(row) || !provider(row)->account.empty()) return true;
    const MessageBoxRequest question{
        .text = formatted(u"%1 has no sender account, so the camera cannot send e-mail. Save anyway?",
                          {provider(row)->name}),
        .caption = N_(u"4G Setup"),
        .buttons = MbButtons::YesNo,
        .icon = MbIcon::Warning,
        .owner = this};
    if (MessageBox(question) == IDYES) return true;
    GotoDlgCtrl(mms_ids::SENDER_ACCOUNT);
    return false;
}

// A stored smtpType outside the table (a config file can hold any byte) leaves Type without a
// selection; then no row is applied: the SMTP texts stay as read from the image, the group is
// disabled and the password box masked, so that OK stores the stored SMTP settings back (the held
// password, never the mask) and 255 as the Type.
void CMmsSetupDlg::ApplyMailProvider(int row) {
    const MailProviderPreset* preset = provider(row);
    if (preset) {
        list(MmsList::Encrypt).SetCurSel(preset->encryption);
        setSmtpTextsFrom(held_, *preset);
    }
    // Only "Other" is typed in.
    const bool typed = typeSteps(type_.GetCurSel())[groupIndex(MmsGroup::Smtp)] == GroupState::Enabled;
    // Only a built-in provider's account is set in its own window; "Other" is typed in its boxes.
    EnableDlgItem(mms_ids::SENDER_ACCOUNT, isBuiltIn(type_.GetCurSel()));
    if (typed) {
        SetSmtpGroup(true);
        SetDlgItemText(mms_ids::SMTP_PASSWORD, held_.smtpPassword);
    } else {
        // A built-in provider's password is never shown.
        SetSmtpGroup(false);
        SetDlgItemText(mms_ids::SMTP_PASSWORD, std::u16string(SMTP_PASSWORD_MASK));
    }
}

void CMmsSetupDlg::SetSmtpGroup(bool on) {
    enableGroup(MmsGroup::Smtp, on);
    // The password box is shown by the caller: the held password, or the mask.
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.group == MmsGroup::Smtp && row.exchanged) SetDlgItemText(row.id, held_.*row.held);
}
