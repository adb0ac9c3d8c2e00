// SPDX-License-Identifier: Apache-2.0
// The layout: where the fields sit, how their values are laid out, and which bytes belong to none.
#include "settings/camera_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FieldTable, CarriedBytesAreExactlyTheGapsBetweenTheFields) {
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {
        {0, 3},     {8, 67},    {72, 91},   {96, 99},   {104, 139},  {144, 191},
        {196, 203}, {208, 263}, {316, 499}, {504, 835}, {840, 1091}, {1657, 1659},
    };
    std::vector<std::pair<std::size_t, std::size_t>> actual;
    std::size_t total = 0;
    for (const ByteRange& r : carriedRanges()) {
        actual.emplace_back(r.offset, r.end() - 1);
        total += r.size;
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(total, 1007u);
    EXPECT_EQ(fieldTable().size(), 49u);
}

TEST(FieldTable, ArrayElementsAndDigitsSitAtTheirOwnOffsets) {
    struct Case {
        const char* what;
        std::size_t actual;
        std::size_t expected;
    };
    const Case cases[] = {
        {"timerOff[2]", fields::timerOff.at(2), 280},
        {"timerStart[1]", fields::timerStart.at(1), 1108},
        {"timerStop[2]", fields::timerStop.at(2), 1124},
        {"phone[1]", fields::phone.at(1), 1429},
        {"phone[2]", fields::phone.at(2), 1445},
        {"mailbox[2]", fields::mailbox.at(2), 1525},
        {"passwordDigits[3]", fields::passwordDigits.at(3), 1131},
        {"serialDigits[0]", fields::serialDigits.at(0), 1132},
        {"sendVia", fields::sendVia.offset, 1656},
        {"mmsProxyPort", fields::mmsProxyPort.offset, 1305},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(CameraSettings, Uint32FieldsAreLittleEndianOnEveryHost) {
    CameraSettings s;
    s.set(fields::imageSize, 0x11223344u);
    s.set(fields::timerStop, 2, 0xA1B2C3D4u);
    const auto b = s.bytes();
    EXPECT_EQ((std::vector<int>{b[4], b[5], b[6], b[7]}), (std::vector<int>{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ((std::vector<int>{b[1124], b[1125], b[1126], b[1127]}),
              (std::vector<int>{0xD4, 0xC3, 0xB2, 0xA1}));
    EXPECT_EQ(s.get(fields::imageSize), 0x11223344u);
    EXPECT_EQ(s.get(fields::timerStop, 2), 0xA1B2C3D4u);
    EXPECT_EQ(s.get(fields::timerStop, 1), 0u);
}

TEST(CameraSettings, DigitsAreStoredMostSignificantFirst) {
    CameraSettings s;
    const std::uint8_t typed[] = {1, 2, 3, 4}; // the number 1234
    for (std::size_t i = 0; i < 4; ++i)
        s.set(fields::serialDigits, i, typed[i]);
    s.set(fields::passwordDigits, 3, 7); // 0007
    const auto b = s.bytes();
    EXPECT_EQ((std::vector<int>{b[1128], b[1129], b[1130], b[1131]}), (std::vector<int>{0, 0, 0, 7}));
    EXPECT_EQ((std::vector<int>{b[1132], b[1133], b[1134], b[1135]}), (std::vector<int>{1, 2, 3, 4}));
}

TEST(CameraSettings, TextAccessUsesTheFieldsOwnWidth) {
    CameraSettings s;
    s.writeText(fields::phone, 1, u"0123456789012345678"); // 19 characters into 16 bytes
    EXPECT_EQ(s.readText(fields::phone, 1), u"0123456789012345");
    EXPECT_EQ(s.bytes()[1445], 0); // phone[2] untouched
    EXPECT_EQ(s.readText(fields::phone, 0), u"");
    EXPECT_EQ(s.field(fields::phone, 1), s.bytes().data() + 1429);
}

TEST(CameraSettingsDeathTest, AnIndexOutsideItsFieldStops) {
    CameraSettings s;
    EXPECT_DEATH(s.get(fields::timerStart, 3), "timerStart");
    EXPECT_DEATH(s.set(fields::passwordDigits, 4, 1), "passwordDigits");
    EXPECT_DEATH(s.readText(fields::mailbox, 3), "mailbox");
}

} // namespace
