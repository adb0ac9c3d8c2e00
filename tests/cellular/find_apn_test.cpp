// SPDX-License-Identifier: Apache-2.0
// The 4G setup's "Find APN…" window: an operator of the provider database chosen as by keyboard (a list's
// type-ahead picks the first entry that starts with what is typed), its texts shown in the network
// edits, and stored by the setup's OK.
#include "mms_fixture.h"
#include "tests/support/test_image.h"

#include "cellular/find_apn_dlg.h"
#include "presets/provider_database.h"
#include "system/provider_database_location.h"

#include "../support/provider_fixture.h"

namespace {

// What typing into a closed drop-down list selects: the first entry that starts with the text, ignoring
// case; the selection change is reported as for any pick.
void typeAhead(CDialogEx& d, int list, std::u16string_view typed) {
    // Only ASCII letters are folded, and the test against 0x80 also keeps the argument within what
    // std::tolower accepts. Other characters must match exactly.
    const auto& items = d.item(list).items();
    const auto lower = [](char16_t c) { return c < 0x80 ? static_cast<char16_t>(std::tolower(c)) : c; };
    // The length test has to come first, because std::equal reads as many characters from the
    // entry as were typed. An empty text would match the first entry.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].size() >= typed.size() &&
            std::equal(typed.begin(), typed.end(), items[i].begin(),
                       [&](char16_t a, char16_t b) { return lower(a) == lower(b); })) {
            d.userSelect(list, static_cast<int>(i));
            return;
        }
    // This fails the test without stopping it, so the script goes on with the list's earlier
    // selection.
    ADD_FAILURE() << "no entry starts with " << toUtf8(typed);
}

// The base constructor has already cleared the image and applied the defaults, so the values set
// here hold when the setup opens. Manual is needed because the find button is disabled in Auto.
class FindApn : public MmsTest {
  protected:
    FindApn() {
        // Members are constructed before this body runs, so the fixture file's path is already
        // usable.
        useProviderDatabaseFile(database_.path());
        image().set(fields::apnMode, APN_MODE_MANUAL);
        image().set(fields::sendVia, SEND_VIA_BOTH);
    }
    // The path setting outlives the test object. This body runs before database_ is destroyed, so
    // the setting no longer names the fixture's file by then.
    ~FindApn() override { useProviderDatabaseFile("/nonexistent/serviceproviders.xml"); }

    // Opens the setup, presses "Find APN…", lets the script act in the find window, then presses OK in
    // the setup.
    void findAndConfirm(const std::function<void(CDialogEx&)>& find,
                        const std::function<void(CMmsSetupDlg&)>& after = {}) {
        CMmsSetupDlg setup(testImage());
        // Both expectations are registered before DoModal, in opening order, since the click in
        // the setup's script opens the find window while that script is still running.
        ws_.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
            d.userClick(mms_ids::FIND_APN);
            // The find window has closed by now, so this sees what it left in the edits before OK
            // stores them. Calling an empty std::function would throw, hence the test.
            if (after) after(static_cast<CMmsSetupDlg&>(d));
            d.userClick(IDOK);
        });
        ws_.expectDialog(IDD_FIND_APN, find);
        // The setup ends with OK whatever happened in the find window, so a test can read the
        // image afterwards even when the find was cancelled.
        EXPECT_EQ(setup.DoModal(), IDOK);
    }

    ProviderFixtureFile database_;
};

