// SPDX-License-Identifier: Apache-2.0
// OK of the 4G setup: what reaches the image, and that Cancel leaves every byte alone.
#include "mms_fixture.h"

#include <span>

namespace {

// The fixture for what OK and Cancel do to the image. A test prepares the image first, then opens
// the dialog on it with a script, and reads the stored fields once the dialog has closed.
class Commit : public MmsTest {
  protected:
    // Manual with every group of the network side enabled, so that the user can type everywhere.
    void manualBoth() {
        image().set(fields::apnMode, APN_MODE_MANUAL);
        image().set(fields::sendVia, SEND_VIA_BOTH);
    }

    // A copy, so that what the dialog writes later does not change the saved state it is compared
    // with.
    std::vector<std::uint8_t> snapshot() {
        auto b = image().bytes();
        return {b.begin(), b.end()};
    }

    // Runs the dialog, lets the script type and pick, then presses OK.
    void confirm(const std::function<void(CMmsSetupDlg&)>& script) {
        // The script runs while the dialog is open. OK must close it at once, so a test whose
        // input brings up a question has to queue the answer before it calls this.
        EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                      script(d);
                      d.userClick(IDOK);
                      EXPECT_TRUE(d.isEnded());
                  }),
                  IDOK);
    }
};

TEST_F(Commit, UrlLosesSpacesLeadingSlashesAndOneLowerCaseScheme) {
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"http://a/b", "a/b"}, {u"//http://a", "a"},          {u"HTTP://a", "HTTP://a"},
        {u"http://", ""},       {u"http:///x", "/x"},          {u"mms. example .com /m", "mms.example.com/m"},
        {u"/a/b", "a/b"},       {u"http://h:8002/", "h:8002/"}};
    manualBoth();
    // The rounds share one image, so each dialog opens on the address stored by the round before,
    // and typing has to replace it.
    for (auto [typed, want] : cases) {
        // The copy in the capture list gives the lambda a variable of its own, as not every
        // compiler lets a lambda capture a structured binding directly.
        confirm([&, typed = typed](CMmsSetupDlg& d) { d.userType(mms_ids::MMS_URL, std::u16string(typed)); });
        EXPECT_EQ(stored(fields::mmsUrl), want) << "typed \"" << toUtf8(std::u16string(typed)) << "\"";
    }
}

TEST_F(Commit, IpLosesItsColonAndEveryTextItsSpaces) {
    manualBoth();
    // Other is needed for the SMTP texts: with a provider from the list, OK would store the
    // provider's values instead of the typed ones.
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    confirm([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::MMS_PROXY_IP, u"10.0.0.1:8080");
        d.userType(mms_ids::MMS_PROXY_PORT, u" 80 ");
        d.userType(mms_ids::MMS_APN, u"my apn");
        d.userType(mms_ids::MMS_ACCOUNT, u"my account");
        d.userType(mms_ids::MMS_PASSWORD, u"m pass word");
        d.userType(mms_ids::NET_APN, u" net apn");
        // Two spaces in a row, to show that every space goes and not just the first.
        d.userType(mms_ids::NET_ACCOUNT, u"net  account");
        d.userType(mms_ids::NET_PASSWORD, u"n pw ");
        d.userType(mms_ids::SMTP_SERVER, u"smtp .example.org");
        d.userType(mms_ids::SMTP_PORT, u"2 5");
        d.userType(mms_ids::SMTP_EMAIL, u"me @example.org");
        d.userType(mms_ids::SMTP_PASSWORD, u"s pass");
        // With its spaces this number is 16 characters long, just what a phone edit takes. The
        // edit's limit applies to the text as typed, before OK brings it down to 13 characters.
        d.userType(mms_ids::PHONE1, u"+44 20 7946 0000");
    });
    EXPECT_EQ(stored(fields::mmsProxyIp), "10.0.0.18080");
    EXPECT_EQ(stored(fields::mmsProxyPort), "80");
    EXPECT_EQ(stored(fields::mmsApn), "myapn");
    EXPECT_EQ(stored(fields::mmsAccount), "myaccount");
    EXPECT_EQ(stored(fields::mmsPassword), "mpassword");
    EXPECT_EQ(stored(fields::netApn), "netapn");
    EXPECT_EQ(stored(fields::netAccount), "netaccount");
    EXPECT_EQ(stored(fields::netPassword), "npw");
    EXPECT_EQ(stored(fields::smtpServer), "smtp.example.org");
    EXPECT_EQ(stored(fields::smtpPort), "25");
    EXPECT_EQ(stored(fields::smtpEmail), "me@example.org");
    EXPECT_EQ(stored(fields::smtpPassword), "spass");
    EXPECT_EQ(stored(fields::phone, 0), "+442079460000");
}

