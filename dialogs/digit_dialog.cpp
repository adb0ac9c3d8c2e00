// SPDX-License-Identifier: Apache-2.0
#include "dialogs/digit_dialog.h"

#include "platform/ddx.h"
#include "platform/message_box.h"

namespace {
// Shows a stored four-digit value in one edit and writes it back on OK. OnInitDialog turns the
// digits into text_, DoDataExchange moves text_ to and from the edit, and OnOkClicked parses it
// and stores the result. The settings are held by reference and change only once a text is
// accepted. CPasswordDlg adds masking on top; CSerialNoDlg differs only in its DigitDialogKind.
constexpr char16_t SHOWN_MASK = u'*';
} // namespace

// Both kind and image are kept as references, so they must outlive the dialog.
CDigitDialog::CDigitDialog(const DigitDialogKind& kind, CameraSettings& image, CDialogEx* parent)
    : CFeatureDialog(dialogTemplate(kind.templateId), parent), kind_(kind), image_(image) {
    onCommand(IDOK, Notify::Clicked, &CDigitDialog::OnOkClicked);
}

bool CDigitDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    const CameraSettings& s = image_;
    FourDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = s.get(kind_.field, i);
    // Must be set before UpdateData(false), which copies text_ into the edit. Digits 0, 0, 1, 2
    // open as "0012".
    text_ = digitsOpeningText(digits);
    UpdateData(false);
    return true;
}

void CDigitDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kind_.editId, text_);
    DDV_MaxChars(pDX, text_, DIGIT_TEXT_MAX_CHARS);
}

void CDigitDialog::OnOkClicked() {
    if (!UpdateData(true)) return;
    const DigitText parsed = parseDigitText(text_);
    switch (parsed.verdict) {
    case DigitVerdict::Accepted:
        break;
    case DigitVerdict::TooLong: // the exchange has refused it already
        return;
    // A refusal returns before EndDialog, so the dialog stays open for another try.
    case DigitVerdict::Null:
        showMessage(std::u16string(kind_.nullMessage), MbIcon::Warning);
        return;
    case DigitVerdict::Negative:
        showMessage(std::u16string(kind_.negativeMessage), MbIcon::Warning);
        return;
    }
    CameraSettings& s = image_;
    // All four digits are written, leading zeros included: "12" is stored as 0, 0, 1, 2.
    for (std::size_t i = 0; i < parsed.digits.size(); ++i)
        s.set(kind_.field, i, parsed.digits[i]);
    EndDialog(IDOK);
}

CPasswordDlg::CPasswordDlg(CameraSettings& image, CDialogEx* parent)
    : CDigitDialog(PASSWORD_DIALOG, image, parent) {
    onCommand(password_ids::SHOW_PASSWORD, Notify::Clicked, &CPasswordDlg::OnShowPasswordClicked);
}

bool CPasswordDlg::OnInitDialog() {
    const bool defaultFocus = CDigitDialog::OnInitDialog();
    // The mask and the cleared box are set together so that they agree when the dialog opens.
    item(kind().editId).setPasswordChar(DEFAULT_PASSWORD_CHAR);
    CheckDlgButton(password_ids::SHOW_PASSWORD, BST_UNCHECKED);
    return defaultFocus;
}

void CPasswordDlg::OnShowPasswordClicked() {
    // Only the display changes; the text stays as it is. Once cleared, the mask is "*" whatever the
    // platform's default was.
    const bool shown = IsDlgButtonChecked(password_ids::SHOW_PASSWORD) == BST_CHECKED;
    // A password character of zero makes the edit show its text plainly.
    item(kind().editId).setPasswordChar(shown ? char16_t{0} : SHOWN_MASK);
}

CSerialNoDlg::CSerialNoDlg(CameraSettings& image, CDialogEx* parent)
    : CDigitDialog(SERIAL_NO_DIALOG, image, parent) {}
