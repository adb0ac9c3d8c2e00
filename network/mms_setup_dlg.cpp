// Construction, data exchange, initialisation and look of the 4G setup dialog.
#include "network/mms_setup_dlg.h"

#include "app/appearance.h"
#include "network/mail_providers.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

#include <utility>

namespace {

constexpr int maxChars(const MmsTextRow& row) {
    return static_cast<int>(row.width());
}

void fillList(CComboBox& list, std::span<const std::u16string_view> entries) {
    list.ResetContent();
    for (std::u16string_view e : entries)
        list.AddString(std::u16string(e));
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
}

CMmsSetupDlg::~CMmsSetupDlg() = default;

void CMmsSetupDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    // The lists only attach their handles: binding them does not depend on where in the exchange it is.
    const std::pair<int, CComboBox*> lists[] = {{IDC_MODE, &m_mode},
                                                {IDC_COUNTRY, &m_country},
                                                {IDC_OPERATOR, &m_operator},
                                                {IDC_SMTP_TYPE, &m_type},
                                                {IDC_SMTP_ENCRYPT, &m_encrypt},
                                                {IDC_SEND_VIA, &m_sendVia},
                                                {IDC_MMS_STATUS, &m_mmsStatus},
                                                {IDC_NET_STATUS, &m_netStatus}};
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
    m_type.ResetContent();
    for (int row = 0; row < MAIL_PROVIDER_COUNT; ++row)
        m_type.AddString(mailProvider(row)->name);
    m_type.SetCurSel(s.get(fields::smtpType));
    fillList(m_encrypt, ENCRYPT_ENTRIES);
    m_encrypt.SetCurSel(s.get(fields::smtpEncrypt));
    fillList(m_mode, MODE_ENTRIES);
    m_mode.SetCurSel(s.get(fields::apnMode));
    fillList(m_sendVia, SEND_VIA_ENTRIES);
    m_sendVia.SetCurSel(s.get(fields::sendVia));
    fillList(m_mmsStatus, MMS_STATUS_ENTRIES);
    m_mmsStatus.SetCurSel(listPosition(s.get(fields::mmsStatus)));
    fillList(m_netStatus, NET_STATUS_ENTRIES);
    m_netStatus.SetCurSel(listPosition(s.get(fields::netStatus)));

    // 9. The "Other" row becomes this opening's stored SMTP settings, whatever Type is stored.
    updateOtherProvider(s.get(fields::smtpEncrypt), held_.smtpServer, held_.smtpPort, held_.smtpEmail,
                        held_.smtpPassword);

    // 10. to 13.
    OnSelchangeMode();
    OnSelchangeSendVia();
    ApplyMailProvider(m_type.GetCurSel());
    if (m_type.GetCurSel() == OTHER_PROVIDER_INDEX) SetDlgItemText(IDC_SMTP_PASSWORD, held_.smtpPassword);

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
