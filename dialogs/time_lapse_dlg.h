// SPDX-License-Identifier: Apache-2.0
// The time-lapse dialog: the camera's time-lapse period in hours, minutes and seconds (rules in
// rules/timer_rules.h).
#pragma once

#include "appearance/appearance.h"
#include "rules/timer_rules.h"
#include "settings/camera_settings.h"

// Controls of template 133 that the dialog addresses.
namespace time_lapse_ids {
inline constexpr int HOURS = 1073;
inline constexpr int MINUTES = 1074;
inline constexpr int SECONDS = 1075;
} // namespace time_lapse_ids

class CTimeLapseDlg : public CFeatureDialog {
  public:
    explicit CTimeLapseDlg(CameraSettings& image, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

  private:
    CameraSettings& image_;
    TimeLapse period_{};
};
