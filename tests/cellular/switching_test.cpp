// SPDX-License-Identifier: Apache-2.0
// The 4G setup while it is open: Mode, Country, Operator, Send Via and Type under the user's hand.
#include "mms_fixture.h"

#include <algorithm>

namespace {

using Switching = MmsTest;

TEST_F(Switching, AutoToManualEmptiesTheNineEditsAndBackToAutoReselectsTheStoredChoice) {
    image().set(fields::apnMode, APN_MODE_AUTO);
    image().set(fields::sendVia, SEND_VIA_MMS);
    image().set(fields::countryIndex, 5);
    image().set(fields::operatorIndex, 2);
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::COUNTRY, 25);
        d.userSelect(mms_ids::OPERATOR, 6);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(25, 6));

        d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), groupShowing(NETWORK_EDITS));
        EXPECT_EQ(enabledOf(d, NETWORK_EDITS), all(MMS_GROUP)); // Send Via MMS: the MMS group only
        EXPECT_EQ(entries(d, mms_ids::OPERATOR), std::vector<std::string>{"Other"});

        d.userSelect(mms_ids::MODE, APN_MODE_AUTO);
        EXPECT_EQ(selection(d, mms_ids::COUNTRY), 5); // the committed choice, not Slovenia picked above
        EXPECT_EQ(selection(d, mms_ids::OPERATOR), 2);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR).size(), 4u);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(5, 2));
        EXPECT_TRUE(enabledOf(d, NETWORK_EDITS).empty());
    });
}

// Picking a country is enough to fill the nine edits: operator 0 is selected and its preset
// applied without a second pick. Operator 3 then replaces those texts with its own.
TEST_F(Switching, PickingACountrySelectsItsFirstOperatorAndAppliesIt) {
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::COUNTRY, 25);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR),
                  (std::vector<std::string>{"Debitel", "Mobitel", "SiMobil", "Tusmobil", "T-2", "BOB",
                                            "Izimobil"}));
        EXPECT_EQ(selection(d, mms_ids::OPERATOR), 0);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(25, 0));

        d.userSelect(mms_ids::OPERATOR, 3);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(25, 3));
        EXPECT_TRUE(enabledOf(d, NETWORK_EDITS).empty()); // applying a preset enables nothing
    });
}

// One text comes from the image and one is typed, and both must survive the two picks. The
// operator list is not refilled either and keeps its single entry "Other".
TEST_F(Switching, InManualCountryAndOperatorPicksChangeNothing) {
    image().set(fields::apnMode, APN_MODE_MANUAL);
    image().set(fields::sendVia, SEND_VIA_BOTH);
    store(fields::mmsApn, "stored.apn");
    open([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::MMS_URL, u"my.url");
        d.userSelect(mms_ids::COUNTRY, 0);
        d.userSelect(mms_ids::OPERATOR, 0);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR), std::vector<std::string>{"Other"});
        EXPECT_EQ(shown(d, mms_ids::MMS_APN), "stored.apn");
        EXPECT_EQ(shown(d, mms_ids::MMS_URL), "my.url");
    });
}