TEST_F(Commit, MailboxesLoseSeparators) {
    // Both recipient groups have to be open; a closed one is stored as zeros whatever it held.
    image().set(fields::sendVia, SEND_VIA_BOTH);
    confirm([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::MAILBOX1, u"a@x.com; b@y.com");
        d.userType(mms_ids::MAILBOX2, u"c@x.com,d@y.com");
        d.userType(mms_ids::MAILBOX3, u";,e@x.com,;");
    });
    EXPECT_EQ(stored(fields::mailbox, 0), "a@x.comb@y.com");
    EXPECT_EQ(stored(fields::mailbox, 1), "c@x.comd@y.com");
    EXPECT_EQ(stored(fields::mailbox, 2), "e@x.com");
}

TEST_F(Commit, AProviderStoresItsOwnPasswordNotTheMask) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    // The old password of Other must not survive the change of provider either, so it differs from
    // the one expected below.
    store(fields::smtpPassword, "user pw");
    confirm([&](CMmsSetupDlg& d) { d.userSelect(mms_ids::SMTP_TYPE, 0); });
    // The expected server, port and encryption are read from the provider table, so a changed
    // preset needs no change here.
    const MailProviderPreset& gmail = *mailProvider(0);
    EXPECT_EQ(image().get(fields::smtpType), 0);
    EXPECT_EQ(image().get(fields::smtpEncrypt), gmail.encryption);
    EXPECT_EQ(stored(fields::smtpServer), toUtf8(gmail.server));
    EXPECT_EQ(stored(fields::smtpPort), toUtf8(gmail.port));
    EXPECT_EQ(stored(fields::smtpEmail), "cam.gmail@example.com");
    EXPECT_EQ(stored(fields::smtpPassword), "gmsecret1"); // the invented one
}

TEST_F(Commit, OtherStoresWhatItsBoxesShow) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    // Starts at 0 so that the 2 found after OK can only come from the pick below.
    image().set(fields::smtpEncrypt, 0);
    store(fields::smtpServer, "old.example.org");
    store(fields::smtpPassword, "old pw");
    confirm([&](CMmsSetupDlg& d) {
        d.userType(mms_ids::SMTP_SERVER, u"new.example.org");
        d.userType(mms_ids::SMTP_PASSWORD, u"new pw");
        d.userSelect(mms_ids::SMTP_ENCRYPT, 2);
    });
    EXPECT_EQ(image().get(fields::smtpEncrypt), 2);
    EXPECT_EQ(stored(fields::smtpServer), "new.example.org");
    EXPECT_EQ(stored(fields::smtpPassword), "newpw");
}

TEST_F(Commit, ListsWithoutSelectionStoreAllBitsSet) {
    // Each one past its list.
    image().set(fields::apnMode, 9);
    // The size of a list is the first position past its end, so the dialog opens with nothing
    // selected there.
    image().set(fields::sendVia, SEND_VIA_ENTRIES.size());
    image().set(fields::mmsStatus, MMS_STATUS_ENTRIES.size());
    image().set(fields::netStatus, 77);
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    image().set(fields::smtpEncrypt, ENCRYPT_ENTRIES.size());
    image().set(fields::countryIndex, 4);
    image().set(fields::operatorIndex, 1);
    confirm([](CMmsSetupDlg&) {});
    EXPECT_EQ(image().get(fields::apnMode), 255);
    EXPECT_EQ(image().get(fields::sendVia), 255);
    // No selection is stored as all bits set in the width of the field: 255 in one byte,
    // 0xFFFFFFFF in the statuses' four.
    EXPECT_EQ(image().get(fields::mmsStatus), 0xFFFFFFFFu);
    EXPECT_EQ(image().get(fields::netStatus), 0xFFFFFFFFu);
    EXPECT_EQ(image().get(fields::smtpEncrypt), 255);
    EXPECT_EQ(image().get(fields::smtpType), OTHER_PROVIDER_INDEX);
    // A Mode without a selection is not Auto: the carrier choice stays.
    EXPECT_EQ(image().get(fields::countryIndex), 4);
    EXPECT_EQ(image().get(fields::operatorIndex), 1);
}

