// SPDX-License-Identifier: Apache-2.0
// The password and serial-number dialogs: twins that show a four-digit value as one text of four
// characters and store the number of the text back as four digits (rules in dialogs/digit_rules.h).
// What differs between the twins is data (DigitDialogKind); the password dialog adds its
// "Show password" box.
#pragma once

#include "app/appearance.h"
#include "dialogs/digit_rules.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

#include <string>
#include <string_view>

struct DigitDialogKind {
    int templateId;
    DigitsField field;
    int editId;
    std::u16string_view nullMessage;     // the empty text or "0000"
    std::u16string_view negativeMessage; // a minus sign before the digits
};

inline constexpr DigitDialogKind PASSWORD_DIALOG{IDD_PASSWORD, fields::passwordDigits, 1064,
                                                 NULL_PASSWORD_MESSAGE, INVALID_PASSWORD_MESSAGE};
inline constexpr DigitDialogKind SERIAL_NO_DIALOG{IDD_SERIAL_NO, fields::serialDigits, 1069,
                                                  NULL_SERIAL_NO_MESSAGE, INVALID_SERIAL_NO_MESSAGE};

class CDigitDialog : public CFeatureDialog {
  public:
    CDigitDialog(const DigitDialogKind& kind, CDialogEx* parent);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

    const DigitDialogKind& kind() const { return kind_; }

  private:
    const DigitDialogKind& kind_;
    std::u16string text_;
};

class CPasswordDlg : public CDigitDialog {
  public:
    explicit CPasswordDlg(CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void OnShowPasswordClicked();
};

class CSerialNoDlg : public CDigitDialog {
  public:
    explicit CSerialNoDlg(CDialogEx* parent = nullptr);
};
