// SPDX-License-Identifier: Apache-2.0
// An operator of the provider database stored through the 4G setup's "Find APN…" window, chosen by
// keyboard, gives the same file as tarnwick-cfg set "operator=COUNTRY / OPERATOR".
#include "cfg_fixture.h"
#include "tests/support/test_image.h"

#include "../support/provider_fixture.h"
#include "cellular/find_apn_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "presets/provider_database.h"
#include "resources/dialog_templates.h"

namespace {

class FindApnMatchesSet : public CfgTest {
  protected:
    // The first entry of a list that starts with the text, as typing into it selects.
    static void typeAhead(CDialogEx& d, int list, std::u16string_view typed) {
        const auto& items = d.item(list).items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].starts_with(typed)) return d.userSelect(list, static_cast<int>(i));
        ADD_FAILURE() << "no entry for the typed text";
    }

    // The file opened in the 4G setup; the script acts, a script for "Find APN…" after it if given; OK;
    // saved.
    static void throughTheWindow(const std::string& file, const std::function<void(CDialogEx&)>& find = {}) {
        ASSERT_EQ(loadConfigFile(file, testImage()).outcome, LoadOutcome::Loaded);
        ScriptedWindowSystem ws;
        ScopedWindowSystem use(ws);
        CMmsSetupDlg setup(testImage());
        ws.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
            if (find) {
                d.userSelect(mms_ids::MODE, 1);
                d.userClick(mms_ids::FIND_APN);
            }
            // Enter would press the focused "Find APN…" again, as a focused push button takes Enter.
            d.userClick(IDOK);
        });
        if (find) ws.expectDialog(IDD_FIND_APN, find);
        // No accounts file is read here: OK asks whether to save without a sender account; Yes saves.
        ws.answerMessageBox(IDYES);
        ASSERT_EQ(setup.DoModal(), IDOK);
        ASSERT_EQ(ws.messages.size(), 1u);
        EXPECT_EQ(ws.messages[0].buttons, MbButtons::YesNo);
        ASSERT_EQ(saveConfigFile(file, testImage()).outcome, SaveOutcome::Saved);
    }
};

TEST_F(FindApnMatchesSet, SameBytesAsSetOperator) {
    const ProviderFixtureFile database;
    useProviderDatabaseFile(database.path());
    const struct {
        std::u16string_view country, op, plan;
        std::string setting, planOption;
    } cases[] = {
        {u"Ice", u"S", u"", "operator=Iceland / Siminn", ""},
        {u"And", u"And", u"Mobiland C", "operator=Andorra / Andorra Telecom", "Mobiland Click!"},
        {u"Ice", u"Nova", u"Nova MMS 2", "operator=Iceland / Nova", "nova mms 2"},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        // A file as the setup stores it, so that both differ from it by the operator alone.
        const std::string window = freshFile("window" + std::to_string(n) + ".cfg");
        throughTheWindow(window);
        const std::string tool = path("tool" + std::to_string(n) + ".cfg");
        std::filesystem::copy_file(window, tool);
        throughTheWindow(window, [&](CDialogEx& f) {
            typeAhead(f, find_apn_ids::COUNTRY, c.country);
            typeAhead(f, find_apn_ids::OPERATOR, c.op);
            typeAhead(f, find_apn_ids::PLAN, c.plan);
            f.userEnter();
        });
        std::vector<std::string> args = {"--provider-database", database.path().string(), "set", tool,
                                         c.setting};
        if (!c.planOption.empty()) args.insert(args.end(), {"--plan", c.planOption});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readBytes(window), readBytes(tool)) << c.setting << "\n" << run({"diff", window, tool}).out;
        EXPECT_EQ(image(tool).get(fields::apnMode), 1);
        EXPECT_EQ(run({"check", tool}).status, 0);
    }
}

} // namespace
