// SPDX-License-Identifier: Apache-2.0
// Construction, data exchange, initialisation and look of the 4G setup dialog.
#include "cellular/mms_setup_dlg.h"

#include "appearance/appearance.h"
#include "cellular/find_apn_dlg.h"
#include "language/translation.h"
#include "presets/mail_providers.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

namespace {

constexpr int maxChars(const MmsTextRow& row) {
    return static_cast<int>(row.width());
}

} // namespace

CMmsSetupDlg::CMmsSetupDlg(CameraSettings& image, CDialogEx* parent)
    : CDialogEx(dialogTemplate(IDD_MMS_SETUP), parent), image_(image),
      other_(*mailProvider(OTHER_PROVIDER_INDEX)) {
    onCommand(IDOK, Notify::Clicked, &CMmsSetupDlg::OnOkClicked);
    onCommand(mms_ids::MODE, Notify::SelChange, &CMmsSetupDlg::OnSelchangeMode);
    onCommand(mms_ids::COUNTRY, Notify::SelChange, &CMmsSetupDlg::OnSelchangeCountry);
    onCommand(mms_ids::OPERATOR, Notify::SelChange, &CMmsSetupDlg::OnSelchangeOperator);
    onCommand(mms_ids::SMTP_TYPE, Notify::SelChange, &CMmsSetupDlg::OnSelchangeType);
    onCommand(mms_ids::SEND_VIA, Notify::SelChange, &CMmsSetupDlg::OnSelchangeSendVia);
    onCommand(mms_ids::FIND_APN, Notify::Clicked, &CMmsSetupDlg::OnFindApnClicked);
    onCommand(mms_ids::SENDER_ACCOUNT, Notify::Clicked, &CMmsSetupDlg::OnAccountClicked);
}

CMmsSetupDlg::~CMmsSetupDlg() = default;

void CMmsSetupDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    // The lists only attach their handles: binding them does not depend on where in the exchange it is.
    DDX_Control(pDX, mms_ids::COUNTRY, country_);
    DDX_Control(pDX, mms_ids::OPERATOR, operator_);
    DDX_Control(pDX, mms_ids::SMTP_TYPE, type_);
    for (const MmsListRow& row : MMS_LISTS)
        DDX_Control(pDX, row.id, list(row.list));
    for (const MmsTextRow& row : MMS_TEXTS) {
        if (!row.exchanged) continue;
        DDX_Text(pDX, row.id, held_.*row.held);
        DDV_MaxChars(pDX, held_.*row.held, maxChars(row));
    }
}

bool CMmsSetupDlg::OnInitDialog() {
    // Every exchanged edit empty and limited; the password box, not exchanged, gets its limit here.
    CDialogEx::OnInitDialog();
    // The accounts as the file holds them now: one stored since the last opening is used.
    rereadMailProviderAccounts();
    item(mms_ids::SMTP_PASSWORD).setLimitText(maxChars(mmsTextRow(&MmsTexts::smtpPassword)));

    // The held texts as stored; the edits do not show them yet.
    const CameraSettings& s = image_;
    held_ = readMmsTexts(s);

    // The Type list, then the fixed lists, each with its stored selection (a value outside a list
    // selects nothing).
    type_.ResetContent();
    // The providers' names are theirs; the last row's "Other" is a word, in the user's language.
    for (int row = 0; row < MAIL_PROVIDER_COUNT; ++row)
        type_.AddString(std::u16string(translated(provider(row)->name)));
    type_.SetCurSel(s.get(fields::smtpType));
    for (const MmsListRow& row : MMS_LISTS) {
        CComboBox& l = list(row.list);
        l.ResetContent();
        l.AddStaticStrings(row.entries);
        l.SetCurSel(storedPosition(s, row));
    }

    // The "Other" row becomes this opening's stored SMTP settings, whatever Type is stored.
    other_ = otherProvider(s.get(fields::smtpEncrypt), held_.smtpServer, held_.smtpPort, held_.smtpEmail,
                           held_.smtpPassword);

    // The handlers' steps as if the stored selections had just been picked: the carrier lists and the
    // enabled groups, the recipient groups saving their (still empty) edits, the mail provider's texts.
    OnSelchangeMode();
    OnSelchangeSendVia();
    ApplyMailProvider(type_.GetCurSel());
    if (type_.GetCurSel() == OTHER_PROVIDER_INDEX) SetDlgItemText(mms_ids::SMTP_PASSWORD, held_.smtpPassword);

    // Every exchanged edit shows its held text.
    UpdateData(false);
    return true;
}

const MailProviderPreset* CMmsSetupDlg::provider(int row) const {
    return row == OTHER_PROVIDER_INDEX ? &other_ : mailProvider(row);
}

void CMmsSetupDlg::OnPaint(CDC& dc) {
    paintSolid(*this, dc, MMS_DIALOG_COLOUR);
}

BrushRef CMmsSetupDlg::OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) {
    if (!brush_) brush_ = std::make_unique<CBrush>(MMS_DIALOG_COLOUR);
    return mmsCtlColor(dc, category, CDialogEx::OnCtlColor(dc, c, category), *brush_);
}

void CMmsSetupDlg::enableGroup(MmsGroup group, bool on) {
    for (const MmsListRow& row : MMS_LISTS)
        if (row.group == group) EnableDlgItem(row.id, on);
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.group == group) EnableDlgItem(row.id, on);
}

void CMmsSetupDlg::showNetworkSteps(const GroupSteps& steps) {
    for (MmsGroup group : {MmsGroup::Mms, MmsGroup::Net})
        if (const auto& state = steps[groupIndex(group)]) enableGroup(group, *state == GroupState::Enabled);
}
