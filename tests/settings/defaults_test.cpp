// SPDX-License-Identifier: Apache-2.0
// "Default Config": what it stores, and what it leaves alone. The expected bytes come from the camera's
// layout (tests/support/camera_layout.h), not from the program's field table; the bytes of a field the
// program adds are left to that field's own tests.
#include "settings/config_file.h"
#include "settings/defaults.h"
#include "tests/support/camera_layout.h"
#include "tests/support/test_image.h"

#include "fixture.h"

namespace {

// A byte that is the camera's, or one the program carries: the camera decides what happens to it.
bool cameraDecides(std::size_t i) {
    if (cameraFieldAt(i)) return true;
    for (const ByteRange& r : carriedRanges())
        if (i >= r.offset && i < r.end()) return true;
    return false;
}

using Defaults = FileTest;

TEST_F(Defaults, FromAFreshStartGiveTheDefaultImageByteForByte) {
    applyDefaults(testImage());
    const Bytes after = imageBytes();
    const CameraDefaults expected = cameraDefaults();
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i)
        if (cameraDecides(i)) {
            EXPECT_EQ(after[i], expected.bytes[i]) << "byte " << i;
        }
}

TEST_F(Defaults, SavedRightAfterStartUpGiveTheKnownFileBytes) {
    applyDefaults(testImage());
    ASSERT_EQ(saveConfigFile(path("menu.cfg"), testImage()).outcome, SaveOutcome::Saved);
    const Bytes file = readFile("menu.cfg");
    ASSERT_EQ(file.size(), SETTINGS_IMAGE_SIZE);
    EXPECT_EQ(Bytes(file.begin() + 4, file.begin() + 8), (Bytes{0xFE, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(file.begin() + 1136, file.begin() + 1144), Bytes(8, 0xE0));
    EXPECT_EQ(Bytes(file.begin() + 1557, file.begin() + 1656), Bytes(99, 0x00));
    const Bytes expected = negated(cameraDefaults().bytes);
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i)
        if (cameraDecides(i)) {
            EXPECT_EQ(file[i], expected[i]) << "byte " << i;
        }
}

TEST_F(Defaults, AfterALoadKeepExactlyTheCarriedBytesAndTheNetworkFields) {
    const Bytes loaded = patternBytes(SETTINGS_IMAGE_SIZE);
    writeFile("in.cfg", negated(loaded));
    ASSERT_EQ(loadConfigFile(path("in.cfg"), testImage()).outcome, LoadOutcome::Loaded);
    ASSERT_EQ(imageBytes(), loaded);

    applyDefaults(testImage());

    const Bytes after = imageBytes();
    const CameraDefaults defaults = cameraDefaults();
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i) {
        if (!cameraDecides(i)) continue;
        if (defaults.decided[i]) {
            EXPECT_EQ(after[i], defaults.bytes[i]) << "byte " << i << " should take its default";
        } else {
            EXPECT_EQ(after[i], loaded[i]) << "byte " << i << " should keep its loaded value";
        }
    }
    EXPECT_EQ(testImage().get(fields::sendVia), 0);
}

} // namespace
