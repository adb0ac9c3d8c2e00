// SPDX-License-Identifier: Apache-2.0
// The 4G setup's OK warns when the camera could not send with what it stores, then stores it all the
// same; a provider without a sender account is asked about once, not warned of again.
#include "mms_fixture.h"

#include "rules/meanings.h"
#include "rules/mms_lists.h"

namespace {

using SendingWarning = MmsTest;

// Every case must end in IDOK with the choice stored, whether or not there is a warning.
TEST_F(SendingWarning, OkTellsWhatCannotWorkAndStoresAllTheSame) {
    // One row per setup: the selections, the texts typed after them, and the warnings expected. An
    // empty list means that no message may appear.
    struct Case {
        const char* name;
        int sendVia, mmsStatus, netStatus;
        std::function<void(CMmsSetupDlg&)> fill; // in Manual mode
        std::vector<std::u16string_view> told;
    };
    const auto typeMms = [](CMmsSetupDlg& d) {
        d.userType(mms_ids::MMS_APN, u"mms.example");
        d.userType(mms_ids::MMS_URL, u"mms.example/mmsc");
    };
    // Status 2 switches a channel off: the last row sets both to 2 and expects no warning although
    // nothing is filled in. The rows for one channel switch the other off, so that its gaps are
    // not reported.
    const Case cases[] = {
        {"MMS with nothing to send with",
         SEND_VIA_MMS,
         0,
         2,
         [](CMmsSetupDlg&) {},
         {meaning_texts::WARN_NO_MMS_SERVER, meaning_texts::WARN_NO_MMS_APN, meaning_texts::WARN_NO_PHONE}},
        {"MMS to nobody", SEND_VIA_MMS, 1, 2, typeMms, {meaning_texts::WARN_NO_PHONE}},
        {"MMS that works",
         SEND_VIA_MMS,
         1,
         2,
         [&](CMmsSetupDlg& d) {
             typeMms(d);
             d.userType(mms_ids::PHONE1, u"+15551234567");
         },
         {}},
        {"e-mail through Other with no server and no recipient",
         SEND_VIA_SMTP,
         2,
         0,
         [](CMmsSetupDlg& d) {
             d.userType(mms_ids::NET_APN, u"web.example");
             d.userSelect(mms_ids::SMTP_TYPE, OTHER_PROVIDER_INDEX);
             // Emptied on purpose, so that the case does not depend on what the box held before.
             d.userType(mms_ids::SMTP_SERVER, u"");
         },
         {meaning_texts::WARN_NO_SMTP_SERVER, meaning_texts::WARN_NO_MAILBOX}},
        {"sending switched off", SEND_VIA_BOTH, 2, 2, [](CMmsSetupDlg&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws_.messages.clear();
        EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                      // Manual mode is chosen before the case types its own APN and server
                      // address.
                      d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
                      d.userSelect(mms_ids::SEND_VIA, c.sendVia);
                      d.userSelect(mms_ids::MMS_STATUS, c.mmsStatus);
                      d.userSelect(mms_ids::NET_STATUS, c.netStatus);
                      c.fill(d);
                      d.userClick(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(image().get(fields::sendVia), c.sendVia) << "stored although it cannot work";
        if (c.told.empty()) {
            // The text after << is evaluated only when the check fails, that is when there is a
            // message, so front() is not called on an empty list.
            EXPECT_TRUE(ws_.messages.empty()) << toUtf8(ws_.messages.front().text);
            continue;
        }
        // Several warnings share one box; the user confirms once.
        ASSERT_EQ(ws_.messages.size(), 1u);
        const ScriptedWindowSystem::Message& m = ws_.messages[0];
        EXPECT_EQ(m.icon, MbIcon::Warning);
        EXPECT_EQ(m.buttons, MbButtons::Ok);
        EXPECT_EQ(m.ownerTemplate, IDD_MMS_SETUP);
        EXPECT_TRUE(m.text.starts_with(meaning_texts::SENDING_WILL_NOT_WORK));
        // Each warning adds one line break after the opening sentence, so three warnings make
        // three. Together with the search below, this also rules out warnings that the case does
        // not expect.
        EXPECT_EQ(std::count(m.text.begin(), m.text.end(), u'\n'), static_cast<long>(c.told.size()));
        for (std::u16string_view warning : c.told)
            EXPECT_NE(m.text.find(warning), std::u16string::npos) << toUtf8(warning) << "\n"
                                                                  << toUtf8(m.text);
    }
}

TEST_F(SendingWarning, AProviderWithoutAnAccountIsAskedAboutOnce) {
    // Aol has no account among the test's: the question, answered Yes, and no warning of it after.
    ws_.answerMessageBox(IDYES);
    EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                  d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
                  d.userSelect(mms_ids::SEND_VIA, SEND_VIA_SMTP);
                  d.userSelect(mms_ids::NET_STATUS, 0);
                  // The APN and the recipient are filled in, so the missing account is the only
                  // thing left to complain of.
                  d.userType(mms_ids::NET_APN, u"web.example");
                  d.userType(mms_ids::MAILBOX1, u"ann@example.org");
                  d.userSelect(mms_ids::SMTP_TYPE, 2);
                  d.userClick(IDOK);
              }),
              IDOK);
    // The question must be the only message. A second one would be the warning that repeats what
    // the user has just answered.
    ASSERT_EQ(ws_.messages.size(), 1u);
    EXPECT_EQ(ws_.messages[0].buttons, MbButtons::YesNo);
    EXPECT_EQ(toUtf8(ws_.messages[0].text),
              "Aol has no sender account, so the camera cannot send e-mail. Save anyway?");
    EXPECT_EQ(image().get(fields::smtpType), 2);
}

} // namespace