TEST_F(FindApn, ChosenByKeyboardTheTextsAreShownAndStored) {
    std::vector<std::string> shownAfterFind;
    findAndConfirm(
        [](CDialogEx& f) {
            EXPECT_EQ(f.focusId(), find_apn_ids::COUNTRY);
            typeAhead(f, find_apn_ids::COUNTRY, u"ice");
            // Iceland lists Nova and Síminn, so one letter reaches the second entry without typing
            // the accented one.
            typeAhead(f, find_apn_ids::OPERATOR, u"s");
            // With a single plan there is nothing left to pick, and Enter can accept at once.
            EXPECT_EQ(f.item(find_apn_ids::PLAN).items().size(), 1u);
            f.userEnter();
        },
        [&](CMmsSetupDlg& d) { shownAfterFind = shownTexts(d, NETWORK_EDITS); });
    // Edits not named here are expected to be empty, so an account or password filled in by
    // mistake fails too.
    EXPECT_EQ(shownAfterFind, groupShowing(NETWORK_EDITS, {{mms_ids::MMS_APN, "mms.simi.is"},
                                                           {mms_ids::NET_APN, "internet.simi.is"},
                                                           {mms_ids::MMS_URL, "mmsc.simi.is"},
                                                           {mms_ids::MMS_PROXY_IP, "10.1.1.1"},
                                                           {mms_ids::MMS_PROXY_PORT, "80"}}));
    EXPECT_EQ(stored(fields::mmsApn), "mms.simi.is");
    EXPECT_EQ(stored(fields::netApn), "internet.simi.is");
    EXPECT_EQ(stored(fields::mmsUrl), "mmsc.simi.is");
    EXPECT_EQ(stored(fields::mmsProxyIp), "10.1.1.1");
    EXPECT_EQ(stored(fields::mmsProxyPort), "80");
    EXPECT_EQ(image().get(fields::apnMode), APN_MODE_MANUAL);
}

TEST_F(FindApn, ListsCountriesByNameOperatorsWithAnApnAndEveryPlan) {
    findAndConfirm([](CDialogEx& f) {
        EXPECT_EQ(entries(static_cast<CMmsSetupDlg&>(f), find_apn_ids::COUNTRY),
                  (std::vector<std::string>{"Andorra", "Germany", "Iceland", "Norway", "United States"}));
        typeAhead(f, find_apn_ids::COUNTRY, u"united");
        // The CDMA-only operator has no APN to give.
        EXPECT_EQ(entries(static_cast<CMmsSetupDlg&>(f), find_apn_ids::OPERATOR),
                  (std::vector<std::string>{"Caf\xc3\xa9 Wireless"}));
        // Changing the country alone refills the lists below it: the plans are there without an
        // operator being picked.
        typeAhead(f, find_apn_ids::COUNTRY, u"a");
        EXPECT_EQ(entries(static_cast<CMmsSetupDlg&>(f), find_apn_ids::PLAN),
                  (std::vector<std::string>{"Mobiland", "Mobiland Click!"}));
        EXPECT_EQ(selection(static_cast<CMmsSetupDlg&>(f), find_apn_ids::PLAN), 0);
        // "Mobiland" has 8 characters and the typed text 10, so the first plan is passed over and
        // "Mobiland Click!" is selected.
        typeAhead(f, find_apn_ids::PLAN, u"mobiland c");
        f.userClick(IDOK);
    });
    // These texts belong to the second plan, which shows that the pick replaced the preselected
    // first one.
    EXPECT_EQ(stored(fields::netApn), "internetclic");
    EXPECT_EQ(stored(fields::mmsUrl), "mms.ad/mms/wapenc");
    EXPECT_EQ(stored(fields::mmsProxyIp), "192.168.21.50");
}

TEST_F(FindApn, APlanTheCameraCannotStoreIsRefusedAndTheWindowStays) {
    findAndConfirm([&](CDialogEx& f) {
        typeAhead(f, find_apn_ids::COUNTRY, u"nor");
        f.userClick(IDOK);
        EXPECT_FALSE(f.isEnded());
        // An assertion that returns is needed here because the next checks index the message list.
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_EQ(
            toUtf8(ws_.messages[0].text),
            "The camera cannot store this plan: the MMS proxy \"mms-proxy.telenor.no\" has 20 characters; "
            "the camera's field holds 15.");
        EXPECT_EQ(ws_.messages[0].icon, MbIcon::Warning);
        // The refusal left the window open, so the script has to end it before the setup can go
        // on.
        f.userCancel();
    });
    // Cancel leaves the texts the setup showed.
    EXPECT_EQ(stored(fields::mmsProxyIp), "");
}

TEST_F(FindApn, CancelLeavesTheEditsAlone) {
    store(fields::mmsApn, "typed.apn");
    findAndConfirm([](CDialogEx& f) {
        // A country is picked first so that Cancel has a choice to discard.
        typeAhead(f, find_apn_ids::COUNTRY, u"ger");
        f.userCancel();
    });
    EXPECT_EQ(stored(fields::mmsApn), "typed.apn");
}

