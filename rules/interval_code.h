// SPDX-License-Identifier: Apache-2.0
// The capture interval as the camera stores it, and as the main window shows it (a number and a unit).
//
//   encodeInterval(number, unit)  the intervalCode for a typed number and the unit list's position
//   decodeInterval(code)          the number and unit position that show a stored code
// A code up to 60 is that many seconds; above 60 it is (code - 60) minutes. All arithmetic is unsigned
// 32-bit, like the field it feeds.
#pragma once

#include <cstdint>

inline constexpr int INTERVAL_UNIT_SECONDS = 0; // "sec"
inline constexpr int INTERVAL_UNIT_MINUTES = 1; // "min"

struct IntervalShown {
    std::uint32_t number;
    int unit; // INTERVAL_UNIT_SECONDS or INTERVAL_UNIT_MINUTES
    friend constexpr bool operator==(const IntervalShown&, const IntervalShown&) = default;
};

constexpr std::uint32_t encodeInterval(std::uint32_t number, int unit) {
    if (unit == INTERVAL_UNIT_MINUTES) return (number > 60 ? 60u : number) + 60u;
    // Any other position counts as seconds; a minute or more is kept as whole minutes, the seconds cut.
    if (number >= 60) return number / 60 + 60;
    return number;
}

constexpr IntervalShown decodeInterval(std::uint32_t code) {
    if (code > 60) return {code - 60, INTERVAL_UNIT_MINUTES};
    return {code, INTERVAL_UNIT_SECONDS};
}
