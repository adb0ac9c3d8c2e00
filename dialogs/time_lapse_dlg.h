// SPDX-License-Identifier: Apache-2.0
// The time-lapse dialog: the camera's time-lapse period in hours, minutes and seconds (rules in
// dialogs/timer_rules.h).
#pragma once

#include "app/appearance.h"
#include "dialogs/timer_rules.h"

class CTimeLapseDlg : public CFeatureDialog {
  public:
    explicit CTimeLapseDlg(CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

  private:
    TimeLapse period_{};
};
