// SPDX-License-Identifier: Apache-2.0
// The keyboard on every window of the program, as it opens on the defaults: Tab walks the controls in
// template order, over the tab stops that are enabled at the time, and round again; Shift+Tab goes
// back. What the keyboard cannot reach (a disabled control, a control without a tab stop) is skipped
// as the platform skips it.
#include "app/about_dlg.h"
#include "app/tarnwick_dlg.h"
#include "cellular/find_apn_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "dialogs/digit_dialog.h"
#include "dialogs/org_name_dlg.h"
#include "dialogs/time_lapse_dlg.h"
#include "dialogs/timer_setting_dlg.h"
#include "platform/qt/qt_test_driver.h"
#include "presets/provider_database.h"
#include "resources/dialog_templates.h"
#include "rules/mms_commit_rules.h"
#include "rules/mms_enabling.h"
#include "rules/mms_lists.h"
#include "settings/defaults.h"
#include "tests/support/provider_fixture.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The 4G setup's: the members of the groups its enabling rules switch off, and "Find APN…" where the
// operator preset fills the network texts.
bool mmsSetupDisabled(int id, const CameraSettings& s) {
    const MmsEnabling e = enablingOfImage(s);
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.id == id) return !e.enabled(row.group);
    for (const MmsListRow& row : MMS_LISTS)
        if (row.id == id) return row.group && !e.enabled(*row.group);
    return id == mms_ids::FIND_APN && modeFillsFromPreset(storedPosition(s, mmsList(MmsList::Mode)));
}

struct Window {
    const char* name;
    int templateId;
    std::function<std::unique_ptr<CDialogEx>(CameraSettings&)> make;
    // Whether the window disables this control as it opens on the image; nullptr: it disables none.
    bool (*disabled)(int id, const CameraSettings& s) = nullptr;
};

const ProviderDatabase& providers() {
    static const ProviderDatabase db = parseProviderDatabase(PROVIDER_FIXTURE);
    return db;
}

const Window WINDOWS[] = {
    {"main", IDD_TARNWICK_DIALOG, [](CameraSettings& s) { return std::make_unique<CTarnwickDlg>(s); }},
    {"about", IDD_ABOUTBOX, [](CameraSettings&) { return std::make_unique<CAboutDlg>(); }},
    {"timer", IDD_TIMER, [](CameraSettings& s) { return std::make_unique<CTimerSettingDlg>(s); }},
    {"password", IDD_PASSWORD, [](CameraSettings& s) { return std::make_unique<CPasswordDlg>(s); }},
    {"serial_no", IDD_SERIAL_NO, [](CameraSettings& s) { return std::make_unique<CSerialNoDlg>(s); }},
    {"time_lapse", IDD_TIME_LAPSE, [](CameraSettings& s) { return std::make_unique<CTimeLapseDlg>(s); }},
    {"org_name", IDD_ORG_NAME, [](CameraSettings& s) { return std::make_unique<COrgNameDlg>(s); }},
    {"setup_4g", IDD_MMS_SETUP, [](CameraSettings& s) { return std::make_unique<CMmsSetupDlg>(s); },
     mmsSetupDisabled},
    {"find_apn", IDD_FIND_APN, [](CameraSettings&) { return std::make_unique<CFindApnDlg>(providers()); }},
};

// The ids Tab reaches, in template order: tab stops that are enabled, group boxes never.
std::vector<int> reachable(const CDialogEx& dlg) {
    std::vector<int> ids;
    for (const ControlTemplate& c : dlg.templ().controls) {
        const Control* control = dlg.GetDlgItem(c.id);
        if ((c.styles & TabStop) && c.kind != ControlKind::GroupBox && control && control->isEnabled())
            ids.push_back(c.id);
    }
    return ids;
}

class EveryWindow : public ::testing::TestWithParam<Window> {};

TEST_P(EveryWindow, TabWalksTheEnabledTabStopsInTemplateOrder) {
    const Window& w = GetParam();
    CameraSettings& image = testImage();
    applyDefaults(image);
    QtTestDriver driver;
    std::unique_ptr<CDialogEx> dlg = w.make(image);
    driver.expectDialog(w.templateId, [&](QtDialogHandle& h) {
        const std::vector<int> expected = reachable(h.dialog());
        ASSERT_FALSE(expected.empty());
        // Exactly the tab stops the window's rules disable are left out.
        std::vector<int> enabledStops;
        for (const ControlTemplate& c : h.dialog().templ().controls)
            if ((c.styles & TabStop) && c.kind != ControlKind::GroupBox &&
                !(w.disabled && w.disabled(c.id, image)))
                enabledStops.push_back(c.id);
        EXPECT_EQ(expected, enabledStops);
        const auto start = std::ranges::find(expected, h.focusedId());
        ASSERT_NE(start, expected.end()) << "the focus starts on " << h.focusedId();
        std::vector<int> round(start, expected.end());
        round.insert(round.end(), expected.begin(), start);
        round.push_back(round.front());
        std::vector<int> walked{h.focusedId()};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            h.pressTab();
            walked.push_back(h.focusedId());
        }
        EXPECT_EQ(walked, round);
        h.pressTab(true);
        EXPECT_EQ(h.focusedId(),
                  expected[(static_cast<std::size_t>(start - expected.begin()) + expected.size() - 1) %
                           expected.size()]);
        h.pressEscape();
    });
    dlg->DoModal();
    EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
    EXPECT_EQ(driver.pendingScripts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(WINDOWS),
                         [](const ::testing::TestParamInfo<Window>& p) { return std::string(p.param.name); });

} // namespace
