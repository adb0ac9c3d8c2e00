// SPDX-License-Identifier: Apache-2.0
#include "rules/timer_rules.h"

namespace {
constexpr std::uint8_t MAX_HOURS = 23;
constexpr std::uint8_t MAX_MINUTES = 59;
constexpr std::uint8_t MAX_SECONDS = 59;

bool legal(TimeOfDay t) {
    return t.hours <= MAX_HOURS && t.minutes <= MAX_MINUTES;
}

std::uint8_t byteAt(std::uint32_t value, int shift) {
    return static_cast<std::uint8_t>(value >> shift);
}
} // namespace

std::u16string_view timeCheckMessage(TimeCheck check) {
    switch (check) {
    case TimeCheck::Ok:
        return {};
    case TimeCheck::IllegalTime:
        return ILLEGAL_TIME_MESSAGE;
    case TimeCheck::InvalidTimer:
        return INVALID_TIMER_MESSAGE;
    case TimeCheck::InvalidTimeLapse:
        return INVALID_TIME_LAPSE_MESSAGE;
    }
    return {};
}

TimeOfDay unpackTimeOfDay(std::uint32_t stored) {
    return {byteAt(stored, 8), byteAt(stored, 0)};
}

std::uint32_t packTimeOfDay(TimeOfDay t) {
    return static_cast<std::uint32_t>(t.hours) << 8 | t.minutes;
}

TimeCheck checkTimer(const TimerTimes& times) {
    if (!legal(times.start) || !legal(times.stop)) return TimeCheck::IllegalTime;
    // Only equality is refused: a start after the stop is a timer running across midnight.
    if (packTimeOfDay(times.start) == packTimeOfDay(times.stop)) return TimeCheck::InvalidTimer;
    return TimeCheck::Ok;
}

TimeLapse unpackTimeLapse(std::uint32_t stored) {
    return {byteAt(stored, 16), byteAt(stored, 8), byteAt(stored, 0)};
}

std::uint32_t packTimeLapse(TimeLapse period) {
    return static_cast<std::uint32_t>(period.hours) << 16 | static_cast<std::uint32_t>(period.minutes) << 8 |
           period.seconds;
}

TimeCheck checkTimeLapse(TimeLapse period) {
    if (period.hours > MAX_HOURS || period.minutes > MAX_MINUTES || period.seconds > MAX_SECONDS)
        return TimeCheck::IllegalTime;
    if (packTimeLapse(period) == 0) return TimeCheck::InvalidTimeLapse;
    return TimeCheck::Ok;
}
