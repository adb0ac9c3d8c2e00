// SPDX-License-Identifier: Apache-2.0
// The layout: where the fields sit, how their values are laid out, and which bytes belong to none.
#include "settings/camera_settings.h"
#include "tests/support/camera_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Compares the program's field table with the separately written camera layout, then checks that
// CameraSettings puts values where that table says. The table tests use offsets and ownership of
// bytes only; the later ones write through the typed access and look at the raw bytes, so that the
// same mistake in writing and reading cannot cancel out. Offsets are written as plain numbers here
// for the same reason.
TEST(FieldTable, EveryFieldOfTheCameraSitsWhereTheCameraReadsIt) {
    for (const KnownField& known : CAMERA_FIELDS) {
        SCOPED_TRACE(std::string(known.name));
        const FieldInfo* f = nullptr;
        // The search runs from the camera's list to the table, so a row that the program adds is
        // no error here.
        for (const FieldInfo& row : fieldTable())
            if (row.name == known.name) f = &row;
        ASSERT_NE(f, nullptr) << "missing from the table";
        EXPECT_EQ(f->offset, known.offset);
        EXPECT_EQ(f->width, known.width);
        EXPECT_EQ(f->kind, known.kind);
        EXPECT_EQ(f->count, known.count);
        EXPECT_EQ(f->defaultValue, known.defaultValue);
    }
}

// Carried: every byte that no field of the table takes. The camera's own fields are never carried;
// a field the program adds may take only bytes the camera leaves alone.
TEST(FieldTable, CarriedBytesAreExactlyTheBytesOfNoField) {
    // One slot per byte of the image, holding the field that claims it; null means that no field
    // does.
    std::vector<const FieldInfo*> owner(SETTINGS_IMAGE_SIZE, nullptr);
    for (const FieldInfo& f : fieldTable())
        for (std::size_t i = f.offset; i < f.end(); ++i) {
            // Must stop the test: an offset beyond the image would otherwise write past the end of
            // owner.
            ASSERT_LT(i, SETTINGS_IMAGE_SIZE) << f.name;
            EXPECT_EQ(owner[i], nullptr) << "byte " << i << " in two fields";
            owner[i] = &f;
        }
    std::vector<bool> carried(SETTINGS_IMAGE_SIZE, false);
    const ByteRange* previous = nullptr;
    for (const ByteRange& r : carriedRanges()) {
        // An empty range marks no byte, so the comparison byte by byte below would not notice it.
        EXPECT_GT(r.size, 0u);
        if (previous) {
            // Strictly greater, since end() is one past the last byte: after a range ending at 12
            // the next may start at 13 but not at 12, where the two should have been one range.
            EXPECT_GT(r.offset, previous->end()) << "ranges in order and apart";
        }
        previous = &r;
        for (std::size_t i = r.offset; i < r.end(); ++i)
            carried[i] = true;
    }
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i) {
        EXPECT_EQ(carried[i], owner[i] == nullptr) << "byte " << i;
        const KnownField* known = cameraFieldAt(i);
        if (known) {
            // The name is compared as well, so a camera byte claimed by the wrong field fails even
            // though it is not carried.
            EXPECT_TRUE(owner[i] && owner[i]->name == known->name) << "byte " << i << " of " << known->name;
        } else if (owner[i]) {
            // Catches a camera field that reaches past its own bytes: only a field unknown to the
            // camera may own a byte here.
            EXPECT_EQ(cameraField(owner[i]->name), nullptr)
                << "byte " << i << " is not part of " << owner[i]->name;
        }
    }
    // The camera leaves 1007 bytes alone: the table carries them, less what fields of its own take.
    std::size_t ownBytes = 0;
    for (const FieldInfo& f : fieldTable())
        ownBytes += cameraField(f.name) ? 0 : f.size();
    // A field of 4 bytes added by the program would leave 1003 carried, and the sum would still be
    // 1007.
    EXPECT_EQ(std::count(carried.begin(), carried.end(), true) + ownBytes, 1007);
}

TEST(FieldTable, ArrayElementsAndDigitsSitAtTheirOwnOffsets) {
    struct Case {
        const char* what;
        std::size_t actual;
        std::size_t expected;
    };
    // Elements follow each other by their width: phone[1] at 1429 plus 16 gives phone[2] at 1445.
    // The last password digit at 1131 is directly followed by the first serial digit at 1132.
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
    // The neighbouring element keeps its zero, so the write at index 2 stayed within its own four
    // bytes.
    EXPECT_EQ(s.get(fields::timerStop, 1), 0u);
}

TEST(CameraSettings, DigitsAreStoredMostSignificantFirst) {
    CameraSettings s;
    const std::uint8_t typed[] = {1, 2, 3, 4}; // the number 1234
    for (std::size_t i = 0; i < 4; ++i)
        s.set(fields::serialDigits, i, typed[i]);
    // Only the last digit is set; the three leading zeros come from the fresh object.
    s.set(fields::passwordDigits, 3, 7); // 0007
    const auto b = s.bytes();
    EXPECT_EQ((std::vector<int>{b[1128], b[1129], b[1130], b[1131]}), (std::vector<int>{0, 0, 0, 7}));
    EXPECT_EQ((std::vector<int>{b[1132], b[1133], b[1134], b[1135]}), (std::vector<int>{1, 2, 3, 4}));
}

TEST(CameraSettings, TextAccessUsesTheFieldsOwnWidth) {
    CameraSettings s;
    s.writeText(fields::phone, 1, u"0123456789012345678"); // 19 characters into 16 bytes
    EXPECT_EQ(s.readText(fields::phone, 1), u"0123456789012345");
    // The first character cut off, '6', would land on this byte if the write ran past phone[1].
    EXPECT_EQ(s.bytes()[1445], 0); // phone[2] untouched
    EXPECT_EQ(s.readText(fields::phone, 0), u"");
    // The pointer leads into the image itself, not to a copy of the text.
    EXPECT_EQ(s.field(fields::phone, 1), s.bytes().data() + 1429);
}

// The pattern requires the message of the dying process to name the field. Without the check,
// passwordDigits[4] would be byte 1132, the first serial digit, and the write would spoil another
// field unnoticed.
TEST(CameraSettingsDeathTest, AnIndexOutsideItsFieldStops) {
    CameraSettings s;
    EXPECT_DEATH(s.get(fields::timerStart, 3), "timerStart");
    EXPECT_DEATH(s.set(fields::passwordDigits, 4, 1), "passwordDigits");
    EXPECT_DEATH(s.readText(fields::mailbox, 3), "mailbox");
}

} // namespace
