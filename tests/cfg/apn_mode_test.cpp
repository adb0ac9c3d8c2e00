// SPDX-License-Identifier: Apache-2.0
// What a Mode position means is answered by the Mode list's own column: each entry either fills the
// network texts from the operator preset or is typed by the user, and a byte outside the list is
// neither. tarnwick-cfg's view and edit are held to the 4G setup opened on the same image, for every
// stored Mode byte, so that neither decides by a fixed position.
#include "cellular/mms_setup_dlg.h"
#include "cfg/field_edit.h"
#include "cfg/field_view.h"
#include "platform/scripted/scripted_window_system.h"
#include "presets/carrier_catalogue.h"
#include "resources/dialog_templates.h"
#include "rules/mms_commit_rules.h"
#include "settings/defaults.h"
#include "system/text.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The stored Mode bytes tried: every entry, one past the list, and the list without a selection.
std::vector<int> storedModes() {
    std::vector<int> modes;
    for (std::size_t i = 0; i <= MODE_ENTRIES.size(); ++i)
        modes.push_back(static_cast<int>(i));
    modes.push_back(0xFF);
    return modes;
}

// Germany / Vodafone, and network texts the preset would not give.
constexpr int COUNTRY = 12, OPERATOR = 3;
CameraSettings& imageWithMode(int mode) {
    CameraSettings& s = testImage();
    std::ranges::fill(s.bytes(), std::uint8_t{0});
    applyDefaults(s);
    s.set(fields::apnMode, static_cast<std::uint8_t>(mode));
    s.set(fields::countryIndex, COUNTRY);
    s.set(fields::operatorIndex, OPERATOR);
    s.set(fields::sendVia, static_cast<std::uint8_t>(SEND_VIA_BOTH));
    s.writeText(fields::mmsApn, u"typed.mms");
    s.writeText(fields::netApn, u"typed.net");
    return s;
}

// What Mode decides in an image: the mode, the carrier choice and the nine network texts.
struct ModeOutcome {
    int mode;
    int country;
    int op;
    std::array<std::u16string, NETWORK_EDITS.size()> texts;
    bool operator==(const ModeOutcome&) const = default;
};

ModeOutcome outcomeOf(const CameraSettings& s) {
    ModeOutcome o{s.get(fields::apnMode), s.get(fields::countryIndex), s.get(fields::operatorIndex), {}};
    const MmsTexts texts = readMmsTexts(s);
    std::size_t n = 0;
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) o.texts[n++] = texts.*row.held;
    return o;
}

std::string shown(const ModeOutcome& o) {
    std::string out = "mode " + std::to_string(o.mode) + ", carrier " + std::to_string(o.country) + "/" +
                      std::to_string(o.op) + ", texts";
    for (const std::u16string& t : o.texts)
        out += " \"" + toUtf8(t) + "\"";
    return out;
}

TEST(ModeTable, EveryEntryFillsFromThePresetOrIsTypedAndNothingOutsideTheListIsEither) {
    // The camera's own two entries; opening_test.cpp holds that there are no others.
    EXPECT_TRUE(modeFillsFromPreset(APN_MODE_AUTO));
    EXPECT_TRUE(modeTypedByUser(APN_MODE_MANUAL));
    for (int mode : storedModes()) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const bool entry = static_cast<std::size_t>(mode) < MODE_ENTRIES.size();
        EXPECT_EQ(modeFillsFromPreset(mode) + modeTypedByUser(mode), entry ? 1 : 0);
    }
    EXPECT_FALSE(modeFillsFromPreset(NO_SELECTION));
    EXPECT_FALSE(modeTypedByUser(NO_SELECTION));
}

// The country and operator as `show` gives them and as the setup's carrier lists show them.
TEST(ModeTable, ShowTellsTheCarrierAsTheSetupOpensOnEveryStoredMode) {
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    const CountryEntry& germany = carrierCatalogue().countries[COUNTRY];
    for (int mode : storedModes()) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const CameraSettings& s = imageWithMode(mode);
        std::u16string countryShown, operatorShown;
        ws.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
            const Control* country = d.GetDlgItem(mms_ids::COUNTRY);
            const Control* op = d.GetDlgItem(mms_ids::OPERATOR);
            countryShown = country->items().at(static_cast<std::size_t>(country->curSel()));
            operatorShown = op->items().at(static_cast<std::size_t>(op->curSel()));
        });
        CMmsSetupDlg(testImage()).DoModal();

        const std::string country = meaningOf(s, *findElement("countryIndex"));
        const std::string op = meaningOf(s, *findElement("operatorIndex"));
        EXPECT_EQ(country, toUtf8(countryShown));
        EXPECT_EQ(op, modeFillsFromPreset(mode) ? toUtf8(countryShown) + " / " + toUtf8(operatorShown)
                                                : toUtf8(operatorShown));
        EXPECT_EQ(country, modeFillsFromPreset(mode) ? toUtf8(germany.name) : toUtf8(MANUAL_CARRIER_ENTRY));
    }
}

// `set apnMode=ENTRY` against picking that entry in the setup and pressing OK, from every stored mode.
TEST(ModeTable, SetStoresTheEntryGivenAsTheSetupsOkDoes) {
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    for (int from : storedModes())
        for (std::size_t to = 0; to < MODE_ENTRIES.size(); ++to) {
            SCOPED_TRACE("from " + std::to_string(from) + " to " + toUtf8(MODE_ENTRIES[to]));
            const int target = static_cast<int>(to);

            CameraSettings edited = imageWithMode(from);
            const ModeOutcome before = outcomeOf(edited);
            Editor editor(edited);
            ASSERT_FALSE(editor.assign("apnMode", toUtf8(MODE_ENTRIES[to])));
            const ModeOutcome byCfg = outcomeOf(edited);
            EXPECT_EQ(byCfg.mode, target);

            // Picking the entry it already shows empties the setup's boxes again; `set` leaves them.
            if (from == target && modeTypedByUser(target)) {
                EXPECT_EQ(byCfg, before) << shown(byCfg);
                continue;
            }
            imageWithMode(from);
            ws.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
                d.userSelect(mms_ids::MODE, target);
                d.userClick(IDOK);
            });
            // No accounts file is read here: OK asks whether to save without a sender; Yes saves.
            ws.answerMessageBox(IDYES);
            CMmsSetupDlg dlg(testImage());
            ASSERT_EQ(dlg.DoModal(), IDOK);
            const ModeOutcome byDialog = outcomeOf(testImage());
            EXPECT_EQ(byCfg, byDialog) << "set: " << shown(byCfg) << "\nsetup: " << shown(byDialog);
            // A mode filled from the preset shows the preset's texts, any other the user's (none yet).
            EXPECT_EQ(std::ranges::all_of(byCfg.texts, &std::u16string::empty), modeTypedByUser(target));
        }
}

} // namespace