TEST_F(Commit, ValidSelectionsAreStoredAsTheirPositions) {
    // The answer has to be queued before the dialog runs, because the question comes up inside OK;
    // yes lets the saving go on.
    ws_.answerMessageBox(IDYES); // Yahoo has no test account: saved all the same
    confirm([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::SEND_VIA, SEND_VIA_MMS);
        d.userSelect(mms_ids::MMS_STATUS, 1);
        d.userSelect(mms_ids::NET_STATUS, 0);
        d.userSelect(mms_ids::SMTP_TYPE, 3);
        // The operator's position counts within its country's list, so the country is picked
        // first.
        d.userSelect(mms_ids::COUNTRY, 31);
        d.userSelect(mms_ids::OPERATOR, 7);
    });
    // The script picks no mode, so this shows that the dialog opened in Auto and stored it as
    // such.
    EXPECT_EQ(image().get(fields::apnMode), APN_MODE_AUTO);
    EXPECT_EQ(image().get(fields::sendVia), SEND_VIA_MMS);
    EXPECT_EQ(image().get(fields::mmsStatus), 1u);
    EXPECT_EQ(image().get(fields::netStatus), 0u);
    EXPECT_EQ(image().get(fields::smtpType), 3);
    EXPECT_EQ(image().get(fields::countryIndex), 31);
    EXPECT_EQ(image().get(fields::operatorIndex), 7);
    // Auto stores the chosen preset, as the edits showed it.
    const auto preset = presetTexts(31, 7);
    // The order has to match that of presetTexts, since both are read with the same index below; 6
    // is the Url and 7 the proxy IP.
    const TextField network[] = {fields::mmsApn, fields::mmsAccount, fields::mmsPassword,
                                 fields::netApn, fields::netAccount, fields::netPassword,
                                 fields::mmsUrl, fields::mmsProxyIp, fields::mmsProxyPort};
    for (std::size_t i = 0; i < 9; ++i) {
        const std::u16string text = fromUtf8(preset[i]);
        // Presets pass through the same cleaning as typed texts, so the raw preset is not what to
        // expect: the Url also loses its scheme and the IP its colon.
        const std::u16string want = i == 6   ? normaliseMmsUrl(text)
                                    : i == 7 ? normaliseProxyIp(text)
                                             : withoutSpaces(text);
        EXPECT_EQ(stored(network[i]), toUtf8(want)) << "network text " << i;
    }
}

TEST_F(Commit, ManualKeepsTheCarrierChoiceAndStoresTheEditsAsShown) {
    // These two differ from the country picked below, so a carrier choice written in Manual would
    // show.
    image().set(fields::countryIndex, 12);
    image().set(fields::operatorIndex, 3);
    image().set(fields::sendVia, SEND_VIA_MMS);
    // The dialog opens in Auto, where the edits show the preset. The switch to Manual empties them
    // and does not bring this stored text back, so it is lost on OK.
    store(fields::netApn, "stored.net");
    confirm([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::COUNTRY, 2);
        d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
        d.userType(mms_ids::MMS_APN, u"typed.apn");
    });
    EXPECT_EQ(image().get(fields::countryIndex), 12);
    EXPECT_EQ(image().get(fields::operatorIndex), 3);
    EXPECT_EQ(stored(fields::mmsApn), "typed.apn");
    // Switched from Auto: what the user did not fill in is stored empty, disabled edits included.
    EXPECT_EQ(stored(fields::netApn), "");
    EXPECT_EQ(stored(fields::mmsUrl), "");
}