TEST_F(FindApn, OnlyInManualMode) {
    open([](CMmsSetupDlg& d) {
        EXPECT_TRUE(d.item(mms_ids::FIND_APN).isEnabled());
        d.userSelect(mms_ids::MODE, APN_MODE_AUTO);
        EXPECT_FALSE(d.item(mms_ids::FIND_APN).isEnabled());
        d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
        EXPECT_TRUE(d.item(mms_ids::FIND_APN).isEnabled());
    });
}

TEST_F(FindApn, WithoutTheDatabaseItSaysWhyAndOpensNothing) {
    // Replaces the path set by the fixture's constructor before the setup opens.
    useProviderDatabaseFile("/nonexistent/serviceproviders.xml");
    open([&](CMmsSetupDlg& d) {
        d.userClick(mms_ids::FIND_APN);
        ASSERT_EQ(ws_.messages.size(), 1u);
        const std::string text = toUtf8(ws_.messages[0].text);
        EXPECT_NE(text.find(PROVIDER_DATABASE_REMEDY), std::string::npos) << text;
        EXPECT_NE(text.find("built-in operator presets still work"), std::string::npos) << text;
    });
    // The list of opened dialogs holds the setup alone, so the failure was reported without a find
    // window.
    EXPECT_EQ(ws_.opened, (std::vector<int>{IDD_MMS_SETUP}));
}

} // namespace

namespace {

// The Find APN window on the fixture database, opened alone with this start; the script reads it.
void openFindApn(const FindApnStart& start, const std::function<void(CDialogEx&)>& script) {
    ProviderFixtureFile file;
    // The database is read here and handed to the window, so these tests do not depend on the path
    // that the FindApn fixture sets.
    const ProviderDatabase db = readProviderDatabase(file.path());
    // These are plain tests without a fixture, so each opening brings its own window system, in
    // force until the function returns.
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    CFindApnDlg find(db, start);
    ws.expectDialog(IDD_FIND_APN, [&](CDialogEx& f) {
        script(f);
        f.userCancel();
    });
    find.DoModal();
}

std::string shownCountry(CDialogEx& f) {
    const Control& c = f.item(find_apn_ids::COUNTRY);
    // Without a selection the index is negative and would become a huge one in the cast, making
    // at() throw.
    return c.curSel() < 0 ? "" : toUtf8(c.items().at(static_cast<std::size_t>(c.curSel())));
}

TEST(FindApnStart, OpensOnTheSetupsCountryElseTheUsersElseTheFirst) {
    struct Case {
        std::string country, territory, opened;
    };
    // The setup's country wins over the territory, as in "Germany" with "is". Case is ignored, and
    // "United" is enough for "United States". "America" matches no entry, so "no" leads to Norway.
    // When neither matches, as with "Atlantis" or "zz", the first country, Andorra, is opened.
    const Case cases[] = {
        {"Germany", "is", "Germany"}, {"GERMANY", "", "Germany"}, {"United", "", "United States"},
        {"America", "no", "Norway"},  {"", "IS", "Iceland"},      {"Atlantis", "", "Andorra"},
        {"", "", "Andorra"},          {"", "zz", "Andorra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country + " / " + c.territory);
        openFindApn({c.country, c.territory, NameOrder()},
                    [&](CDialogEx& f) { EXPECT_EQ(shownCountry(f), c.opened); });
    }
}

TEST(FindApnStart, OperatorsByNameNotInDatabaseOrderAndTypeAheadStillFindsThem) {
    openFindApn({"Germany", "", NameOrder()}, [](CDialogEx& f) {
        EXPECT_EQ(entries(static_cast<CMmsSetupDlg&>(f), find_apn_ids::OPERATOR),
                  (std::vector<std::string>{"Telekom Club & Friends", "Vodafone"}));
        typeAhead(f, find_apn_ids::OPERATOR, u"vod");
        // Index 1 is the position in the sorted list, so type-ahead and selection both follow the
        // order shown.
        EXPECT_EQ(selection(static_cast<CMmsSetupDlg&>(f), find_apn_ids::OPERATOR), 1);
        // The operators of a country picked later are sorted as well, not just those present at
        // opening.
        typeAhead(f, find_apn_ids::COUNTRY, u"ice");
        EXPECT_EQ(entries(static_cast<CMmsSetupDlg&>(f), find_apn_ids::OPERATOR),
                  (std::vector<std::string>{"Nova", "S\xc3\xadminn"}));
    });
}

} // namespace
