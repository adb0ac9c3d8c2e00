// SPDX-License-Identifier: Apache-2.0
// The guard both real windows (Qt, Win32) tell their own changes from the user's input with.
#include "platform/mirror_guard.h"
#include "platform/scripted/scripted_window_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a MirrorGuard on a small dialog of three controls and checks when it lets input and changes
// through. Each test gets a new dialog and guard, opens mirroring() scopes, ends the dialog, shuts
// input or runs mirrorAll(), and then asks the guard for its state. The ids 1, 20 and 30 differ
// from the positions 0, 1 and 2, so an id returned as a position would show.
constexpr ControlTemplate CONTROLS[] = {
    {1, ControlKind::PushButton, "OK", 0, 0, 50, 14, TabStop | Group},
    {20, ControlKind::CheckBox, "Box", 0, 20, 60, 10, TabStop},
    {30, ControlKind::Edit, "", 0, 40, 60, 12, TabStop},
};
constexpr DialogTemplate TEMPLATE = {902,     120, 80, "Guarded", "MS Shell Dlg", 8, CaptionBar | ModalFrame,
                                     CONTROLS};

class Guard : public ::testing::Test {
  protected:
    // Members are built from top to bottom and destroyed in reverse, so the window system is in
    // use before the dialog is made and the guard goes before the dialog it was given.
    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};
    CDialogEx dlg_{TEMPLATE};
    MirrorGuard guard_{dlg_};
};

TEST_F(Guard, NothingIsInputWhileTheWindowChangesItsOwnControlsHoweverDeep) {
    EXPECT_TRUE(guard_.takesInput());
    {
        const auto outer = guard_.mirroring();
        {
            const auto inner = guard_.mirroring();
            EXPECT_TRUE(guard_.isMirroring());
        }
        // The inner scope has just ended. A plain flag cleared by it would already read false
        // here, so the guard has to count its scopes.
        EXPECT_TRUE(guard_.isMirroring()) << "the outer change is still under way";
        EXPECT_FALSE(guard_.takesInput());
    }
    EXPECT_FALSE(guard_.isMirroring());
    EXPECT_TRUE(guard_.takesInput());
}

TEST_F(Guard, AnEndedDialogTakesNoInput) {
    dlg_.EndDialog(IDOK);
    EXPECT_FALSE(guard_.isMirroring());
    EXPECT_FALSE(guard_.takesInput());
}

TEST_F(Guard, AWindowBeingTakenDownTakesNoInputForGood) {
    // The scope opened and closed after this shows that leaving a mirroring scope does not open
    // input again.
    guard_.shutInput();
    { const auto scope = guard_.mirroring(); }
    EXPECT_FALSE(guard_.takesInput());
}

TEST_F(Guard, ChangesAreHeldBackUntilEverythingIsMirroredOnce) {
    const Control& box = *dlg_.GetDlgItem(20);
    EXPECT_FALSE(guard_.showsChanges());
    EXPECT_EQ(guard_.positionOf(box), -1) << "the dialog is still initialising";

    std::vector<int> mirrored;
    bool dialogLast = false;
    guard_.mirrorAll(
        [&](Control& c) {
            EXPECT_TRUE(guard_.isMirroring());
            mirrored.push_back(c.id());
        },
        [&] {
            EXPECT_TRUE(guard_.isMirroring());
            dialogLast = mirrored.size() == std::size(CONTROLS);
        });
    EXPECT_EQ(mirrored, (std::vector<int>{1, 20, 30})) << "every control, in template order";
    EXPECT_TRUE(dialogLast) << "the window itself after its controls";
    EXPECT_TRUE(guard_.takesInput()) << "the changes are over";
    EXPECT_TRUE(guard_.showsChanges());
    EXPECT_EQ(guard_.positionOf(box), 1);
}

TEST_F(Guard, AControlOfAnotherDialogHasNoPositionHere) {
    guard_.mirrorAll([](Control&) {}, [] {});
    const CDialogEx other{TEMPLATE};
    // Both controls stand at index 1 of the same template, so only their identity can tell them
    // apart.
    EXPECT_EQ(guard_.positionOf(*other.controls()[1]), -1) << "same position, another dialog's control";
    EXPECT_EQ(guard_.positionOf(*dlg_.controls()[1]), 1);
}

} // namespace