// With valid selections every sequence of handlers ends in the same enabled states: each pair of
// (Mode, Send Via) is reached from every opening pair, changing Mode first and Send Via first.
TEST_F(Switching, EnablingFollowsModeAndSendViaWhateverTheRoute) {
    // Tells for each of the four groups whether it must be enabled.
    struct Expect {
        bool mms, net, phone, mailbox;
    };
    // In Auto both network groups are off, whatever Send Via says. Phones and mailboxes follow
    // Send Via in either mode. For example, Manual with MMS enables the MMS and phone groups,
    // while Auto with Both enables phones and mailboxes alone.
    auto expected = [](int mode, int via) {
        if (mode == APN_MODE_AUTO) return Expect{false, false, via != SEND_VIA_SMTP, via != SEND_VIA_MMS};
        return Expect{via != SEND_VIA_SMTP, via != SEND_VIA_MMS, via != SEND_VIA_SMTP, via != SEND_VIA_MMS};
    };
    // Two modes and three Send Via values to open with, the same to end with, and two orders of
    // change: 2 x 3 x 2 x 3 x 2 = 72 runs. Pairs that change nothing are among them.
    for (int mode0 : {0, 1})
        for (int via0 : {0, 1, 2})
            for (int mode : {0, 1})
                for (int via : {0, 1, 2})
                    for (bool modeFirst : {true, false}) {
                        SCOPED_TRACE("from mode " + std::to_string(mode0) + " via " + std::to_string(via0) +
                                     " to mode " + std::to_string(mode) + " via " + std::to_string(via) +
                                     (modeFirst ? ", mode first" : ", send via first"));
                        image().set(fields::apnMode, static_cast<std::uint8_t>(mode0));
                        image().set(fields::sendVia, static_cast<std::uint8_t>(via0));
                        open([&](CMmsSetupDlg& d) {
                            // Typed while both groups are on, so that a group switched off has something to
                            // empty.
                            d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
                            d.userType(mms_ids::PHONE1, u"typed 1");
                            d.userType(mms_ids::MAILBOX1, u"typed@x.com");
                            // Exactly one of the two Mode lines runs, so Mode is changed once,
                            // before or after Send Via.
                            if (modeFirst) d.userSelect(mms_ids::MODE, mode);
                            d.userSelect(mms_ids::SEND_VIA, via);
                            if (!modeFirst) d.userSelect(mms_ids::MODE, mode);
                            const Expect e = expected(mode, via);
                            const std::vector<int> none;
                            // enabledOf() is compared with the full group or with nothing, so a
                            // group that is only partly switched fails.
                            EXPECT_EQ(enabledOf(d, MMS_GROUP), e.mms ? all(MMS_GROUP) : none);
                            EXPECT_EQ(enabledOf(d, NET_GROUP), e.net ? all(NET_GROUP) : none);
                            EXPECT_EQ(enabledOf(d, PHONE_GROUP), e.phone ? all(PHONE_GROUP) : none);
                            EXPECT_EQ(enabledOf(d, MAILBOX_GROUP), e.mailbox ? all(MAILBOX_GROUP) : none);
                            // A group switched off is empty, whatever was typed into it before.
                            if (!e.phone) {
                                EXPECT_EQ(shown(d, mms_ids::PHONE1), "");
                            }
                            if (!e.mailbox) {
                                EXPECT_EQ(shown(d, mms_ids::MAILBOX1), "");
                            }
                            // These controls must stay enabled on each route, or the user could
                            // not change a choice again or close the setup.
                            for (int id : {mms_ids::MODE, mms_ids::COUNTRY, mms_ids::OPERATOR,
                                           mms_ids::SMTP_TYPE, mms_ids::SEND_VIA, mms_ids::MMS_STATUS,
                                           mms_ids::NET_STATUS, IDOK, IDCANCEL})
                                EXPECT_TRUE(d.item(id).isEnabled()) << "control " << id;
                        });
                    }
}

// The controls the setup enables and disables together, as its boxes group them. A control added since
// may join a group; these stay where they are.
TEST(SwitchingGroups, EachControlIsSwitchedWithItsOwnBox) {
    using namespace mms_ids;
    // The first of each pair is the group as the setup defines it, the second the controls it must
    // contain at least.
    const std::pair<std::vector<int>, std::vector<int>> groups[] = {
        {all(MMS_GROUP), {MMS_APN, MMS_ACCOUNT, MMS_PASSWORD, MMS_URL, MMS_PROXY_IP, MMS_PROXY_PORT}},
        {all(NET_GROUP), {NET_APN, NET_ACCOUNT, NET_PASSWORD}},
        {all(PHONE_GROUP), {PHONE1, PHONE2, PHONE3}},
        {all(MAILBOX_GROUP), {MAILBOX1, MAILBOX2, MAILBOX3}},
        {all(SMTP_GROUP), {SMTP_SERVER, SMTP_PORT, SMTP_EMAIL, SMTP_PASSWORD, SMTP_ENCRYPT}},
    };
    for (const auto& [group, members] : groups) {
        // Looks up each expected member instead of comparing the lists, which leaves room for
        // further members.
        for (int id : members)
            EXPECT_NE(std::find(group.begin(), group.end(), id), group.end()) << "control " << id;
        for (const auto& other : groups) {
            // Compares addresses to skip the group itself. This works because both loops bind
            // references to elements of the same array.
            if (&other.first == &group) continue;
            for (int id : members) {
                EXPECT_EQ(std::find(other.first.begin(), other.first.end(), id), other.first.end())
                    << "control " << id;
            }
        }
    }
}

