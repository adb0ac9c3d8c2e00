// SPDX-License-Identifier: Apache-2.0
// The dialogs' rules on their own, as another front end would use them.
#include "rules/digit_rules.h"
#include "rules/org_name_rules.h"
#include "rules/timer_rules.h"
#include "system/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the dialogs' rules as plain functions over tables of inputs and expected results, with no
// window or settings image involved. Stored 32-bit values are unpacked into fields, judged and
// packed back, while typed text becomes a verdict together with its digits or its name. The tests
// share no state, so their order does not matter. Round trips, such as formatting four digits and
// parsing the result, check that the two directions agree.
TEST(TimerRules, TimeOfDayKeepsBits0To15AndWritesTheRestZero) {
    // The hour is bits 8 to 15 and the minute bits 0 to 7, each a plain binary byte: 0x0730 gives
    // hour 7 and minute 0x30, which is 48 and not 30.
    EXPECT_EQ(unpackTimeOfDay(0xABCD0730u), (TimeOfDay{7, 48}));
    EXPECT_EQ(unpackTimeOfDay(0x0000FFC8u), (TimeOfDay{255, 200})); // shown as loaded, refused later
    EXPECT_EQ(packTimeOfDay({7, 30}), 7u * 256 + 30);
    // Between the two calls just an hour and a minute remain, so the upper half 0xFFFF has nowhere
    // to survive and comes back as zero.
    EXPECT_EQ(packTimeOfDay(unpackTimeOfDay(0xFFFF1234u)), 0x1234u);
}

// A start later than the stop is accepted as a span over midnight, so the two are compared for
// equality and not for order. Equal times are refused because they describe no span.
TEST(TimerRules, TimerChecks) {
    struct Case {
        TimerTimes times;
        TimeCheck expected;
    };
    const Case cases[] = {
        {{{23, 59}, {0, 0}}, TimeCheck::Ok},
        {{{22, 0}, {6, 0}}, TimeCheck::Ok}, // across midnight
        {{{0, 0}, {0, 1}}, TimeCheck::Ok},
        {{{24, 0}, {1, 0}}, TimeCheck::IllegalTime},
        {{{1, 60}, {2, 0}}, TimeCheck::IllegalTime},
        {{{1, 0}, {24, 0}}, TimeCheck::IllegalTime},
        {{{1, 0}, {2, 60}}, TimeCheck::IllegalTime},
        {{{24, 0}, {24, 0}}, TimeCheck::IllegalTime}, // legality first, equality second
        {{{0, 0}, {0, 0}}, TimeCheck::InvalidTimer},
        {{{7, 30}, {7, 30}}, TimeCheck::InvalidTimer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkTimer(c.times), c.expected)
            << int(c.times.start.hours) << ":" << int(c.times.start.minutes) << "-" << int(c.times.stop.hours)
            << ":" << int(c.times.stop.minutes);
    EXPECT_EQ(toUtf8(timeCheckMessage(TimeCheck::IllegalTime)), "Illegal time!");
    EXPECT_EQ(toUtf8(timeCheckMessage(TimeCheck::InvalidTimer)), "Invalid timer!");
    EXPECT_EQ(toUtf8(timeCheckMessage(TimeCheck::InvalidTimeLapse)), "Invalid time-lapse!");
}

// The stored word says "off", so zero means on. The whole 32-bit value counts: 0x100 has a zero
// low byte and still means off. Writing is narrower than reading and yields just 0 or 1.
TEST(TimerRules, OnOffFlagIsOnOnlyAtZero) {
    EXPECT_TRUE(timerIsOn(0));
    for (std::uint32_t flag : {1u, 2u, 0x100u, 0xFFFFFFFFu})
        EXPECT_FALSE(timerIsOn(flag)) << flag;
    EXPECT_EQ(timerOffFlag(true), 0u);
    EXPECT_EQ(timerOffFlag(false), 1u);
}

// Hours sit in bits 16 to 23, minutes in 8 to 15 and seconds in 0 to 7. 1:30:15 is therefore 65536
// + 7680 + 15 = 73231. Unpacking does no range check, which is why 255:128:200 comes through as it
// is.
TEST(TimerRules, TimeLapseKeepsBits0To23AndWritesTheRestZero) {
    EXPECT_EQ(unpackTimeLapse(1u * 65536 + 30 * 256 + 15), (TimeLapse{1, 30, 15}));
    EXPECT_EQ(unpackTimeLapse(0xFF010203u), (TimeLapse{1, 2, 3}));
    EXPECT_EQ(unpackTimeLapse(0x00FF80C8u), (TimeLapse{255, 128, 200}));
    EXPECT_EQ(packTimeLapse({1, 30, 15}), 1u * 65536 + 30 * 256 + 15);
    EXPECT_EQ(packTimeLapse(unpackTimeLapse(0xFF010203u)), 0x00010203u);
}

// Each field is held to its clock range first, up to 23:59:59, and then the period as a whole must
// not be zero. One nonzero field is enough, as the three rows after the maximum show.
TEST(TimerRules, TimeLapseChecks) {
    struct Case {
        TimeLapse period;
        TimeCheck expected;
    };
    const Case cases[] = {
        {{23, 59, 59}, TimeCheck::Ok},
        {{0, 0, 1}, TimeCheck::Ok},
        {{0, 1, 0}, TimeCheck::Ok},
        {{1, 0, 0}, TimeCheck::Ok},
        {{0, 0, 0}, TimeCheck::InvalidTimeLapse},
        {{24, 0, 0}, TimeCheck::IllegalTime},
        {{0, 60, 0}, TimeCheck::IllegalTime},
        {{0, 0, 60}, TimeCheck::IllegalTime},
        {{255, 255, 255}, TimeCheck::IllegalTime},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkTimeLapse(c.period), c.expected)
            << int(c.period.hours) << ":" << int(c.period.minutes) << ":" << int(c.period.seconds);
}

// The digits are weighted 1000, 100, 10 and 1, summed, and cut to a signed 16-bit number before
// being printed with at least four characters. Four times 99 gives 99 * 1111 = 109989; taking away
// 65536 twice leaves -21083. Four times 255 gives 283305, which wraps to 21161.
TEST(DigitRules, OpeningTextWrapsIn16BitsAndFormatsLikePrintf) {
    struct Case {
        FourDigits digits;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 1, 2}, "0012"},       {{0, 0, 0, 0}, "0000"},
        {{9, 9, 9, 9}, "9999"},       {{1, 2, 3, 4}, "1234"},
        {{3, 2, 7, 68}, "3338"}, // a digit above 9 still adds up
        {{65, 5, 3, 1}, "-005"}, // 65531 wraps to -5: four characters, with a sign
        {{32, 7, 6, 8}, "-32768"},    {{32, 7, 6, 7}, "32767"},
        {{65, 5, 3, 6}, "0000"}, // 65536 wraps to 0
        {{99, 99, 99, 99}, "-21083"}, {{255, 255, 255, 255}, "21161"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toUtf8(digitsOpeningText(c.digits)), c.text) << c.text;
}

