// SPDX-License-Identifier: Apache-2.0
// The organisation-name dialog: the name the camera stamps on its pictures, at most 8 characters
// (rules in rules/org_name_rules.h).
#pragma once

#include "appearance/appearance.h"
#include "settings/camera_settings.h"

#include <string>

// Controls of template 134 that the dialog addresses.
namespace org_name_ids {
inline constexpr int NAME = 1079;
} // namespace org_name_ids

class COrgNameDlg : public CFeatureDialog {
  public:
    explicit COrgNameDlg(CameraSettings& image, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

  private:
    CameraSettings& image_;
    std::u16string name_;
};