// Runs each ordered pair of types, including a type picked again, so the result must depend on the
// new type and not on the one stored at opening.
TEST_F(Switching, TypeOtherAloneEnablesTheSmtpGroup) {
    for (int from = 0; from < MAIL_PROVIDER_COUNT; ++from)
        for (int to = 0; to < MAIL_PROVIDER_COUNT; ++to) {
            SCOPED_TRACE("from type " + std::to_string(from) + " to " + std::to_string(to));
            image().set(fields::smtpType, static_cast<std::uint8_t>(from));
            open([&](CMmsSetupDlg& d) {
                d.userSelect(mms_ids::SMTP_TYPE, to);
                const bool other = to == OTHER_PROVIDER_INDEX;
                EXPECT_EQ(enabledOf(d, SMTP_GROUP), other ? all(SMTP_GROUP) : std::vector<int>{});
                // Checks both directions at once: the box shows the six asterisks for a preset
                // provider and must not show them for "Other".
                EXPECT_EQ(shown(d, mms_ids::SMTP_PASSWORD) == "******", !other);
                EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), mailProvider(to)->encryption);
            });
        }
}

// Server, password and encryption are all changed away from the stored values before the type
// leaves "Other". Coming back shows the stored ones, so the typed values are not kept across the
// switch.
TEST_F(Switching, BackToOtherShowsTheValuesReadAtOpeningNotTheTypedOnes) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    image().set(fields::smtpEncrypt, 0);
    store(fields::smtpServer, "smtp.example.org");
    store(fields::smtpPassword, "stored pw");
    open([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::SMTP_SERVER, u"typed.example.org");
        d.userType(mms_ids::SMTP_PASSWORD, u"typed pw");
        d.userSelect(mms_ids::SMTP_ENCRYPT, 2);
        d.userSelect(mms_ids::SMTP_TYPE, 0);
        // Shows that the preset really took over in between. Without this step the last three
        // checks could not tell a restored value from one that was never replaced.
        EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "cam.gmail@example.com");
        d.userSelect(mms_ids::SMTP_TYPE, OTHER_PROVIDER_INDEX);
        EXPECT_EQ(shown(d, mms_ids::SMTP_SERVER), "smtp.example.org");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PASSWORD), "stored pw");
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), 0);
    });
}

TEST_F(Switching, TypedMailboxesSurviveBothToMmsAndBack) {
    image().set(fields::sendVia, SEND_VIA_BOTH);
    open([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::MAILBOX1, u"one@x.com");
        // The second mailbox stays empty, so the final check also proves that each text returns to
        // its own edit.
        d.userType(mms_ids::MAILBOX3, u"three@x.com");
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_MMS);
        // groupShowing() without a list of texts stands for a group in which nothing is shown.
        EXPECT_EQ(shownTexts(d, MAILBOX_GROUP), groupShowing(MAILBOX_GROUP));
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
        EXPECT_EQ(shownTexts(d, MAILBOX_GROUP),
                  groupShowing(MAILBOX_GROUP,
                               {{mms_ids::MAILBOX1, "one@x.com"}, {mms_ids::MAILBOX3, "three@x.com"}}));
    });
}

// The second run saves the edits the first run emptied over the numbers it had saved.
TEST_F(Switching, SmtpTwiceLosesThePhoneTexts) {
    image().set(fields::sendVia, SEND_VIA_BOTH);
    store(fields::phone, 0, "111");
    open([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::PHONE2, u"222");
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_SMTP);
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_SMTP);
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
        EXPECT_EQ(shownTexts(d, PHONE_GROUP), groupShowing(PHONE_GROUP));
    });
    // Once only, the numbers come back.
    open([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::PHONE2, u"222");
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_SMTP);
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
        EXPECT_EQ(shownTexts(d, PHONE_GROUP),
                  groupShowing(PHONE_GROUP, {{mms_ids::PHONE1, "111"}, {mms_ids::PHONE2, "222"}}));
    });
}

} // namespace