TEST_F(Commit, AClosedRecipientGroupIsStoredAsZeros) {
    store(fields::phone, 0, "111");
    store(fields::mailbox, 0, "a@x.com");
    // Send Via by e-mail alone closes the phone group and leaves the mailboxes open.
    image().set(fields::sendVia, SEND_VIA_SMTP);
    confirm([](CMmsSetupDlg&) {});
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint8_t* phone = image().field(fields::phone, i);
        // All 16 bytes are looked at, since an empty text would not prove that the old digits
        // behind a first zero are gone.
        EXPECT_TRUE(std::all_of(phone, phone + 16, [](std::uint8_t b) { return b == 0; })) << "phone " << i;
    }
    EXPECT_EQ(stored(fields::mailbox, 0), "a@x.com");

    image().set(fields::sendVia, SEND_VIA_MMS);
    // Stored again because the first OK has just cleared it. Mailbox 0 still holds its address
    // from the first half, so there is something to clear there too.
    store(fields::phone, 0, "111");
    confirm([](CMmsSetupDlg&) {});
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint8_t* mailbox = image().field(fields::mailbox, i);
        EXPECT_TRUE(std::all_of(mailbox, mailbox + 32, [](std::uint8_t b) { return b == 0; }))
            << "mailbox " << i;
    }
    EXPECT_EQ(stored(fields::phone, 0), "111");
}

TEST_F(Commit, TextsOfExactWidthFillTheirFieldsWithoutAZeroByte) {
    manualBoth();
    confirm([&](CMmsSetupDlg& d) {
        // These texts fill their fields to the last byte: 15 characters for the IP, 5 for the
        // port, 50 for the Url and 16 for a phone.
        d.userType(mms_ids::MMS_PROXY_IP, u"100.100.100.100");
        d.userType(mms_ids::MMS_PROXY_PORT, u"65535");
        d.userType(mms_ids::MMS_URL, std::u16string(50, u'u'));
        d.userType(mms_ids::PHONE1, std::u16string(16, u'1'));
        d.userType(mms_ids::PHONE2, std::u16string(20, u'2')); // the edit takes no more than 16
    });
    // Reads raw bytes from the image by offset, because a full field has no zero byte to mark its
    // end.
    auto bytesOf = [&](std::size_t offset, std::size_t n) {
        return std::string(image().bytes().begin() + static_cast<std::ptrdiff_t>(offset),
                           image().bytes().begin() + static_cast<std::ptrdiff_t>(offset + n));
    };
    // The IP runs straight into the port, the port straight into smtpType.
    EXPECT_EQ(bytesOf(fields::mmsProxyIp.offset, 20), "100.100.100.10065535");
    EXPECT_EQ(bytesOf(fields::mmsUrl.offset, 50), std::string(50, 'u'));
    // The first two phones lie side by side, 32 bytes in all. Without the edit's limit, the 20
    // typed digits would run four bytes beyond the second.
    EXPECT_EQ(bytesOf(fields::phone.offset, 32), std::string(16, '1') + std::string(16, '2'));
}

TEST_F(Commit, OkTouchesNoByteOutsideTheNetworkFields) {
    auto bytes = image().bytes();
    // The factor 7 is odd, so any 256 bytes in a row hold 256 different values: 3, 10, 17, up to
    // 255 at byte 36, then 6. A stray zero or a shifted copy stands out against this far better
    // than against a blank image.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Taken after the pattern is in and before the dialog opens, so that a write while opening is
    // caught as well.
    const auto before = snapshot();
    confirm([](CMmsSetupDlg&) {});
    // The setup's texts and lists, and the positions of the chosen mail provider, country and operator.
    std::vector<std::string_view> written = {"smtpType", "countryIndex", "operatorIndex"};
    // The names come from the setup's own tables, so a new text or list row is allowed here
    // without further change.
    for (const MmsTextRow& row : MMS_TEXTS)
        written.push_back(row.info->name);
    for (const MmsListRow& row : MMS_LISTS)
        written.push_back(row.info()->name);
    // One flag a byte, set over the whole width of each named field. The end of a field is the
    // offset just past its last byte.
    std::vector<bool> mayChange(SETTINGS_IMAGE_SIZE, false);
    for (const FieldInfo& f : fieldTable())
        if (std::find(written.begin(), written.end(), f.name) != written.end())
            for (std::size_t i = f.offset; i < f.end(); ++i)
                mayChange[i] = true;
    const auto after = snapshot();
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i) {
        // Bytes that may change are not looked at; whether they hold the right values is for the
        // tests above.
        if (!mayChange[i]) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
}

