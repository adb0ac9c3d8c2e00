// SPDX-License-Identifier: Apache-2.0
// Storing the main window's values, the one rule the window's save and `tarnwick-cfg new` share.
#include "rules/main_window_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::size_t switchAt(Switch which) {
    for (std::size_t i = 0; i < SWITCH_PAIRS.size(); ++i)
        if (SWITCH_PAIRS[i].which == which) return i;
    ADD_FAILURE() << "no such switch";
    return 0;
}

TEST(MainWindowRules, StoresWhatTheControlsHold) {
    CameraSettings s;
    std::ranges::fill(s.bytes(), std::uint8_t{0x5A});
    const CameraSettings before = s;

    MainWindowValues v;
    v.lists.fill(1);
    v.lists[listIndex(MainWindowList::Language)] = -1; // no selection
    v.lists[listIndex(MainWindowList::ShotNumber)] = 2;
    v.lists[listIndex(MainWindowList::IntervalUnit)] = 0; // sec
    v.videoLength = 4000000000u;
    v.interval = 90; // a minute and a half: stored as whole minutes
    v.switchesOn = {true, true, true, true};
    v.switchesOn[switchAt(Switch::Password)] = false;
    v.switchesOn[switchAt(Switch::OrgName)] = false;
    storeMainWindowValues(s, v);

    EXPECT_EQ(s.get(fields::captureMode), 1u);
    EXPECT_EQ(s.get(fields::language), 0xFFFFFFFFu);
    EXPECT_EQ(s.get(fields::shotNumber), 2u);
    EXPECT_EQ(s.get(fields::shotNumberMirror), 2u);
    EXPECT_EQ(s.get(fields::recordAudio), 1u);
    EXPECT_EQ(s.get(fields::videoLength), 4000000000u);
    EXPECT_EQ(s.get(fields::intervalCode), 61u);
    EXPECT_EQ(s.get(fields::passwordOff), 1u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(s.get(fields::passwordDigits, i), 0) << "an Off password loses its digits";
    EXPECT_EQ(s.get(fields::serialNoOff), 0u);
    EXPECT_EQ(s.get(fields::serialDigits, 0), 0x5A) << "an On serial number keeps its digits";
    EXPECT_EQ(s.get(fields::orgNameOff), 1u);
    EXPECT_EQ(s.readText(fields::orgName), before.readText(fields::orgName)) << "the name stays when Off";
    // Nothing the main window does not show is touched.
    EXPECT_TRUE(std::ranges::equal(s.bytes().subspan(fields::mmsApn.offset),
                                   before.bytes().subspan(fields::mmsApn.offset)));
}

// Storing what an image shows gives what the window saves when nothing was changed: stored values
// outside a list become "no selection", the interval is encoded afresh, a switch other than 0 is Off.
TEST(MainWindowRules, StoringWhatAnImageShowsNormalisesIt) {
    CameraSettings s;
    s.set(fields::captureMode, 7);      // beyond the list
    s.set(fields::pirSensitivity, 2);   // Low
    s.set(fields::shotNumberMirror, 9); // never read
    s.set(fields::intervalCode, 200);   // 140 minutes, capped at 60
    s.set(fields::videoLength, 12345);
    s.set(fields::timeLapseOff, 5);
    s.set(fields::timeLapse, 77);
    s.set(fields::serialNoOff, 0);
    s.set(fields::serialDigits, 3, 4);

    const MainWindowValues shown = mainWindowValuesOf(s);
    EXPECT_EQ(shown.lists[listIndex(MainWindowList::Mode)], -1);
    EXPECT_EQ(shown.lists[listIndex(MainWindowList::IntervalUnit)], 1);
    EXPECT_EQ(shown.interval, 140u);
    EXPECT_FALSE(shown.switchesOn[switchAt(Switch::TimeLapse)]);
    EXPECT_TRUE(shown.switchesOn[switchAt(Switch::SerialNo)]);

    storeMainWindowValues(s, shown);
    EXPECT_EQ(s.get(fields::captureMode), 0xFFFFFFFFu);
    EXPECT_EQ(s.get(fields::pirSensitivity), 2u);
    EXPECT_EQ(s.get(fields::shotNumberMirror), s.get(fields::shotNumber));
    EXPECT_EQ(s.get(fields::intervalCode), 120u);
    EXPECT_EQ(s.get(fields::videoLength), 12345u);
    EXPECT_EQ(s.get(fields::timeLapseOff), 1u);
    EXPECT_EQ(s.get(fields::timeLapse), 0u);
    EXPECT_EQ(s.get(fields::serialDigits, 3), 4);

    // Once stored, the image shows what it stores.
    const CameraSettings once = s;
    storeMainWindowValues(s, mainWindowValuesOf(s));
    EXPECT_TRUE(std::ranges::equal(s.bytes(), once.bytes()));
}

} // namespace
