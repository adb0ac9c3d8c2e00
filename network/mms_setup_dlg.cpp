// Construction, data exchange, initialisation and look of the 4G setup dialog.
#include "network/mms_setup_dlg.h"

#include "app/appearance.h"
#include "network/mail_providers.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

namespace {

template <class F> constexpr int maxChars(const F& field) {
    return static_cast<int>(field.width);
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
    using namespace fields;
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MMS_APN, held_.mmsApn);
    DDV_MaxChars(pDX, held_.mmsApn, maxChars(mmsApn));
    DDX_Text(pDX, IDC_MMS_ACCOUNT, held_.mmsAccount);
    DDV_MaxChars(pDX, held_.mmsAccount, maxChars(mmsAccount));
    DDX_Text(pDX, IDC_MMS_PASSWORD, held_.mmsPassword);
    DDV_MaxChars(pDX, held_.mmsPassword, maxChars(mmsPassword));
    DDX_Text(pDX, IDC_NET_APN, held_.netApn);
    DDV_MaxChars(pDX, held_.netApn, maxChars(netApn));
    DDX_Text(pDX, IDC_NET_ACCOUNT, held_.netAccount);
    DDV_MaxChars(pDX, held_.netAccount, maxChars(netAccount));
    DDX_Text(pDX, IDC_NET_PASSWORD, held_.netPassword);
    DDV_MaxChars(pDX, held_.netPassword, maxChars(netPassword));
    DDX_Text(pDX, IDC_MMS_URL, held_.mmsUrl);
    DDV_MaxChars(pDX, held_.mmsUrl, maxChars(mmsUrl));
    DDX_Text(pDX, IDC_MMS_PROXY_IP, held_.mmsProxyIp);
    DDV_MaxChars(pDX, held_.mmsProxyIp, maxChars(mmsProxyIp));
    DDX_Text(pDX, IDC_PHONE1, held_.phone1);
    DDV_MaxChars(pDX, held_.phone1, maxChars(phone));
    DDX_Text(pDX, IDC_MAILBOX1, held_.mailbox1);
    DDV_MaxChars(pDX, held_.mailbox1, maxChars(mailbox));
    DDX_Text(pDX, IDC_MMS_PROXY_PORT, held_.mmsProxyPort);
    DDV_MaxChars(pDX, held_.mmsProxyPort, maxChars(mmsProxyPort));
    DDX_Control(pDX, IDC_MODE, m_mode);
    DDX_Control(pDX, IDC_COUNTRY, m_country);
    DDX_Control(pDX, IDC_OPERATOR, m_operator);
    DDX_Control(pDX, IDC_SMTP_TYPE, m_type);
    DDX_Control(pDX, IDC_SMTP_ENCRYPT, m_encrypt);
    DDX_Text(pDX, IDC_PHONE2, held_.phone2);
    DDV_MaxChars(pDX, held_.phone2, maxChars(phone));
    DDX_Text(pDX, IDC_PHONE3, held_.phone3);
    DDV_MaxChars(pDX, held_.phone3, maxChars(phone));
    DDX_Text(pDX, IDC_MAILBOX2, held_.mailbox2);
    DDV_MaxChars(pDX, held_.mailbox2, maxChars(mailbox));
    DDX_Text(pDX, IDC_MAILBOX3, held_.mailbox3);
    DDV_MaxChars(pDX, held_.mailbox3, maxChars(mailbox));
    // The SMTP password (1102) is not exchanged: it is set and read explicitly.
    DDX_Text(pDX, IDC_SMTP_PORT, held_.smtpPort);
    DDV_MaxChars(pDX, held_.smtpPort, maxChars(smtpPort));
    DDX_Text(pDX, IDC_SMTP_SERVER, held_.smtpServer);
    DDV_MaxChars(pDX, held_.smtpServer, maxChars(smtpServer));
    DDX_Text(pDX, IDC_SMTP_EMAIL, held_.smtpEmail);
    DDV_MaxChars(pDX, held_.smtpEmail, maxChars(smtpEmail));
    DDX_Control(pDX, IDC_SEND_VIA, m_sendVia);
    DDX_Control(pDX, IDC_MMS_STATUS, m_mmsStatus);
    DDX_Control(pDX, IDC_NET_STATUS, m_netStatus);
}

bool CMmsSetupDlg::OnInitDialog() {
    // 1. Every exchanged edit empty and limited; the password box gets its limit here.
    CDialogEx::OnInitDialog();
    item(IDC_SMTP_PASSWORD).setLimitText(maxChars(fields::smtpPassword));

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

void CMmsSetupDlg::enableAll(std::span<const int> ids, bool on) {
    for (int id : ids)
        EnableDlgItem(id, on);
}
