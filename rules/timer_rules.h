// SPDX-License-Identifier: Apache-2.0
// The rules of the work timers and of the time-lapse period, apart from any window: how a time is
// packed into its stored value, and which times the camera accepts.
//
//   unpackTimeOfDay(stored) / packTimeOfDay(t)    hours in bits 8-15, minutes in bits 0-7; bits 16-31
//                                                 are ignored on reading and zero on writing
//   checkTimer(times)                             Ok, IllegalTime (an hour above 23 or a minute above
//                                                 59) or InvalidTimer (start equal to stop)
//   timerIsOn(flag) / timerOffFlag(on)            the on/off flag: 0 is on, anything else off;
//                                                 written as 0 or 1
//   unpackTimeLapse(stored) / packTimeLapse(p)    hours in bits 16-23, minutes 8-15, seconds 0-7;
//                                                 bits 24-31 ignored on reading and zero on writing
//   checkTimeLapse(p)                             Ok, IllegalTime or InvalidTimeLapse (a zero period)
//   timeCheckMessage(check)                       the text shown for a refusal
#pragma once

#include "language/translation.h"

#include <cstdint>
#include <string_view>

inline constexpr std::u16string_view ILLEGAL_TIME_MESSAGE = N_(u"Illegal time!");
inline constexpr std::u16string_view INVALID_TIMER_MESSAGE = N_(u"Invalid timer!");
inline constexpr std::u16string_view INVALID_TIME_LAPSE_MESSAGE = N_(u"Invalid time-lapse!");

enum class TimeCheck { Ok, IllegalTime, InvalidTimer, InvalidTimeLapse };

// The refusal's text; empty for Ok.
std::u16string_view timeCheckMessage(TimeCheck check);

struct TimeOfDay {
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;
    bool operator==(const TimeOfDay&) const = default;
};

struct TimerTimes {
    TimeOfDay start;
    TimeOfDay stop;
    bool operator==(const TimerTimes&) const = default;
};

TimeOfDay unpackTimeOfDay(std::uint32_t stored);
std::uint32_t packTimeOfDay(TimeOfDay t);
TimeCheck checkTimer(const TimerTimes& times);

inline constexpr std::uint32_t TIMER_ON = 0;
inline constexpr std::uint32_t TIMER_OFF = 1;
constexpr bool timerIsOn(std::uint32_t flag) {
    return flag == TIMER_ON;
}
constexpr std::uint32_t timerOffFlag(bool on) {
    return on ? TIMER_ON : TIMER_OFF;
}

struct TimeLapse {
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    bool operator==(const TimeLapse&) const = default;
};

TimeLapse unpackTimeLapse(std::uint32_t stored);
std::uint32_t packTimeLapse(TimeLapse period);
TimeCheck checkTimeLapse(TimeLapse period);
