// SPDX-License-Identifier: Apache-2.0
// The "4G Setup" dialog: APN mode, carrier presets by country and operator, MMS server, 4G data APN,
// the sending channel, the SMTP sender with its mail-provider presets, recipients and picture status.
//
// Every text exists twice: held by the dialog (MmsTexts) and shown by its edit, bound by the rows of
// MMS_TEXTS (rules/mms_texts.h). Only the data exchange and the steps below bring them together, and
// several visible behaviours follow from when they do (a group switched off saves what its edits show,
// then empties them; a Type switch shows the row read at opening, not what was typed). Which groups are
// enabled comes from the steps of mms_enabling.h; the fixed lists are the rows of MMS_LISTS
// (rules/mms_lists.h). The dialog edits the image it is given: it reads it at opening, and OK stores
// everything into it (commitMmsSetup); Cancel stores nothing. Its "Other" mail provider is its own row,
// made from that image's SMTP settings at opening.
#pragma once

#include "platform/ddx.h"
#include "platform/dialog.h"
#include "presets/mail_providers.h"
#include "rules/mms_commit_rules.h"
#include "rules/mms_enabling.h"
#include "settings/camera_settings.h"

#include <array>
#include <memory>

class CMmsSetupDlg : public CDialogEx {
  public:
    explicit CMmsSetupDlg(CameraSettings& image, CDialogEx* parent = nullptr);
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
    void OnFindApnClicked();
    void OnAccountClicked();
    void OnOkClicked();

    void FillCarrierLists();
    void FillManualLists();
    void FillOperatorList(int country, int op);
    void ApplyOperatorPreset(int country, int op);
    void ApplyMailProvider(int row);
    void SetPhoneGroup(bool on);
    void SetMailboxGroup(bool on);
    void SetSmtpGroup(bool on);

  private:
    void warnIfSendingCannotWork(const MmsChoices& choices);
    void setRecipientGroup(MmsGroup group, bool on);
    void enableGroup(MmsGroup group, bool on);
    // Enables or disables the network groups a step switches.
    void showNetworkSteps(const GroupSteps& steps);

    CComboBox& list(MmsList which) { return lists_[listIndex(which)]; }
    // Whether OK may go on although the chosen built-in provider has no sender account (the user is
    // asked); true for every other row.
    bool senderAccountGoesOn();
    // The Type list's row: the built-in providers, and this dialog's own "Other"; nullptr outside them.
    const MailProviderPreset* provider(int row) const;

    CameraSettings& image_;
    MmsTexts held_;
    MailProviderPreset other_;
    std::array<CComboBox, MMS_LISTS.size()> lists_; // the fixed lists, by MmsList
    CComboBox country_;
    CComboBox operator_;
    CComboBox type_;
    // The background of static controls: made on the first colour request, freed with the dialog.
    std::unique_ptr<CBrush> brush_;
};
