// SPDX-License-Identifier: Apache-2.0
// Changing settings by their meaning, with the checks and the normalisation of the windows that edit
// them. Each change does what the window does for that control when it is confirmed, and no more:
//
//   main window   lists by entry text or position (shotNumber also writes shotNumberMirror); videoLength
//                 a number; intervalCode "90 sec" or "5 min", encoded as the window encodes it; the four
//                 switches "on" or "off" (off clears the password, serial number or time-lapse period)
//   feature       passwordDigits and serialDigits as the dialog's text ("1234"), timeLapse "01:30:15",
//   dialogs       orgName; each with its dialog's checks, and each turns its switch on, as confirming the
//                 dialog does; timers by timerN ("07:30-18:00 on", "on", "off") or by timerOff[i],
//                 timerStart[i], timerStop[i]
//   4G setup      the lists by entry; operator (or operatorIndex) "Germany / Vodafone", "12/3" or
//                 "Other" (Manual), or an operator of the provider database (Manual mode with its
//                 texts, one plan of several chosen by setProviderPlan), countryIndex a country (its
//                 first operator); apnMode Auto applies
//                 the stored operator's preset, Manual (from another mode) empties the nine network
//                 texts; sendVia SMTP empties the phones, MMS the mailboxes; smtpType a mail provider,
//                 whose row is applied; texts only where the 4G setup lets them be typed, limited to the
//                 field's width and cleaned up as its OK does
// A switch or timer that ends up on is checked once all changes are made (finish), as its dialog
// checks it on OK, so that the order of the changes within one command does not matter there.
#pragma once

#include "cfg/field_elements.h"
#include "cfg/refusal.h"
#include "rules/main_window_rules.h"
#include "settings/camera_settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MmsListRow;
struct OperatorPreset;

// The timers by their on/off state and times together ("timer1=07:30-18:00 on").
inline constexpr std::string_view TIMER_NAMES[] = {"timer1", "timer2", "timer3"};

class Editor {
  public:
    explicit Editor(CameraSettings& image) : s_(image) {}

    std::optional<Refusal> assign(std::string_view name, std::string_view value);
    std::optional<Refusal> finish();

    // Whether assign knows the name (a field element, operator or timerN); a name it does not know is a
    // usage error rather than a refused value.
    static bool takes(std::string_view name);

    // Which of an operator's plans the provider database's values come from (empty: its only one).
    void setProviderPlan(std::string plan) { plan_ = std::move(plan); }
    // What the user is told besides a refusal (where values came from), one line each.
    const std::vector<std::string>& notes() const { return notes_; }

  private:
    struct Origin { // the change that asked for a later check
        std::string name;
        std::string value;
    };
    struct TimerTouch {
        Origin origin;
        bool timesGiven = false;
        bool switchGiven = false; // "on" or "off" said, here or in an earlier assignment of the timer
    };

    std::optional<Refusal> assignField(const FieldElement& e, std::string_view name, std::string_view value);
    std::optional<Refusal> assignTimer(std::size_t timer, std::string_view name, std::string_view value);
    std::optional<Refusal> assignSwitch(int which, bool on, std::string_view name, std::string_view value);
    std::optional<Refusal> assignDigits(const FieldElement& e, std::string_view name, std::string_view value);
    std::optional<Refusal> assignTimeLapse(std::string_view name, std::string_view value);
    std::optional<Refusal> assignOrgName(std::string_view name, std::string_view value);
    std::optional<Refusal> checkSwitchOn(int which, const Origin& origin);
    std::optional<Refusal> checkTimer(std::size_t timer, const TimerTouch& touch);

    // The 4G setup (network_edit.cpp).
    std::optional<Refusal> assignNetworkList(const MmsListRow& row, int position, std::string_view name,
                                             std::string_view value);
    std::optional<Refusal> assignMode(int position, std::string_view name, std::string_view value);
    std::optional<Refusal> assignNetworkText(const FieldElement& e, std::string_view name,
                                             std::string_view value);
    std::optional<Refusal> assignMailProvider(std::string_view name, std::string_view value);
    std::optional<Refusal> assignCountry(std::string_view name, std::string_view value);
    std::optional<Refusal> assignOperator(std::string_view name, std::string_view value);
    // mode: the Mode entry to store, one filled from the preset; none: the stored mode if it is one, else
    // Auto.
    void chooseOperator(int country, int op, std::optional<int> mode = std::nullopt);
    // A preset operator, else one of the provider database (database_operator.cpp).
    std::optional<Refusal> assignAnyOperator(std::string_view name, std::string_view value);
    void applyOperatorTexts(const OperatorPreset& preset);
    void typeNetworkTexts(int mode);
    void goManual();

    CameraSettings& s_;
    std::array<std::optional<Origin>, SWITCH_PAIRS.size()> switchesOn_; // by Switch
    std::array<std::optional<TimerTouch>, fields::timerOff.count> timers_;
    std::string plan_;
    std::vector<std::string> notes_;
};
