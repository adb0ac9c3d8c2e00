// SPDX-License-Identifier: Apache-2.0
// The "4G Setup" dialog: APN mode, carrier presets by country and operator, MMS server, 4G data APN,
// the sending channel, the SMTP sender with its mail-provider presets, recipients and picture status.
//
// Every text exists twice: held by the dialog (MmsTexts) and shown by its edit, bound by the rows of
// MMS_TEXTS (network/mms_texts.h). Only the data exchange and the steps below bring them together, and
// several visible behaviours follow from when they do (a group switched off saves what its edits show,
// then empties them; a Type switch shows the row read at opening, not what was typed). Which groups are
// enabled comes from the steps of mms_enabling.h. OK stores everything into cameraSettings()
// (commitMmsSetup); Cancel stores nothing.
#pragma once

#include "cellular/mms_commit_rules.h"
#include "cellular/mms_enabling.h"
#include "platform/ddx.h"
#include "platform/dialog.h"

#include <memory>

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
    void OnFindApnClicked();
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
    void setRecipientGroup(MmsGroup group, bool on);
    void enableGroup(MmsGroup group, bool on);
    // Enables or disables the network groups a step switches.
    void showNetworkSteps(const GroupSteps& steps);

    MmsTexts held_;
    CComboBox mode_;
    CComboBox country_;
    CComboBox operator_;
    CComboBox type_;
    CComboBox encrypt_;
    CComboBox sendVia_;
    CComboBox mmsStatus_;
    CComboBox netStatus_;
    // The background of static controls: made on the first colour request, freed with the dialog.
    std::unique_ptr<CBrush> brush_;
};
