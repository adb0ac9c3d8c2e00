// SPDX-License-Identifier: Apache-2.0
// A default image, a headless window system and invented sender accounts for the tests of the 4G
// setup dialog, with helpers to open it under a script and to read what its controls show.
#pragma once

#include "cellular/mms_setup_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "system/text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Sender accounts made up for the tests (not real credentials), so that they may be printed.
inline constexpr std::string_view TEST_SENDER_ACCOUNTS = "[Gmail]\n"
                                                         "account = cam.gmail@example.com\n"
                                                         "password = gmsecret1\n"
                                                         "[Hotmail]\n"
                                                         "account = cam.hotmail@example.com\n"
                                                         "password = hm-secret\n";

// Makes the test accounts the table's again. The file stays for the whole program: the 4G setup reads
// it again at each opening.
inline void useTestSenderAccounts() {
    static const TempFolder folder("mms-test");
    const auto path = folder.path() / "accounts.conf";
    std::ofstream(path) << TEST_SENDER_ACCOUNTS;
    ASSERT_TRUE(loadMailProviderAccounts(path));
}

class MmsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { useTestSenderAccounts(); }

    MmsTest() {
        auto bytes = testImage().bytes();
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        applyDefaults(testImage());
        // Defaults leave the mode and carrier bytes alone: zero is Auto, America, AT&T.
    }

    CameraSettings& image() { return testImage(); }

    // Stored values in a few words.
    void store(TextField f, std::string_view text) { image().writeText(f, fromUtf8(text)); }
    void store(TextArrayField f, std::size_t i, std::string_view text) {
        image().writeText(f, i, fromUtf8(text));
    }
    std::string stored(TextField f) { return toUtf8(image().readText(f)); }
    std::string stored(TextArrayField f, std::size_t i) { return toUtf8(image().readText(f, i)); }

    // Opens the dialog; the script sees it after its initialisation and may end it. Returns the result.
    int open(const std::function<void(CMmsSetupDlg&)>& script) {
        CMmsSetupDlg dlg(testImage());
        ws_.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) { script(static_cast<CMmsSetupDlg&>(d)); });
        return dlg.DoModal();
    }

    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};
};

inline std::string shown(CMmsSetupDlg& d, int id) {
    return toUtf8(d.item(id).text());
}

inline std::vector<std::string> entries(CMmsSetupDlg& d, int id) {
    std::vector<std::string> out;
    for (const auto& e : d.item(id).items())
        out.push_back(toUtf8(e));
    return out;
}

inline int selection(CMmsSetupDlg& d, int id) {
    return d.item(id).curSel();
}

// The shown texts of several edits, in the given order.
template <std::size_t N> std::vector<std::string> shownTexts(CMmsSetupDlg& d, const std::array<int, N>& ids) {
    std::vector<std::string> out;
    for (int id : ids)
        out.push_back(shown(d, id));
    return out;
}

// Ids of the given controls that are enabled.
template <std::size_t N> std::vector<int> enabledOf(CMmsSetupDlg& d, const std::array<int, N>& ids) {
    std::vector<int> out;
    for (int id : ids)
        if (d.item(id).isEnabled()) out.push_back(id);
    return out;
}

template <std::size_t N> std::vector<int> all(const std::array<int, N>& ids) {
    return {ids.begin(), ids.end()};
}

// What a group's edits show when these have the given texts and the others are empty, in the group's
// order. An edit named here that is not in the group fails the test: it was wired to another one.
template <std::size_t N>
std::vector<std::string> groupShowing(const std::array<int, N>& ids,
                                      const std::vector<std::pair<int, std::string>>& texts = {}) {
    std::vector<std::string> out(N);
    for (const auto& [id, text] : texts) {
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end())
            ADD_FAILURE() << "edit " << id << " is not in the group";
        else
            out[static_cast<std::size_t>(at - ids.begin())] = text;
    }
    return out;
}

// What the network edits show, in the order of the preset columns that fill them, when the first
// columns show these texts: a network text added since shows an empty one.
inline std::vector<std::string> networkShowing(std::vector<std::string> firstColumns) {
    EXPECT_LE(firstColumns.size(), NETWORK_EDITS.size());
    firstColumns.resize(NETWORK_EDITS.size());
    return firstColumns;
}

// The value columns of a catalogue row, as the network edits show them.
inline std::vector<std::string> presetTexts(int country, int op) {
    const OperatorPreset* p = operatorPreset(country, op);
    EXPECT_NE(p, nullptr);
    std::vector<std::string> out;
    if (!p) return out;
    const auto columns = p->columns();
    for (std::size_t i = 1; i < columns.size(); ++i)
        out.push_back(toUtf8(std::u16string(columns[i])));
    return out;
}
