// SPDX-License-Identifier: Apache-2.0
// What the 4G setup shows when it opens, from what the image holds.
#include "mms_fixture.h"

namespace {

using Opening = MmsTest;

TEST_F(Opening, ListsHoldTheirEntriesInOrder) {
    // The cleared image means Auto, the mode in which the country list holds the catalogue. In
    // Manual it would hold only "Other".
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(entries(d, mms_ids::MODE), (std::vector<std::string>{"Auto", "Manual"}));
        EXPECT_EQ(entries(d, mms_ids::SMTP_TYPE),
                  (std::vector<std::string>{"Gmail", "Hotmail", "Aol", "Yahoo", "Other"}));
        EXPECT_EQ(entries(d, mms_ids::SMTP_ENCRYPT), (std::vector<std::string>{"No SSL", "SSL", "StartTLS"}));
        EXPECT_EQ(entries(d, mms_ids::SEND_VIA), (std::vector<std::string>{"SMTP", "MMS", "BOTH"}));
        EXPECT_EQ(entries(d, mms_ids::MMS_STATUS), (std::vector<std::string>{"VGA", "QVGA", "Off"}));
        EXPECT_EQ(entries(d, mms_ids::NET_STATUS),
                  (std::vector<std::string>{"Original Image", "VGA Video", "Off"}));
        const auto countries = entries(d, mms_ids::COUNTRY);
        // This stops the script on a wrong count, so front() and back() are not called on an empty
        // list. The valid country positions are 0 to 31.
        ASSERT_EQ(countries.size(), 32u);
        EXPECT_EQ(countries.front(), "America");
        EXPECT_EQ(countries.back(), "United Kingdom");
        // The first tab stop, the Mode list, has the focus.
        EXPECT_EQ(d.focusId(), mms_ids::MODE);
    });
}

TEST_F(Opening, AutoShowsTheStoredOperatorsPresetDisabledWhateverTheImageHeld) {
    image().set(fields::apnMode, APN_MODE_AUTO);
    // Position 31 is the last of the 32 countries, United Kingdom, and operator 7 the last of its
    // eight, so both lists are tested at their upper end.
    image().set(fields::countryIndex, 31);
    image().set(fields::operatorIndex, 7);
    // These texts differ from the preset's, so the comparison below fails if the dialog shows the
    // image's texts instead of the catalogue row.
    store(fields::mmsApn, "stored.apn");
    store(fields::netApn, "stored.net");
    store(fields::mmsUrl, "stored.url");
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::COUNTRY), 31);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR).size(), 8u);
        EXPECT_EQ(selection(d, mms_ids::OPERATOR), 7);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR)[7], "Vodafone");
        // The expected texts are read from the catalogue itself, so a changed preset needs no
        // change here.
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(31, 7));
        EXPECT_TRUE(enabledOf(d, NETWORK_EDITS).empty());
    });
}

TEST_F(Opening, ManualShowsTheStoredTextsWithOtherAsCountryAndOperator) {
    image().set(fields::apnMode, APN_MODE_MANUAL);
    image().set(fields::sendVia, SEND_VIA_BOTH);
    // In the order of the preset columns that fill them.
    const std::pair<TextField, const char*> texts[] = {
        {fields::mmsApn, "m.apn"},         {fields::mmsAccount, "m acct"},   {fields::mmsPassword, "m-pw"},
        {fields::netApn, "n.apn"},         {fields::netAccount, "n-acct"},   {fields::netPassword, "n-pw"},
        {fields::mmsUrl, "mms.example/x"}, {fields::mmsProxyIp, "10.1.2.3"}, {fields::mmsProxyPort, "8080"}};
    // Collects the texts in the same order as they are stored, so that one table gives both the
    // image's content and the expected edits.
    std::vector<std::string> byColumn;
    for (const auto& [field, text] : texts) {
        store(field, text);
        byColumn.push_back(text);
    }
    // Pads the nine texts with empty ones up to the number of network edits, so an edit added
    // later is expected to be empty until it gets a row in the table above.
    const std::vector<std::string> want = networkShowing(byColumn);
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(entries(d, mms_ids::COUNTRY), std::vector<std::string>{"Other"});
        EXPECT_EQ(entries(d, mms_ids::OPERATOR), std::vector<std::string>{"Other"});
        EXPECT_EQ(selection(d, mms_ids::COUNTRY), 0);
        EXPECT_EQ(selection(d, mms_ids::OPERATOR), 0);
        // Texts are shown exactly as stored, including the space in "m acct". Normalising happens
        // when OK stores them, not at opening.
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), want);
        EXPECT_EQ(enabledOf(d, NETWORK_EDITS), all(NETWORK_EDITS));
    });
}

