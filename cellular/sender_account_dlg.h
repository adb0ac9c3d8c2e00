// SPDX-License-Identifier: Apache-2.0
// "Account…" of the 4G setup: the e-mail address and app password a built-in mail provider sends from.
// OK checks them with the rules of the accounts file and stores them in the user's own file, as
// `tarnwick-cfg providers set` does (presets/sender_accounts_edit.h); a refused value or a failed write is
// said and the window stays. The password is never shown: its box starts empty and is masked.
#pragma once

#include "platform/dialog.h"

#include <cstddef>

// Controls of the Sender Account template that the window addresses.
namespace sender_account_ids {
inline constexpr int EMAIL = 1211;
inline constexpr int PASSWORD = 1213;
inline constexpr int NOTE = 1214;
} // namespace sender_account_ids

class CSenderAccountDlg : public CDialogEx {
  public:
    // section: the provider's row (0 to 3, SENDER_ACCOUNT_SECTIONS).
    explicit CSenderAccountDlg(std::size_t section, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void OnOkClicked();

  private:
    std::size_t section_;
};
