// SPDX-License-Identifier: Apache-2.0
// The 4G setup end to end on real Qt widgets, offscreen: opened from the main window's "4G Setup"
// button, a country and an operator picked, recipients typed, OK, then "Save Config File": the saved
// file holds exactly the defaults plus what the dialog stored, every byte negated.
#include "app/tarnwick_app.h"
#include "cellular/mms_setup_dlg.h"
#include "platform/qt/qt_test_driver.h"
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "presets/mail_providers_file.h"
#include "resources/dialog_templates.h"
#include "rules/mms_commit_rules.h"
#include "rules/mms_texts.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "settings/text_field.h"
#include "system/mail_providers_location.h"
#include "system/text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int SETUP_4G_BUTTON = 1031;
constexpr int SAVE_CONFIG_BUTTON = 1117;
constexpr int EXIT_BUTTON = IDCANCEL;
constexpr int SLOVENIA = 25;
constexpr int SIMOBIL = 2;

std::string column(const OperatorPreset& p, std::size_t i) {
    return toUtf8(std::u16string(p.columns()[i]));
}

class MmsSetupOnQt : public ::testing::Test {
  protected:
    void SetUp() override { std::ranges::fill(testImage().bytes(), std::uint8_t{0}); }

    TempFolder dir_{"mms-qt"};
};

TEST_F(MmsSetupOnQt, PicksAnOperatorConfirmsAndSaves) {
    const OperatorPreset* preset = operatorPreset(SLOVENIA, SIMOBIL);
    ASSERT_NE(preset, nullptr);
    const std::filesystem::path saved = dir_.path() / "menu.cfg";

    QtTestDriver driver;
    driver.expectDialog(IDD_TARNWICK_DIALOG, [&](QtDialogHandle& main) {
        driver.expectDialog(IDD_MMS_SETUP, [&](QtDialogHandle& w) {
            EXPECT_EQ(w.title(), "4G Setup");
            // The defaults open in Auto on America's first operator, the network edits disabled.
            EXPECT_EQ(w.text(mms_ids::MODE), "Auto");
            EXPECT_EQ(w.text(mms_ids::COUNTRY), "America");
            EXPECT_FALSE(w.enabled(mms_ids::MMS_APN));
            EXPECT_EQ(w.maxLength(mms_ids::MMS_URL), 50);

            w.pick(mms_ids::COUNTRY, SLOVENIA);
            EXPECT_EQ(w.items(mms_ids::OPERATOR),
                      (std::vector<std::string>{"Debitel", "Mobitel", "SiMobil", "Tusmobil", "T-2", "BOB",
                                                "Izimobil"}));
            EXPECT_EQ(w.text(mms_ids::OPERATOR), "Debitel");
            w.pick(mms_ids::OPERATOR, SIMOBIL);
            for (std::size_t i = 0; i < NETWORK_EDITS.size(); ++i)
                EXPECT_EQ(w.text(NETWORK_EDITS[i]), column(*preset, i + 1)) << "edit " << NETWORK_EDITS[i];

            // Send Via "SMTP" (the default) closes the phone group; "BOTH" opens it.
            EXPECT_FALSE(w.enabled(mms_ids::PHONE1));
            w.pick(mms_ids::SEND_VIA, SEND_VIA_BOTH);
            EXPECT_TRUE(w.enabled(mms_ids::PHONE1));
            w.typeText(mms_ids::PHONE1, "+386 40 123");
            w.typeText(mms_ids::MAILBOX1, "a@x.com; b@y.com");

            // A built-in provider: the group is disabled and the password box masked.
            EXPECT_EQ(w.text(mms_ids::SMTP_TYPE), "Gmail");
            EXPECT_FALSE(w.enabled(mms_ids::SMTP_SERVER));
            EXPECT_EQ(w.text(mms_ids::SMTP_PASSWORD), "******");
            EXPECT_NE(w.shownText(mms_ids::SMTP_PASSWORD), "******");

            // This test reads no accounts file: OK asks whether to save without a sender; Yes saves.
            driver.answerMessageBox(IDYES);
            w.click(IDOK);
        });
        main.click(SETUP_4G_BUTTON);

        driver.answerFileDialog(saved.string());
        main.click(SAVE_CONFIG_BUTTON);
        main.click(EXIT_BUTTON);
    });
    EXPECT_FALSE(theApp.InitInstance());

    for (const std::string& p : driver.problems)
        ADD_FAILURE() << p;
    EXPECT_EQ(driver.opened, (std::vector<int>{IDD_TARNWICK_DIALOG, IDD_MMS_SETUP}));
    ASSERT_EQ(driver.messageBoxes.size(), 2u);
    EXPECT_EQ(driver.messageBoxes[0].text,
              u"Gmail has no sender account, so the camera cannot send e-mail. Save anyway?");
    EXPECT_EQ(driver.messageBoxes[1].text, u"Save Config File OK!");

    // The defaults, then what the dialog stored, written out by hand.
    CameraSettings expected;
    applyDefaults(expected);
    // OK stores every text of the setup, cleaned up: the network texts from the operator's preset
    // columns, the sender's from Gmail's row, the recipients as typed below, the others empty.
    const MailProviderPreset& gmail = *mailProvider(0);
    for (const MmsTextRow& row : MMS_TEXTS) {
        std::u16string text;
        if (row.operatorColumn != 0) text = fromUtf8(column(*preset, row.operatorColumn));
        if (row.provider) text = gmail.*row.provider;
        writeTextField(cleanedUp(row, text), expected.bytes().data() + row.offset(), row.width());
    }
    expected.set(fields::apnMode, APN_MODE_AUTO);
    expected.set(fields::countryIndex, SLOVENIA);
    expected.set(fields::operatorIndex, SIMOBIL);
    expected.set(fields::sendVia, SEND_VIA_BOTH);
    expected.set(fields::smtpType, 0);
    expected.set(fields::smtpEncrypt, static_cast<std::uint8_t>(gmail.encryption));
    expected.writeText(fields::phone, 0, u"+38640123");
    expected.writeText(fields::mailbox, 0, u"a@x.comb@y.com");

    std::vector<std::uint8_t> want(expected.bytes().begin(), expected.bytes().end());
    for (std::uint8_t& b : want)
        b = static_cast<std::uint8_t>(256 - b);
    const std::vector<std::uint8_t> file = fileBytes(saved);
    ASSERT_EQ(file.size(), 1660u);
    // Byte by byte, so that a difference names its offset (the sender password is not among them:
    // Gmail's comes from the preset file, which this test does not load).
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(file[i], want[i]) << "byte " << i;
    }
}

} // namespace