TEST_F(Opening, EditsAreLimitedToTheirFieldWidths) {
    open([&](CMmsSetupDlg& d) {
        // A limit that differs from the field's width would either let the user type more than can
        // be stored or cut off a valid text. The proxy's 15 is the same limit that makes the find
        // window refuse a proxy of 20 characters.
        const std::pair<int, int> limits[] = {
            {mms_ids::MMS_APN, 32},       {mms_ids::MMS_ACCOUNT, 32},   {mms_ids::MMS_PASSWORD, 32},
            {mms_ids::NET_APN, 32},       {mms_ids::NET_ACCOUNT, 32},   {mms_ids::NET_PASSWORD, 32},
            {mms_ids::MMS_URL, 50},       {mms_ids::MMS_PROXY_IP, 15},  {mms_ids::PHONE1, 16},
            {mms_ids::MAILBOX1, 32},      {mms_ids::MMS_PROXY_PORT, 5}, {mms_ids::PHONE2, 16},
            {mms_ids::PHONE3, 16},        {mms_ids::MAILBOX2, 32},      {mms_ids::MAILBOX3, 32},
            {mms_ids::SMTP_PASSWORD, 32}, {mms_ids::SMTP_PORT, 5},      {mms_ids::SMTP_SERVER, 32},
            {mms_ids::SMTP_EMAIL, 32}};
        for (auto [id, limit] : limits)
            EXPECT_EQ(d.item(id).limitText(), limit) << "edit " << id;
    });
}

// A group that Send Via switches off at opening saves its edits while they are still empty, so the
// stored numbers are neither shown nor brought back by switching the group on.
TEST_F(Opening, SendViaSmtpLosesTheStoredPhoneNumbers) {
    // The image must be filled before the dialog opens, because the loss happens during
    // initialisation.
    image().set(fields::sendVia, SEND_VIA_SMTP);
    store(fields::phone, 0, "111");
    store(fields::phone, 1, "222");
    store(fields::mailbox, 0, "a@x.com");
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(shownTexts(d, PHONE_GROUP), groupShowing(PHONE_GROUP));
        EXPECT_TRUE(enabledOf(d, PHONE_GROUP).empty());
        // The mailbox group stays on with SMTP, so its stored text comes through. Only the group
        // switched off loses its content.
        EXPECT_EQ(shown(d, mms_ids::MAILBOX1), "a@x.com");
        // Switching the group on enables its edits and shows what was saved for them, which is the
        // empty texts from opening.
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
        EXPECT_EQ(enabledOf(d, PHONE_GROUP), all(PHONE_GROUP));
        EXPECT_EQ(shownTexts(d, PHONE_GROUP), groupShowing(PHONE_GROUP));
    });
}

TEST_F(Opening, SendViaMmsLosesTheStoredMailboxes) {
    image().set(fields::sendVia, SEND_VIA_MMS);
    store(fields::mailbox, 0, "a@x.com");
    // The first and third mailboxes are filled, so the loss is checked beyond the group's first
    // edit.
    store(fields::mailbox, 2, "c@x.com");
    store(fields::phone, 0, "111");
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(shownTexts(d, MAILBOX_GROUP), groupShowing(MAILBOX_GROUP));
        EXPECT_TRUE(enabledOf(d, MAILBOX_GROUP).empty());
        // With MMS the phone group is the one left on, and it keeps its number.
        EXPECT_EQ(shown(d, mms_ids::PHONE1), "111");
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
        EXPECT_EQ(shownTexts(d, MAILBOX_GROUP), groupShowing(MAILBOX_GROUP));
    });
}

TEST_F(Opening, StoredSendViaPastTheListHasNoSelectionAndActsAsBoth) {
    image().set(fields::apnMode, APN_MODE_MANUAL);
    // The list has three entries at positions 0 to 2, so its size, 3, is the first value without
    // an entry.
    image().set(fields::sendVia, SEND_VIA_ENTRIES.size());
    store(fields::phone, 0, "111");
    store(fields::mailbox, 0, "a@x.com");
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::SEND_VIA), NO_SELECTION);
        // Neither group is switched off, so neither saves empty edits at opening, and both stored
        // texts below are still shown.
        EXPECT_EQ(enabledOf(d, PHONE_GROUP), all(PHONE_GROUP));
        EXPECT_EQ(enabledOf(d, MAILBOX_GROUP), all(MAILBOX_GROUP));
        EXPECT_EQ(shown(d, mms_ids::PHONE1), "111");
        EXPECT_EQ(shown(d, mms_ids::MAILBOX1), "a@x.com");
        EXPECT_EQ(enabledOf(d, NETWORK_EDITS), all(NETWORK_EDITS));
    });
}

