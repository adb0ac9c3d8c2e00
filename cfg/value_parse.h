// SPDX-License-Identifier: Apache-2.0
// Reading the values a user types on the command line or puts in a JSON form. Strict: a value is all
// digits, or exactly the form asked for; surrounding blanks are ignored where the form has none.
//
//   trimmed(text)                    without leading and trailing blanks (system/text.h)
//   parseUint32(text)                decimal digits only, 0 to 4294967295
//   parseTimeOfDay("07:30")          hours and minutes, each 1 to 3 digits and at most 255 (what the
//                                    timer's number boxes hold); the range of a time is checked elsewhere
//   parseTimeLapse("01:30:15")       hours, minutes and seconds, likewise
//   parseInterval("90 sec")          a number and the unit position of "sec" or "min" (blank optional)
//   parseOnOff("on")                 on or off, in any case
//   matchEntry(text, entries)        the position of a list entry: the exact text, else the only entry
//                                    equal to it ignoring case and repeated blanks, else a position
//                                    written in digits; -1 when none
//   entryList(entries)               the entries quoted, for messages
#pragma once

#include "rules/timer_rules.h"
#include "system/text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

std::optional<std::uint32_t> parseUint32(std::string_view text);
std::optional<TimeOfDay> parseTimeOfDay(std::string_view text);
std::optional<TimeLapse> parseTimeLapse(std::string_view text);

struct IntervalTyped {
    std::uint32_t number;
    int unit;
};
std::optional<IntervalTyped> parseInterval(std::string_view text);
std::optional<bool> parseOnOff(std::string_view text);

int matchEntry(std::string_view text, std::span<const std::u16string_view> entries);
std::string entryList(std::span<const std::u16string_view> entries);
