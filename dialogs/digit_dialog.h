// SPDX-License-Identifier: Apache-2.0
// The password and serial-number dialogs: twins that show a four-digit value as one text of four
// characters and store the number of the text back as four digits (rules in rules/digit_rules.h).
// What differs between the twins is data (DigitDialogKind); the password dialog adds its
// "Show password" box.
#pragma once

#include "appearance/appearance.h"
#include "resources/dialog_templates.h"
#include "rules/digit_rules.h"
#include "settings/camera_settings.h"

#include <string>
#include <string_view>

// Controls of templates 131 and 132 that the dialogs address.
namespace password_ids {
inline constexpr int DIGITS = 1064;
inline constexpr int SHOW_PASSWORD = 1151;
} // namespace password_ids
namespace serial_no_ids {
inline constexpr int DIGITS = 1069;
} // namespace serial_no_ids

struct DigitDialogKind {
    int templateId;
    DigitsField field;
    int editId;
    std::u16string_view nullMessage;     // the empty text or "0000"
    std::u16string_view negativeMessage; // a minus sign before the digits
};

inline constexpr DigitDialogKind PASSWORD_DIALOG{IDD_PASSWORD, fields::passwordDigits, password_ids::DIGITS,
                                                 NULL_PASSWORD_MESSAGE, INVALID_PASSWORD_MESSAGE};
inline constexpr DigitDialogKind SERIAL_NO_DIALOG{IDD_SERIAL_NO, fields::serialDigits, serial_no_ids::DIGITS,
                                                  NULL_SERIAL_NO_MESSAGE, INVALID_SERIAL_NO_MESSAGE};

class CDigitDialog : public CFeatureDialog {
  public:
    CDigitDialog(const DigitDialogKind& kind, CameraSettings& image, CDialogEx* parent);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

    const DigitDialogKind& kind() const { return kind_; }

  private:
    const DigitDialogKind& kind_;
    CameraSettings& image_;
    std::u16string text_;
};

class CPasswordDlg : public CDigitDialog {
  public:
    explicit CPasswordDlg(CameraSettings& image, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void OnShowPasswordClicked();
};

class CSerialNoDlg : public CDigitDialog {
  public:
    explicit CSerialNoDlg(CameraSettings& image, CDialogEx* parent = nullptr);
};
