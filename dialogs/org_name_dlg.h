// SPDX-License-Identifier: Apache-2.0
// The organisation-name dialog: the name the camera stamps on its pictures, at most 8 characters
// (rules in dialogs/org_name_rules.h).
#pragma once

#include "app/appearance.h"

#include <string>

class COrgNameDlg : public CFeatureDialog {
  public:
    explicit COrgNameDlg(CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

  private:
    std::u16string name_;
};
