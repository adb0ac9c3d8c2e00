// SPDX-License-Identifier: Apache-2.0
#include "rules/interval_code.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr int SEC = INTERVAL_UNIT_SECONDS;
constexpr int MIN = INTERVAL_UNIT_MINUTES;

struct IntervalCase {
    std::uint32_t typed;
    int unit;
    std::uint32_t code;
    IntervalShown shownAfterwards;
};

// The worked values of the interval, plus the ends of the 32-bit range.
const IntervalCase cases[] = {
    {0, SEC, 0, {0, SEC}},
    {59, SEC, 59, {59, SEC}},
    {60, SEC, 61, {1, MIN}},
    {61, SEC, 61, {1, MIN}},
    {119, SEC, 61, {1, MIN}}, // seconds are cut, not rounded
    {120, SEC, 62, {2, MIN}},
    {3600, SEC, 120, {60, MIN}},
    {3660, SEC, 121, {61, MIN}}, // typed in seconds, minutes have no upper bound
    {0, MIN, 60, {60, SEC}},
    {1, MIN, 61, {1, MIN}},
    {60, MIN, 120, {60, MIN}},
    {61, MIN, 120, {60, MIN}},
    {0xFFFFFFFF, SEC, 0xFFFFFFFFu / 60 + 60, {0xFFFFFFFFu / 60, MIN}},
    {0xFFFFFFFF, MIN, 120, {60, MIN}},
    {90, -1, 61, {1, MIN}}, // a unit list without a selection counts as seconds
};

TEST(IntervalCode, EncodesTypedNumberAndUnitAndDecodesWhatIsShownAfterwards) {
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typed << " unit " << c.unit);
        EXPECT_EQ(encodeInterval(c.typed, c.unit), c.code);
        EXPECT_EQ(decodeInterval(c.code), c.shownAfterwards);
    }
}

TEST(IntervalCode, DecodesEveryStoredCodeWithoutWrapping) {
    EXPECT_EQ(decodeInterval(60), (IntervalShown{60, SEC}));
    EXPECT_EQ(decodeInterval(61), (IntervalShown{1, MIN}));
    EXPECT_EQ(decodeInterval(0xFFFFFFFF), (IntervalShown{0xFFFFFFFFu - 60, MIN}));
    // Shown and stored again: a code above 120 settles on 60 minutes only when typed as minutes.
    IntervalShown big = decodeInterval(0xFFFFFFFF);
    EXPECT_EQ(encodeInterval(big.number, big.unit), 120u);
}

} // namespace
