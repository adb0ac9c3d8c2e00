// SPDX-License-Identifier: Apache-2.0
// The timer dialog: the camera's three daily work timers, each switched on by its "ON" box, with start
// and stop times in hours and minutes (rules in rules/timer_rules.h).
#pragma once

#include "appearance/appearance.h"
#include "rules/timer_rules.h"
#include "settings/camera_settings.h"

#include <array>
#include <cstddef>

inline constexpr std::size_t TIMER_COUNT = fields::timerOff.count;

// The controls of one timer.
struct TimerControlIds {
    int onBox;
    int startHours;
    int startMinutes;
    int stopHours;
    int stopMinutes;
};

// Controls of template 130 that the dialog addresses, by timer.
namespace timer_ids {
inline constexpr std::array<TimerControlIds, TIMER_COUNT> TIMERS{{
    {1131, 1058, 1059, 1061, 1060},
    {1132, 1063, 1064, 1066, 1067},
    {1133, 1069, 1070, 1072, 1073},
}};
} // namespace timer_ids

enum class TimerPart { StartHours, StartMinutes, StopHours, StopMinutes };

struct TimerField {
    std::size_t timer;
    TimerPart part;
};

// The order of the exchange, which decides the field reported first when several are bad: timer 1
// whole, then timers 2 and 3 interleaved part by part.
inline constexpr std::array<TimerField, 4 * TIMER_COUNT> TIMER_EXCHANGE_ORDER{{
    {0, TimerPart::StartHours},
    {0, TimerPart::StartMinutes},
    {0, TimerPart::StopHours},
    {0, TimerPart::StopMinutes},
    {1, TimerPart::StartHours},
    {2, TimerPart::StartHours},
    {1, TimerPart::StartMinutes},
    {2, TimerPart::StartMinutes},
    {1, TimerPart::StopHours},
    {2, TimerPart::StopHours},
    {1, TimerPart::StopMinutes},
    {2, TimerPart::StopMinutes},
}};

int timerFieldId(TimerField f);

class CTimerSettingDlg : public CFeatureDialog {
  public:
    explicit CTimerSettingDlg(CameraSettings& image, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOkClicked();

  private:
    std::uint8_t& value(TimerField f);
    bool isTicked(std::size_t timer) const;

    CameraSettings& image_;
    std::array<TimerTimes, TIMER_COUNT> times_{};
};