TEST_F(Opening, OutOfRangeListValuesSelectNothing) {
    // Mode has two entries and MMS status three, so 2 and 3 are each one past the end.
    image().set(fields::apnMode, 2);
    image().set(fields::mmsStatus, 3);
    // A check that only compares a signed index with the number of entries would accept this
    // value, so it covers the lower bound too.
    image().set(fields::netStatus, 0x80000000u); // negative as an int
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::MODE), NO_SELECTION);
        EXPECT_EQ(selection(d, mms_ids::MMS_STATUS), NO_SELECTION);
        EXPECT_EQ(selection(d, mms_ids::NET_STATUS), NO_SELECTION);
        // A Mode without selection takes the Manual path at opening.
        EXPECT_EQ(entries(d, mms_ids::COUNTRY), std::vector<std::string>{"Other"});
    });
}

TEST_F(Opening, TypeOtherShowsTheStoredSmtpSettingsEnabled) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    // Position 2 in the encryption list is StartTLS, which differs from the built-in row's "no
    // encryption" checked at the end.
    image().set(fields::smtpEncrypt, 2);
    store(fields::smtpServer, "smtp.example.org");
    store(fields::smtpPort, "2525");
    store(fields::smtpEmail, "me@example.org");
    store(fields::smtpPassword, "my pw");
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::SMTP_TYPE), OTHER_PROVIDER_INDEX);
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), 2);
        EXPECT_EQ(shown(d, mms_ids::SMTP_SERVER), "smtp.example.org");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PORT), "2525");
        EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "me@example.org");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PASSWORD), "my pw");
        // "Other" is the type whose settings belong to the user, so its group can be edited and
        // its password is shown in plain text.
        EXPECT_EQ(enabledOf(d, SMTP_GROUP), all(SMTP_GROUP));
    });
    // The dialog's own "Other" row took the image's settings; the process-wide table is as built.
    const MailProviderPreset* other = mailProvider(OTHER_PROVIDER_INDEX);
    // The pointer is dereferenced below, so a missing row has to end the test here.
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(toUtf8(other->server), "");
    EXPECT_EQ(toUtf8(other->port), "25");
    EXPECT_EQ(other->encryption, ENCRYPTION_NONE);
}

TEST_F(Opening, AProviderTypeShowsItsRowDisabledWithThePasswordMasked) {
    // Type 1 is Hotmail, whose account comes from the invented accounts loaded before the suite
    // runs.
    image().set(fields::smtpType, 1);
    image().set(fields::smtpEncrypt, 0);
    // The image holds another server and password than the provider's row, so showing the stored
    // ones would be noticed.
    store(fields::smtpServer, "smtp.example.org");
    store(fields::smtpPassword, "my pw");
    const MailProviderPreset& hotmail = *mailProvider(1);
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), hotmail.encryption);
        EXPECT_EQ(shown(d, mms_ids::SMTP_SERVER), toUtf8(hotmail.server));
        EXPECT_EQ(shown(d, mms_ids::SMTP_PORT), toUtf8(hotmail.port));
        // The address is taken from the accounts file, while the password from the same file
        // appears only as the mask.
        EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "cam.hotmail@example.com");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PASSWORD), "******");
        EXPECT_TRUE(enabledOf(d, SMTP_GROUP).empty());
        // Whatever Type is stored, the dialog's "Other" row holds this opening's stored settings.
        d.userSelect(mms_ids::SMTP_TYPE, OTHER_PROVIDER_INDEX);
        // Picking "Other" replaces the provider's texts with the stored ones and lifts the mask,
        // although the image was never saved in between.
        EXPECT_EQ(shown(d, mms_ids::SMTP_SERVER), "smtp.example.org");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PASSWORD), "my pw");
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), 0);
    });
    // The stored server went into the dialog's own row only. If it reached the shared table, later
    // dialogs and tests would start from this one's settings.
    EXPECT_EQ(toUtf8(mailProvider(OTHER_PROVIDER_INDEX)->server), "");
}

// The "Other" row keeps an encryption the Encrypt list has no entry for; applying it selects nothing.
TEST_F(Opening, OtherWithAnUnknownEncryptionSelectsNoEncryption) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    // The encryption list has three entries, so 200 is far past its end.
    image().set(fields::smtpEncrypt, 200);
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), NO_SELECTION);
        // Switching away and back applies the row again, with the same encryption.
        d.userSelect(mms_ids::SMTP_TYPE, 0);
        // Seeing Gmail's encryption selected here proves that the list did change, so the missing
        // selection below comes from applying "Other" again and is not left over from opening.
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), mailProvider(0)->encryption);
        d.userSelect(mms_ids::SMTP_TYPE, OTHER_PROVIDER_INDEX);
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), NO_SELECTION);
    });
    // The unknown value stayed in the dialog's row and did not reach the shared table.
    EXPECT_EQ(mailProvider(OTHER_PROVIDER_INDEX)->encryption, ENCRYPTION_NONE);
}

} // namespace
