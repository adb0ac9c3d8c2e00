// SPDX-License-Identifier: Apache-2.0
#include "cellular/sender_account_dlg.h"

#include "language/translation.h"
#include "platform/message_box.h"
#include "presets/mail_providers.h"
#include "presets/mail_providers_file.h"
#include "presets/sender_accounts_edit.h"
#include "resources/dialog_templates.h"
#include "system/text.h"

#include <string>
#include <variant>

CSenderAccountDlg::CSenderAccountDlg(std::size_t section, CDialogEx* parent)
    : CDialogEx(dialogTemplate(IDD_SENDER_ACCOUNT), parent), section_(section) {
    onCommand(IDOK, Notify::Clicked, &CSenderAccountDlg::OnOkClicked);
}

bool CSenderAccountDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    const int row = static_cast<int>(section_);
    SetWindowText(formatted(u"%1 Account", {mailProvider(row)->name}));
    item(sender_account_ids::EMAIL).setLimitText(static_cast<int>(SENDER_ACCOUNT_FIELD.width));
    item(sender_account_ids::PASSWORD).setLimitText(static_cast<int>(SENDER_PASSWORD_FIELD.width));
    SetDlgItemText(sender_account_ids::EMAIL, mailProvider(row)->account);
    // Why the file's account is not used, where the user enters a new one.
    if (const std::optional<std::string> why = mailProviderRefusal(row))
        SetDlgItemText(sender_account_ids::NOTE, formatted(u"Not used: %1.", {fromUtf8(*why)}));
    GotoDlgCtrl(sender_account_ids::EMAIL);
    return false;
}

void CSenderAccountDlg::OnOkClicked() {
    const std::string provider(SENDER_ACCOUNT_SECTIONS.at(section_));
    const auto refuse = [&](const std::string& why, int control) {
        showMessage(formatted(u"%1: %2.", {fromUtf8(provider), fromUtf8(why)}), MbIcon::Warning);
        GotoDlgCtrl(control);
    };
    const std::string account = toUtf8(GetDlgItemText(sender_account_ids::EMAIL));
    if (const auto why = senderEntryRefusal("account", account))
        return refuse(*why, sender_account_ids::EMAIL);
    const std::string password = toUtf8(GetDlgItemText(sender_account_ids::PASSWORD));
    if (const auto why = senderEntryRefusal("password", password))
        return refuse(*why, sender_account_ids::PASSWORD);

    // Another program reading the file holds it only for a moment.
    const auto change =
        SenderAccountChange::begin(mailProviderUserFile(), mailProviderAccountsFile(), LockPatience{2000});
    if (const std::string* why = std::get_if<std::string>(&change))
        return refuse(*why, sender_account_ids::EMAIL);
    if (const auto failed = std::get<SenderAccountChange>(change).store(section_, account, password))
        return refuse(*failed, sender_account_ids::EMAIL);
    EndDialog(IDOK);
}