namespace {

// The sender account entered in the 4G setup's own window with the keyboard: Tab from Find APN… reaches
// "Account…", Enter opens it, the address and the masked password are typed, Enter stores them; the
// setup's address box shows the account and its OK asks nothing.
TEST_F(MmsSetupOnQt, TheSenderAccountIsEnteredWithTheKeyboardAndStoredForItsOwnerAlone) {
    const MailProviderLookup lookup{dir_.path() / "config", dir_.path() / "etc", dir_.path() / "bin"};
    readMailProviderAccountsOnFirstUse([lookup] { return findMailProviderFile(lookup).path; }, {},
                                       [lookup] { return userMailProviderFile(lookup); });
    applyDefaults(testImage());
    QtTestDriver driver;
    driver.expectDialog(IDD_MMS_SETUP, [&](QtDialogHandle& w) {
        driver.expectDialog(IDD_SENDER_ACCOUNT, [&](QtDialogHandle& a) {
            EXPECT_EQ(a.focusedId(), 1211);
            a.typeText(1211, "cam@example.net");
            a.pressTab();
            EXPECT_EQ(a.focusedId(), 1213);
            a.typeText(1213, "app-pass-1");
            EXPECT_NE(a.shownText(1213), "app-pass-1"); // masked
            a.pressEnter();
        });
        EXPECT_EQ(w.text(mms_ids::SMTP_TYPE), "Gmail");
        for (int tabs = 0; tabs < 80 && w.focusedId() != mms_ids::SENDER_ACCOUNT; ++tabs)
            w.pressTab();
        ASSERT_EQ(w.focusedId(), mms_ids::SENDER_ACCOUNT);
        w.pressEnter(); // a focused push button takes Enter
        EXPECT_EQ(w.text(mms_ids::SMTP_EMAIL), "cam@example.net");
        w.click(IDOK);
    });
    CMmsSetupDlg dlg(testImage());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    for (const std::string& p : driver.problems)
        ADD_FAILURE() << p;
    EXPECT_TRUE(driver.messageBoxes.empty());
    EXPECT_EQ(toUtf8(testImage().readText(fields::smtpEmail)), "cam@example.net");
    const SenderAccountsFile file = readSenderAccounts(userMailProviderFile(lookup));
    EXPECT_EQ(file.status, SenderAccountsStatus::Loaded);
    EXPECT_EQ(file.accounts[0].account, "cam@example.net");
    EXPECT_EQ(file.accounts[0].password, "app-pass-1");
    EXPECT_EQ(std::filesystem::status(userMailProviderFile(lookup)).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    loadMailProviderAccounts("/nonexistent/mail-providers.conf");
}

} // namespace
