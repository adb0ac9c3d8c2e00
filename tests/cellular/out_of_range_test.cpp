// SPDX-License-Identifier: Apache-2.0
// Stored positions outside the preset tables (a loaded config file can hold any byte): the dialog
// opens usable, reads no row that does not exist, and OK writes back no garbage.
//
// The choice made: such a list shows no selection and no preset is applied. The texts keep what the
// image held (shown at opening by the closing exchange), OK stores the stored texts back, normalised,
// and 255 for the list without selection; with a Type outside the table the SMTP group is disabled and
// the password box masked, and OK stores the held password read from the image, never the mask.
#include "mms_fixture.h"

namespace {

class OutOfRange : public MmsTest {
  protected:
    OutOfRange() {
        image().set(fields::apnMode, APN_MODE_AUTO);
        image().set(fields::sendVia, SEND_VIA_BOTH);
        store(fields::mmsApn, "stored.apn");
        store(fields::netApn, "stored net");
        store(fields::mmsUrl, "http://stored.url");
        store(fields::mmsProxyIp, "10.0.0.1");
        store(fields::mmsProxyPort, "8080");
    }
    const std::vector<std::string> storedNetwork_ =
        networkShowing({"stored.apn", "", "", "stored net", "", "", "http://stored.url", "10.0.0.1", "8080"});
};

TEST_F(OutOfRange, CountryBeyondTheCatalogue) {
    image().set(fields::countryIndex, 200);
    image().set(fields::operatorIndex, 1);
    EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                  EXPECT_EQ(entries(d, mms_ids::COUNTRY).size(), 32u);
                  EXPECT_EQ(selection(d, mms_ids::COUNTRY), NO_SELECTION);
                  EXPECT_TRUE(entries(d, mms_ids::OPERATOR).empty());
                  EXPECT_EQ(shownTexts(d, NETWORK_EDITS), storedNetwork_);
                  EXPECT_TRUE(enabledOf(d, NETWORK_EDITS).empty());
                  d.userClick(IDOK);
              }),
              IDOK);
    EXPECT_EQ(image().get(fields::countryIndex), 255);
    EXPECT_EQ(image().get(fields::operatorIndex), 255);
    EXPECT_EQ(stored(fields::mmsApn), "stored.apn");
    EXPECT_EQ(stored(fields::netApn), "storednet");
    EXPECT_EQ(stored(fields::mmsUrl), "stored.url");
    EXPECT_EQ(stored(fields::mmsProxyIp), "10.0.0.1");
}

TEST_F(OutOfRange, CountryBeyondTheCatalogueStaysUsable) {
    image().set(fields::countryIndex, 32);
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::COUNTRY, 18);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR), std::vector<std::string>{"Vodafone"});
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(18, 0));
        d.userClick(IDOK);
    });
    EXPECT_EQ(image().get(fields::countryIndex), 18);
    EXPECT_EQ(image().get(fields::operatorIndex), 0);
}

// After Manual, the Auto lists have no country to show and the edits stay as Manual left them.
TEST_F(OutOfRange, CountryBeyondTheCatalogueAfterManualStoresWhatIsShown) {
    image().set(fields::countryIndex, 255);
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::MODE, APN_MODE_MANUAL);
        d.userSelect(mms_ids::MODE, APN_MODE_AUTO);
        EXPECT_EQ(selection(d, mms_ids::COUNTRY), NO_SELECTION);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), groupShowing(NETWORK_EDITS));
        d.userClick(IDOK);
    });
    EXPECT_EQ(image().get(fields::countryIndex), 255);
    EXPECT_EQ(stored(fields::mmsApn), "");
}

TEST_F(OutOfRange, OperatorBeyondTheCountrysRows) {
    image().set(fields::countryIndex, 0); // America: three operators
    image().set(fields::operatorIndex, 9);
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::COUNTRY), 0);
        EXPECT_EQ(entries(d, mms_ids::OPERATOR), (std::vector<std::string>{"AT&T", "T-MOBILE", "VERIZON"}));
        EXPECT_EQ(selection(d, mms_ids::OPERATOR), NO_SELECTION);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), storedNetwork_);
        d.userClick(IDOK);
    });
    EXPECT_EQ(image().get(fields::countryIndex), 0);
    EXPECT_EQ(image().get(fields::operatorIndex), 255);
    EXPECT_EQ(stored(fields::mmsApn), "stored.apn");
    EXPECT_EQ(stored(fields::mmsProxyPort), "8080");

    // Picking an operator afterwards applies it.
    image().set(fields::operatorIndex, 3); // one past the last
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::OPERATOR, 2);
        EXPECT_EQ(shownTexts(d, NETWORK_EDITS), presetTexts(0, 2));
        d.userClick(IDOK);
    });
    EXPECT_EQ(image().get(fields::operatorIndex), 2);
}

TEST_F(OutOfRange, SmtpTypeBeyondTheTable) {
    image().set(fields::smtpType, 7);
    image().set(fields::smtpEncrypt, 1);
    store(fields::smtpServer, "smtp.example.org");
    store(fields::smtpPort, "2525");
    store(fields::smtpEmail, "me@example.org");
    store(fields::smtpPassword, "stored pw");
    open([&](CMmsSetupDlg& d) {
        EXPECT_EQ(selection(d, mms_ids::SMTP_TYPE), NO_SELECTION);
        EXPECT_EQ(selection(d, mms_ids::SMTP_ENCRYPT), 1); // as stored: no row chose another
        EXPECT_TRUE(enabledOf(d, SMTP_GROUP).empty());
        EXPECT_EQ(shown(d, mms_ids::SMTP_SERVER), "smtp.example.org");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PORT), "2525");
        EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "me@example.org");
        EXPECT_EQ(shown(d, mms_ids::SMTP_PASSWORD), "******");
        d.userClick(IDOK);
    });
    EXPECT_EQ(image().get(fields::smtpType), 255);
    EXPECT_EQ(image().get(fields::smtpEncrypt), 1);
    EXPECT_EQ(stored(fields::smtpServer), "smtp.example.org");
    EXPECT_EQ(stored(fields::smtpPort), "2525");
    EXPECT_EQ(stored(fields::smtpEmail), "me@example.org");
    EXPECT_EQ(stored(fields::smtpPassword), "storedpw");
}

TEST_F(OutOfRange, SmtpTypeBeyondTheTableStaysUsable) {
    image().set(fields::smtpType, 255);
    store(fields::smtpServer, "smtp.example.org");
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::SMTP_TYPE, OTHER_PROVIDER_INDEX);
        EXPECT_EQ(enabledOf(d, SMTP_GROUP), all(SMTP_GROUP));
        EXPECT_EQ(shown(d, mms_ids::SMTP_SERVER), "smtp.example.org");
        d.userType(mms_ids::SMTP_PASSWORD, u"new pw");
        d.userClick(IDOK);
    });
    EXPECT_EQ(image().get(fields::smtpType), OTHER_PROVIDER_INDEX);
    EXPECT_EQ(stored(fields::smtpPassword), "newpw");
}

} // namespace