// The reading skips leading white space, takes an optional sign and stops at the first character
// that is no digit, so "1 2" is 1. Text without a number counts as zero and is accepted. The null
// verdict goes by the text and not by the value: "0000" is null, yet "000" and " 000" are accepted
// zeros. In the same way "-0" is negative because digits follow the sign.
TEST(DigitRules, TextsAndTheirDigits) {
    struct Case {
        std::u16string text;
        DigitVerdict verdict;
        FourDigits digits;
    };
    const Case cases[] = {
        {u"12", DigitVerdict::Accepted, {0, 0, 1, 2}},
        {u"1234", DigitVerdict::Accepted, {1, 2, 3, 4}},
        {u"9999", DigitVerdict::Accepted, {9, 9, 9, 9}},
        {u"12ab", DigitVerdict::Accepted, {0, 0, 1, 2}},
        {u" 12", DigitVerdict::Accepted, {0, 0, 1, 2}},
        {u"\t12", DigitVerdict::Accepted, {0, 0, 1, 2}},
        {u"+12", DigitVerdict::Accepted, {0, 0, 1, 2}},
        {u"1 2", DigitVerdict::Accepted, {0, 0, 0, 1}},
        {u"000", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"000 ", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u" 000", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"0", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"ab", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"   ", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"-", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"-x", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"- 5", DigitVerdict::Accepted, {0, 0, 0, 0}}, // the sign is not right before the digits
        {u"+-5", DigitVerdict::Accepted, {0, 0, 0, 0}},
        {u"", DigitVerdict::Null, {}},
        {u"0000", DigitVerdict::Null, {}},
        {u"-12", DigitVerdict::Negative, {}},
        {u" -3", DigitVerdict::Negative, {}},
        {u"-005", DigitVerdict::Negative, {}},
        {u"-0", DigitVerdict::Negative, {}},
        {u"12345", DigitVerdict::TooLong, {}},
        {u"00000", DigitVerdict::TooLong, {}},
    };
    for (const Case& c : cases) {
        DigitText got = parseDigitText(c.text);
        EXPECT_EQ(got.verdict, c.verdict) << '"' << toUtf8(c.text) << '"';
        // The digits are compared for refused texts too: they must be all zero then, so no partly
        // read number leaks out with a refusal.
        EXPECT_EQ(got.digits, c.digits) << '"' << toUtf8(c.text) << '"';
    }
}

