// The "4G Setup" dialog: APN mode, carrier presets by country and operator, MMS server, 4G data APN,
// the sending channel, the SMTP sender with its mail-provider presets, recipients and picture status.
//
// Every text exists twice: held by the dialog (MmsTexts) and shown by its edit. Only the data exchange
// and the steps below bring them together, and several visible behaviours follow from when they do
// (a group switched off saves what its edits show, then empties them; a Type switch shows the row read
// at opening, not what was typed). OK stores everything into cameraSettings(); Cancel stores nothing.
#pragma once

#include "network/mms_commit_rules.h"
#include "platform/ddx.h"
#include "platform/dialog.h"

#include <array>
#include <memory>
#include <span>
#include <string>

// Controls of template 135 that the dialog addresses.
inline constexpr int IDC_MMS_APN = 1081;
inline constexpr int IDC_MMS_ACCOUNT = 1083;
inline constexpr int IDC_MMS_PASSWORD = 1064;
inline constexpr int IDC_NET_APN = 1105;
inline constexpr int IDC_NET_ACCOUNT = 1107;
inline constexpr int IDC_NET_PASSWORD = 1067;
inline constexpr int IDC_MMS_URL = 1085;
inline constexpr int IDC_MMS_PROXY_IP = 1087;
inline constexpr int IDC_MMS_PROXY_PORT = 1119;
inline constexpr int IDC_PHONE1 = 1089;
inline constexpr int IDC_PHONE2 = 1093;
inline constexpr int IDC_PHONE3 = 1095;
inline constexpr int IDC_MAILBOX1 = 1091;
inline constexpr int IDC_MAILBOX2 = 1097;
inline constexpr int IDC_MAILBOX3 = 1099;
inline constexpr int IDC_SMTP_PASSWORD = 1102;
inline constexpr int IDC_SMTP_PORT = 1139;
inline constexpr int IDC_SMTP_SERVER = 1137;
inline constexpr int IDC_SMTP_EMAIL = 1143;
inline constexpr int IDC_MODE = 1122;
inline constexpr int IDC_COUNTRY = 1124;
inline constexpr int IDC_OPERATOR = 1126;
inline constexpr int IDC_SMTP_TYPE = 1142;
inline constexpr int IDC_SMTP_ENCRYPT = 1145;
inline constexpr int IDC_SEND_VIA = 1147;
inline constexpr int IDC_MMS_STATUS = 1023;
inline constexpr int IDC_NET_STATUS = 1024;

// Control groups, in the order the dialog enables them.
inline constexpr std::array<int, 6> MMS_GROUP = {IDC_MMS_APN, IDC_MMS_ACCOUNT,  IDC_MMS_PASSWORD,
                                                 IDC_MMS_URL, IDC_MMS_PROXY_IP, IDC_MMS_PROXY_PORT};
inline constexpr std::array<int, 3> NET_GROUP = {IDC_NET_APN, IDC_NET_ACCOUNT, IDC_NET_PASSWORD};
// The nine network edits in the order their texts are set (a preset's columns 1 to 9).
inline constexpr std::array<int, 9> NETWORK_EDITS = {IDC_MMS_APN, IDC_MMS_ACCOUNT,  IDC_MMS_PASSWORD,
                                                     IDC_NET_APN, IDC_NET_ACCOUNT,  IDC_NET_PASSWORD,
                                                     IDC_MMS_URL, IDC_MMS_PROXY_IP, IDC_MMS_PROXY_PORT};
inline constexpr std::array<int, 3> PHONE_GROUP = {IDC_PHONE1, IDC_PHONE2, IDC_PHONE3};
inline constexpr std::array<int, 3> MAILBOX_GROUP = {IDC_MAILBOX1, IDC_MAILBOX2, IDC_MAILBOX3};
inline constexpr std::array<int, 5> SMTP_GROUP = {IDC_SMTP_ENCRYPT, IDC_SMTP_EMAIL, IDC_SMTP_PORT,
                                                  IDC_SMTP_SERVER, IDC_SMTP_PASSWORD};

class CMmsSetupDlg : public CDialogEx {
  public:
    explicit CMmsSetupDlg(CDialogEx* parent = nullptr);
    ~CMmsSetupDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint(CDC& dc) override;
    BrushRef OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) override;

    // Handlers of the message map.
    void OnSelchangeMode();
    void OnSelchangeCountry();
    void OnSelchangeOperator();
    void OnSelchangeType();
    void OnSelchangeSendVia();
    void OnOkClicked();

    void FillCarrierLists();
    void FillManualLists();
    void FillOperatorList(int country, int op);
    void ApplyOperatorPreset(int country, int op);
    void ApplyMailProvider(int row);
    void SetPhoneGroup(bool on);
    void SetMailboxGroup(bool on);
    void SetSmtpGroup(bool on);

    // What the dialog holds besides its controls.
    const MmsTexts& heldTexts() const { return held_; }
    const CBrush* backgroundBrush() const { return brush_.get(); }

  private:
    void setRecipientGroup(const std::array<int, 3>& ids, const std::array<std::u16string*, 3>& held,
                           bool on);
    void enableAll(std::span<const int> ids, bool on);

    MmsTexts held_;
    CComboBox m_mode;
    CComboBox m_country;
    CComboBox m_operator;
    CComboBox m_type;
    CComboBox m_encrypt;
    CComboBox m_sendVia;
    CComboBox m_mmsStatus;
    CComboBox m_netStatus;
    // The background of static controls: made on the first colour request, freed with the dialog.
    std::unique_ptr<CBrush> brush_;
};
