// SPDX-License-Identifier: Apache-2.0
// Construction, data exchange, initialisation and look of the 4G setup dialog.
#include "cellular/mms_setup_dlg.h"

#include "app/appearance.h"
#include "cellular/find_apn_dlg.h"
#include "presets/mail_providers.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

#include <utility>

namespace {

constexpr int maxChars(const MmsTextRow& row) {
    return static_cast<int>(row.width());
}

void fillList(CComboBox& list, std::span<const std::u16string_view> entries) {
    list.ResetContent();
    list.AddStaticStrings(entries);
}

// A stored 32-bit selection as a list position; values beyond the list leave it without a selection.
int listPosition(std::uint32_t stored) {
    return static_cast<int>(stored);
}

} // namespace

CMmsSetupDlg::CMmsSetupDlg(CDialogEx* parent) : CDialogEx(dialogTemplate(IDD_MMS_SETUP), parent) {
    onCommand(IDOK, Notify::Clicked, &CMmsSetupDlg::OnOkClicked);
    onCommand(IDC_MODE, Notify::SelChange, &CMmsSetupDlg::OnSelchangeMode);
    onCommand(IDC_COUNTRY, Notify::SelChange, &CMmsSetupDlg::OnSelchangeCountry);
    onCommand(IDC_OPERATOR, Notify::SelChange, &CMmsSetupDlg::OnSelchangeOperator);
    onCommand(IDC_SMTP_TYPE, Notify::SelChange, &CMmsSetupDlg::OnSelchangeType);
    onCommand(IDC_SEND_VIA, Notify::SelChange, &CMmsSetupDlg::OnSelchangeSendVia);
    onCommand(IDC_FIND_APN, Notify::Clicked, &CMmsSetupDlg::OnFindApnClicked);
}

CMmsSetupDlg::~CMmsSetupDlg() = default;

void CMmsSetupDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    // The lists only attach their handles: binding them does not depend on where in the exchange it is.
    const std::pair<int, CComboBox*> lists[] = {{IDC_MODE, &mode_},
                                                {IDC_COUNTRY, &country_},
                                                {IDC_OPERATOR, &operator_},
                                                {IDC_SMTP_TYPE, &type_},
                                                {IDC_SMTP_ENCRYPT, &encrypt_},
                                                {IDC_SEND_VIA, &sendVia_},
                                                {IDC_MMS_STATUS, &mmsStatus_},
                                                {IDC_NET_STATUS, &netStatus_}};
    for (const auto& [id, list] : lists)
        DDX_Control(pDX, id, *list);
    for (const MmsTextRow& row : MMS_TEXTS) {
        if (!row.exchanged) continue;
        DDX_Text(pDX, row.id, held_.*row.held);
        DDV_MaxChars(pDX, held_.*row.held, maxChars(row));
    }
}

bool CMmsSetupDlg::OnInitDialog() {
    // 1. Every exchanged edit empty and limited; the password box gets its limit here.
    CDialogEx::OnInitDialog();
    item(IDC_SMTP_PASSWORD).setLimitText(maxChars(mmsTextRow(&MmsTexts::smtpPassword)));

    // 2. The held texts as stored; the edits do not show them yet.
    const CameraSettings& s = cameraSettings();
    held_ = readMmsTexts(s);

    // 3. to 8. The lists and their stored selections (a value outside a list selects nothing).
    type_.ResetContent();
    for (int row = 0; row < MAIL_PROVIDER_COUNT; ++row)
        type_.AddString(mailProvider(row)->name);
    type_.SetCurSel(s.get(fields::smtpType));
    fillList(encrypt_, ENCRYPT_ENTRIES);
    encrypt_.SetCurSel(s.get(fields::smtpEncrypt));
    fillList(mode_, MODE_ENTRIES);
    mode_.SetCurSel(s.get(fields::apnMode));
    fillList(sendVia_, SEND_VIA_ENTRIES);
    sendVia_.SetCurSel(s.get(fields::sendVia));
    fillList(mmsStatus_, MMS_STATUS_ENTRIES);
    mmsStatus_.SetCurSel(listPosition(s.get(fields::mmsStatus)));
    fillList(netStatus_, NET_STATUS_ENTRIES);
    netStatus_.SetCurSel(listPosition(s.get(fields::netStatus)));

    // 9. The "Other" row becomes this opening's stored SMTP settings, whatever Type is stored.
    updateOtherProvider(s.get(fields::smtpEncrypt), held_.smtpServer, held_.smtpPort, held_.smtpEmail,
                        held_.smtpPassword);

    // 10. to 13.
    OnSelchangeMode();
    OnSelchangeSendVia();
    ApplyMailProvider(type_.GetCurSel());
    if (type_.GetCurSel() == OTHER_PROVIDER_INDEX) SetDlgItemText(IDC_SMTP_PASSWORD, held_.smtpPassword);

    // 14. Every exchanged edit shows its held text.
    UpdateData(false);
    return true;
}

void CMmsSetupDlg::OnPaint(CDC& dc) {
    paintSolid(*this, dc, MMS_DIALOG_COLOUR);
}

BrushRef CMmsSetupDlg::OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) {
    if (!brush_) brush_ = std::make_unique<CBrush>(MMS_DIALOG_COLOUR);
    return mmsCtlColor(dc, category, CDialogEx::OnCtlColor(dc, c, category), *brush_);
}

void CMmsSetupDlg::enableGroup(MmsGroup group, bool on) {
    if (group == MmsGroup::Smtp) EnableDlgItem(IDC_SMTP_ENCRYPT, on);
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.group == group) EnableDlgItem(row.id, on);
}

void CMmsSetupDlg::showNetworkSteps(const GroupSteps& steps) {
    for (MmsGroup group : {MmsGroup::Mms, MmsGroup::Net})
        if (const auto& state = steps[groupIndex(group)]) enableGroup(group, *state == GroupState::Enabled);
}