TEST(DigitRules, EveryFourDigitTextComesBackAsItWasTyped) {
    // Zero is left out because its four-character text "0000" has the null verdict and would not
    // be accepted.
    for (int n = 1; n <= 9999; ++n) {
        char typed[8];
        std::snprintf(typed, sizeof typed, "%04d", n);
        DigitText got = parseDigitText(fromUtf8(typed));
        ASSERT_EQ(got.verdict, DigitVerdict::Accepted) << typed;
        ASSERT_EQ(toUtf8(digitsOpeningText(got.digits)), typed);
    }
}

TEST(DigitRules, NoTextOfFourCharactersStoresADigitAbove9) {
    // Every text of up to four characters over the characters that matter to the reading.
    const std::u16string alphabet = u"059 \t+-a";
    std::vector<std::u16string> texts{u""};
    for (std::size_t len = 0; len < 4; ++len) {
        std::vector<std::u16string> longer;
        // Extending just the texts of the current length keeps shorter ones from being extended
        // twice. The new texts are gathered in a separate vector because appending to the one
        // being iterated could invalidate its iterators.
        for (const auto& t : texts)
            if (t.size() == len)
                for (char16_t c : alphabet)
                    longer.push_back(t + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    // The alphabet has 8 characters, so the lengths 0 to 4 give 1, 8, 64, 512 and 4096 texts, 4681
    // together. A wrong total would mean that the sweep missed or repeated some.
    ASSERT_EQ(texts.size(), 1u + 8 + 64 + 512 + 4096);
    for (const auto& t : texts) {
        DigitText got = parseDigitText(t);
        for (std::uint8_t d : got.digits)
            ASSERT_LE(d, 9) << '"' << toUtf8(t) << '"';
        if (got.verdict == DigitVerdict::Accepted) {
            // An accepted text need not be accepted again after formatting. "a" is accepted as
            // four zeros, these are shown as "0000", and that text is null when read back. With
            // any nonzero digit the second reading is accepted.
            ASSERT_EQ(parseDigitText(digitsOpeningText(got.digits)).verdict,
                      got.digits == FourDigits{} ? DigitVerdict::Null : DigitVerdict::Accepted);
        }
    }
}

// The limit of eight characters is applied to the text as typed, and trailing blanks are cut
// afterwards; what is left must not be empty. Leading and inner blanks belong to the name. A
// refused text yields an empty name.
TEST(OrgNameRules, Names) {
    struct Case {
        std::u16string text;
        OrgNameVerdict verdict;
        std::u16string name;
    };
    const Case cases[] = {
        {u"ABCDEFGH", OrgNameVerdict::Accepted, u"ABCDEFGH"},
        {u"abc", OrgNameVerdict::Accepted, u"abc"},
        {u"  ab", OrgNameVerdict::Accepted, u"  ab"},
        {u"ab   ", OrgNameVerdict::Accepted, u"ab"},
        {u" a b ", OrgNameVerdict::Accepted, u" a b"},
        {u"ab\t", OrgNameVerdict::Accepted, u"ab\t"}, // only blanks are trailing padding
        {u"", OrgNameVerdict::Empty, u""},
        {u"        ", OrgNameVerdict::Empty, u""},
        {u"ABCDEFGHI", OrgNameVerdict::TooLong, u""},
        {u"ABCDEFGH ", OrgNameVerdict::TooLong, u""}, // counted before the blanks go
    };
    for (const Case& c : cases) {
        OrgName got = checkOrgName(c.text);
        EXPECT_EQ(got.verdict, c.verdict) << '"' << toUtf8(c.text) << '"';
        EXPECT_EQ(toUtf8(got.name), toUtf8(c.name)) << '"' << toUtf8(c.text) << '"';
    }
}

} // namespace