TEST_F(Commit, CancelAfterManyChangesLeavesEveryByte) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    image().set(fields::sendVia, SEND_VIA_BOTH);
    store(fields::phone, 0, "111");
    store(fields::smtpPassword, "pw");
    const auto before = snapshot();
    // Escape and the Cancel button have to give the same result. The second round opens on the
    // image the first one left, so it also needs that one to have changed nothing.
    for (bool escape : {false, true}) {
        EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                      d.userSelect(mms_ids::COUNTRY, 20);
                      d.userSelect(mms_ids::OPERATOR, 3);
                      // The switch to Manual changes many edits at once, and the provider picked
                      // further down does the same to the SMTP boxes; none of that may reach the
                      // image.
                      d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
                      d.userType(mms_ids::MMS_APN, u"x");
                      d.userType(mms_ids::SMTP_SERVER, u"changed.example.org");
                      d.userType(mms_ids::SMTP_PASSWORD, u"changed");
                      d.userSelect(mms_ids::SMTP_TYPE, 1);
                      d.userSelect(mms_ids::SEND_VIA, SEND_VIA_SMTP);
                      d.userSelect(mms_ids::MMS_STATUS, 0);
                      d.userSelect(mms_ids::NET_STATUS, 1);
                      d.userType(mms_ids::MAILBOX1, u"z@x.com");
                      if (escape)
                          d.userCancel();
                      else
                          d.userClick(IDCANCEL);
                  }),
                  IDCANCEL);
        // Compared as one truth value, so that a failure names the way of closing and does not
        // print the bytes of both images.
        EXPECT_TRUE(snapshot() == before) << (escape ? "escape" : "cancel button");
    }
}

TEST_F(Commit, EnterIsOk) {
    image().set(fields::sendVia, SEND_VIA_BOTH);
    EXPECT_EQ(open([](CMmsSetupDlg& d) {
                  // The space is there to show that Enter goes through the same cleaning as OK: "3
                  // 3" is stored as "33".
                  d.userType(mms_ids::PHONE3, u"3 3");
                  d.userEnter();
              }),
              IDOK);
    EXPECT_EQ(stored(fields::phone, 2), "33");
}

} // namespace

// A 4G text with a character its field cannot give back is refused by name, with the focus on its box;
// nothing of the setup is stored, lists included.
TEST_F(Commit, ACharacterAFieldCannotHoldIsRefusedAndNothingIsStored) {
    image().set(fields::apnMode, APN_MODE_MANUAL);
    image().set(fields::sendVia, SEND_VIA_BOTH);
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    store(fields::mmsApn, "old.apn");
    // One copy for all the rounds. A refused OK must store nothing, so the image has to match it
    // after each of them.
    const CameraSettings before = image();
    struct Case {
        int id;
        std::u16string typed;
        const char* message;
    };
    // The first text has more than one character outside plain ASCII, and the message names only
    // the first. The box is named together with its group, since "Account" and "Password" occur in
    // more than one.
    const Case cases[] = {
        {mms_ids::NET_ACCOUNT, u"\u0141\u00F3d\u017A",
         "\"Account\" (4G Network Settings) cannot hold the character \"\u0141\"."},
        {mms_ids::MAILBOX2, u"caf\u00E9@example.org",
         "\"MailBox 2\" (Recipient Email) cannot hold the character \"\u00E9\"."},
        {mms_ids::SMTP_PASSWORD, u"pass\u20AC",
         "\"Password\" (Server for SMTP) cannot hold the character \"\u20AC\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Emptied each round, so that the count of one below belongs to this case alone.
        ws_.messages.clear();
        EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                      d.userSelect(mms_ids::SEND_VIA, SEND_VIA_MMS); // a list changed too: not stored either
                      d.userSelect(mms_ids::SEND_VIA, SEND_VIA_BOTH);
                      d.userType(c.id, c.typed);
                      d.userClick(IDOK);
                      // A refused OK leaves the dialog open with what was typed. The script then
                      // has to cancel it, which is why the result is IDCANCEL.
                      EXPECT_FALSE(d.isEnded());
                      EXPECT_EQ(d.focusId(), c.id);
                      d.userCancel();
                  }),
                  IDCANCEL);
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_EQ(toUtf8(ws_.messages[0].text), c.message);
        EXPECT_EQ(toUtf8(ws_.messages[0].caption), " ");
        EXPECT_EQ(ws_.messages[0].icon, MbIcon::Warning);
        // The whole image is compared, not just the refused field, so a text or list stored before
        // the refusal would show.
        EXPECT_TRUE(std::ranges::equal(image().bytes(), before.bytes()));
    }
}
