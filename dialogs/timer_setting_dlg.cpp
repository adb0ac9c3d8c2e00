// SPDX-License-Identifier: Apache-2.0
#include "dialogs/timer_setting_dlg.h"

#include "platform/ddx.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"

// Edits the timers' start and stop times and their on/off flags in the caller's CameraSettings.
// The times pass through times_: opening unpacks them, and the exchange moves them to or from the
// number boxes, timerFieldId giving the control and value the byte for the same TimerField. The
// tick boxes stay outside the exchange: they are set after it on opening and read directly through
// isTicked on OK.
int timerFieldId(TimerField f) {
    const TimerControlIds& ids = timer_ids::TIMERS[f.timer];
    switch (f.part) {
    case TimerPart::StartHours:
        return ids.startHours;
    case TimerPart::StartMinutes:
        return ids.startMinutes;
    case TimerPart::StopHours:
        return ids.stopHours;
    case TimerPart::StopMinutes:
        return ids.stopMinutes;
    }
    return 0;
}

CTimerSettingDlg::CTimerSettingDlg(CameraSettings& image, CDialogEx* parent)
    : CFeatureDialog(dialogTemplate(IDD_TIMER), parent), image_(image) {
    onCommand(IDOK, Notify::Clicked, &CTimerSettingDlg::OnOkClicked);
}

// Returns a reference into times_, so one exchange loop serves both directions: the byte is shown
// when filling the boxes and overwritten when reading them.
std::uint8_t& CTimerSettingDlg::value(TimerField f) {
    TimerTimes& t = times_[f.timer];
    switch (f.part) {
    case TimerPart::StartHours:
        return t.start.hours;
    case TimerPart::StartMinutes:
        return t.start.minutes;
    case TimerPart::StopHours:
        return t.stop.hours;
    case TimerPart::StopMinutes:
        break;
    }
    return t.stop.minutes;
}

bool CTimerSettingDlg::isTicked(std::size_t timer) const {
    return IsDlgButtonChecked(timer_ids::TIMERS[timer].onBox) == BST_CHECKED;
}

bool CTimerSettingDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    const CameraSettings& s = image_;
    for (std::size_t t = 0; t < TIMER_COUNT; ++t) {
        times_[t].start = unpackTimeOfDay(s.get(fields::timerStart, t));
        times_[t].stop = unpackTimeOfDay(s.get(fields::timerStop, t));
    }
    UpdateData(false);
    for (std::size_t t = 0; t < TIMER_COUNT; ++t)
        CheckDlgButton(timer_ids::TIMERS[t].onBox,
                       timerIsOn(s.get(fields::timerOff, t)) ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

void CTimerSettingDlg::DoDataExchange(CDataExchange* pDX) {
    for (const TimerField& f : TIMER_EXCHANGE_ORDER)
        DDX_Text(pDX, timerFieldId(f), value(f));
}

void CTimerSettingDlg::OnOkClicked() {
    // This reads the boxes of all timers, so an entry that fails the exchange blocks OK even when
    // its timer is unticked.
    if (!UpdateData(true)) return;
    CameraSettings& s = image_;
    // Each timer is stored as soon as it passes, so a later refusal leaves the earlier ones stored
    // (also if the user then cancels); the flags are written only when all three have passed.
    for (std::size_t t = 0; t < TIMER_COUNT; ++t) {
        // An unticked timer is neither checked nor stored: its times in the image stay as they
        // were, whatever was typed, and an equal start and stop does not matter while it is off.
        if (!isTicked(t)) continue;
        const TimeCheck check = checkTimer(times_[t]);
        if (check != TimeCheck::Ok) {
            showMessage(std::u16string(timeCheckMessage(check)), MbIcon::Warning);
            return;
        }
        s.set(fields::timerStart, t, packTimeOfDay(times_[t].start));
        s.set(fields::timerStop, t, packTimeOfDay(times_[t].stop));
    }
    for (std::size_t t = 0; t < TIMER_COUNT; ++t)
        s.set(fields::timerOff, t, timerOffFlag(isTicked(t)));
    EndDialog(IDOK);
}
