// SPDX-License-Identifier: Apache-2.0
// "Default Config": what it stores, and what it leaves alone.
#include "settings/config_file.h"
#include "settings/defaults.h"
#include "tests/support/test_image.h"

#include "fixture.h"

namespace {

// The default image written out by hand, independently of the field table.
Bytes expectedDefaults() {
    Bytes b(SETTINGS_IMAGE_SIZE, 0);
    const std::pair<std::size_t, std::uint32_t> uint32s[] = {
        {4, 2},   {68, 1},  {140, 1}, {192, 3}, {268, 1}, {272, 1}, {276, 1},   {280, 1},
        {284, 1}, {288, 1}, {292, 1}, {296, 1}, {304, 2}, {312, 2}, {1092, 60}, {1096, 10},
    };
    for (auto [at, v] : uint32s)
        b[at] = static_cast<std::uint8_t>(v); // all below 256: low byte only
    std::fill(b.begin() + 1136, b.begin() + 1310, 0x20);
    std::fill(b.begin() + 1312, b.begin() + 1557, 0x20);
    return b;
}

using Defaults = FileTest;

TEST_F(Defaults, FromAFreshStartGiveTheDefaultImageByteForByte) {
    applyDefaults(testImage());
    EXPECT_EQ(imageBytes(), expectedDefaults());
}

TEST_F(Defaults, SavedRightAfterStartUpGiveTheKnownFileBytes) {
    applyDefaults(testImage());
    ASSERT_EQ(saveConfigFile(path("menu.cfg"), testImage()).outcome, SaveOutcome::Saved);
    const Bytes file = readFile("menu.cfg");
    ASSERT_EQ(file.size(), SETTINGS_IMAGE_SIZE);
    EXPECT_EQ(Bytes(file.begin() + 4, file.begin() + 8), (Bytes{0xFE, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(file.begin() + 1136, file.begin() + 1144), Bytes(8, 0xE0));
    EXPECT_EQ(Bytes(file.begin() + 1557, file.begin() + 1656), Bytes(99, 0x00));
    EXPECT_EQ(file, negated(expectedDefaults()));
}

TEST_F(Defaults, AfterALoadKeepExactlyTheCarriedBytesAndTheNetworkFields) {
    const Bytes loaded = patternBytes(SETTINGS_IMAGE_SIZE);
    writeFile("in.cfg", negated(loaded));
    ASSERT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    ASSERT_EQ(imageBytes(), loaded);

    applyDefaults(testImage());

    const std::pair<std::size_t, std::size_t> kept[] = {
        {0, 3},     {8, 67},    {72, 91},   {96, 99},   {104, 139},  {144, 191},
        {196, 203}, {208, 263}, {316, 499}, {504, 835}, {840, 1091}, {1557, 1659},
    };
    auto isKept = [&](std::size_t i) {
        if (i == 1656) return false; // sendVia has a default
        for (auto [first, last] : kept)
            if (i >= first && i <= last) return true;
        return false;
    };
    const Bytes after = imageBytes();
    const Bytes defaults = expectedDefaults();
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i) {
        if (isKept(i))
            EXPECT_EQ(after[i], loaded[i]) << "byte " << i << " should keep its loaded value";
        else
            EXPECT_EQ(after[i], defaults[i]) << "byte " << i << " should take its default";
    }
    EXPECT_EQ(testImage().get(fields::sendVia), 0);
}

} // namespace
