// SPDX-License-Identifier: Apache-2.0
// Mnemonics in captions: which key a caption's '&' claims, what the caption shows without its marker,
// and that no two controls of one window claim the same key (Alt with it would reach only the first).
#include "platform/control_names.h"
#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Caption {
    const char* caption;
    char mnemonic;
    const char* shown;
};

const Caption CAPTIONS[] = {
    {"About(&A)...", 'a', "About(A)..."},
    {"&Open", 'o', "Open"},
    {"Save &As", 'a', "Save As"},
    {"Salt && Pepper", '\0', "Salt & Pepper"},
    {"&&Fish &chips", 'c', "&Fish chips"},
    {"Timer-1", '\0', "Timer-1"},
    {"Trailing&", '\0', "Trailing"},
    {"& blank", '\0', " blank"},
    {"", '\0', ""},
};

TEST(Mnemonics, ACaptionClaimsTheKeyAfterItsMarker) {
    for (const Caption& c : CAPTIONS) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(mnemonicOf(c.caption), c.mnemonic);
        EXPECT_EQ(withoutMnemonic(c.caption), c.shown);
    }
    EXPECT_EQ(mnemonicOf(nullptr), '\0');
    EXPECT_EQ(spokenText("  &Name: "), "Name:");
}

TEST(Mnemonics, NoTwoControlsOfAWindowClaimTheSameKey) {
    for (const DialogTemplate* t : allDialogTemplates()) {
        std::map<char, int> claimedBy;
        for (const ControlTemplate& c : t->controls) {
            const char key = mnemonicOf(c.text);
            if (!key) continue;
            const auto [at, fresh] = claimedBy.emplace(key, c.id);
            EXPECT_TRUE(fresh) << "template " << t->id << ": controls " << at->second << " and " << c.id
                               << " both claim '" << key << "'";
        }
    }
}

} // namespace
