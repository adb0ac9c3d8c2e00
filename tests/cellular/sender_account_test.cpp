// SPDX-License-Identifier: Apache-2.0
// The 4G setup's "Account…" window: a built-in provider's sender account entered in the window lands in
// the user's own accounts file (what `providers check` accepts, for its owner alone) and in the setup's
// address box; a refused value or account is said; OK without an account asks before it saves.
#include "mms_fixture.h"

#include "cellular/sender_account_dlg.h"
#include "presets/mail_providers_file.h"
#include "system/mail_providers_location.h"

namespace {

// Points the lookup of the accounts file at a temporary folder, so that a test neither reads nor
// changes the accounts of the person who runs it.
class SenderAccount : public MmsTest {
  protected:
    SenderAccount() {
        lookup_.userConfigHome = folder_.path() / "config";
        lookup_.systemFolder = folder_.path() / "etc";
        lookup_.executableDir = folder_.path() / "bin";
        // Functions are passed rather than paths, and the first of them looks for the file in use
        // while the third names the user's own file. They capture this fixture, so they may be
        // called only while it lives.
        readMailProviderAccountsOnFirstUse([this] { return findMailProviderFile(lookup_).path; }, {},
                                           [this] { return userMailProviderFile(lookup_); });
    }
    // Has to replace the functions set in the constructor, which refer to this object. A
    // destructor's body runs before the members are destroyed, so lookup_ is still valid at this
    // point.
    ~SenderAccount() override { useTestSenderAccounts(); }

    std::filesystem::path userFile() const { return userMailProviderFile(lookup_); }
    void writeUserFile(std::string_view text) {
        // The folder is not there in a fresh fixture, and opening a file for writing does not
        // create it.
        std::filesystem::create_directories(userFile().parent_path());
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // closed and complete when the statement ends.
        std::ofstream(userFile(), std::ios::binary) << text;
    }

    // In the setup: Type row `row`, "Account…", the window's script, then the setup's OK or Cancel.
    int throughAccount(int row, const std::function<void(CDialogEx&)>& account, bool ok = true) {
        CMmsSetupDlg dlg(testImage());
        // Both scripts are set before DoModal, because the account window opens from inside the
        // first script, at the click on its button. The value returned is the setup's result, not
        // that of the account window.
        ws_.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
            d.userSelect(mms_ids::SMTP_TYPE, row);
            d.userClick(mms_ids::SENDER_ACCOUNT);
            d.userClick(ok ? IDOK : IDCANCEL);
        });
        ws_.expectDialog(IDD_SENDER_ACCOUNT, account);
        return dlg.DoModal();
    }

    TempFolder folder_{"sender-account"};
    MailProviderLookup lookup_;
};

// Rows 0 to 3 are the built-in providers. "Other" has its account typed straight into the setup,
// so the button is disabled there.
TEST_F(SenderAccount, OnlyABuiltInProviderHasTheButton) {
    struct Case {
        int row;
        bool enabled;
    };
    for (const Case c :
         {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, true}, Case{OTHER_PROVIDER_INDEX, false}}) {
        SCOPED_TRACE(c.row);
        open([&](CMmsSetupDlg& d) {
            d.userSelect(mms_ids::SMTP_TYPE, c.row);
            EXPECT_EQ(d.item(mms_ids::SENDER_ACCOUNT).isEnabled(), c.enabled);
            d.userClick(IDCANCEL);
        });
    }
}

// Follows one account through its three stations: the window, the address box of the setup, and
// then both the camera settings and the accounts file.
TEST_F(SenderAccount, TheWindowWritesWhatTheCheckAcceptsForItsOwnerAloneAndOkStoresIt) {
    std::string shownAfter;
    CMmsSetupDlg dlg(testImage());
    ws_.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
        d.userSelect(mms_ids::SMTP_TYPE, 2);
        d.userClick(mms_ids::SENDER_ACCOUNT);
        // Read after the account window has closed and before OK, so it shows that the address box
        // is refreshed at once and not only when the setup is saved.
        shownAfter = toUtf8(d.item(mms_ids::SMTP_EMAIL).text());
        d.userClick(IDOK);
    });
    ws_.expectDialog(IDD_SENDER_ACCOUNT, [](CDialogEx& a) {
        EXPECT_EQ(toUtf8(a.windowText()), "Aol Account");
        EXPECT_EQ(a.item(sender_account_ids::PASSWORD).text(), u""); // nothing to show
        a.userType(sender_account_ids::EMAIL, u"trail.cam@example.org");
        a.userType(sender_account_ids::PASSWORD, u"abcd-efgh-ijkl");
        // Enter must act as OK here: the window ends and the values are written.
        a.userEnter();
        EXPECT_TRUE(a.isEnded());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shownAfter, "trail.cam@example.org");
    EXPECT_EQ(stored(fields::smtpEmail), "trail.cam@example.org");
    EXPECT_EQ(stored(fields::smtpPassword), "abcd-efgh-ijkl");
    // The provider has an account by now, so OK has nothing to ask.
    EXPECT_TRUE(ws_.messages.empty());

    // Read back with the reader of accounts files, so that what the window wrote must also parse
    // without problems. Index 2 is the row that was selected in the setup.
    const SenderAccountsFile file = readSenderAccounts(userFile());
    EXPECT_EQ(file.status, SenderAccountsStatus::Loaded);
    EXPECT_TRUE(file.problems.empty());
    EXPECT_EQ(file.accounts[2].account, "trail.cam@example.org");
    EXPECT_EQ(file.accounts[2].password, "abcd-efgh-ijkl");
#ifndef _WIN32
    // For its owner alone (on Windows an ACL does this: tests/windows/private_file_test.cpp).
    namespace fs = std::filesystem;
    // The mask drops the special bits and leaves the permissions for owner, group and others. The
    // file must come to 0600 and its folder to 0700.
    EXPECT_EQ(fs::status(userFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(userFile().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
}

// Each case breaks one value and expects the focus on the box that holds it, so the user can
// correct it without losing the other entry.
TEST_F(SenderAccount, ARefusedValueIsSaidTheWindowStaysAndNothingIsWritten) {
    struct Case {
        std::u16string account, password;
        std::string message;
        int focus;
    };
    const Case cases[] = {
        {u"", u"pw-1234", "Gmail: the account is empty.", sender_account_ids::EMAIL},
        {u"no-at-sign", u"pw-1234", "Gmail: the account is not an e-mail address.",
         sender_account_ids::EMAIL},
        {u"a@b.com", u"", "Gmail: the password is empty.", sender_account_ids::PASSWORD},
        {u"a@b.com", u"two words",
         "Gmail: the password holds a space: the camera stores it without the spaces, so type it as one "
         "word.",
         sender_account_ids::PASSWORD},
        {u"a@b.com", u"p\u00e4ss",
         "Gmail: the password holds a character the camera cannot store (printable ASCII only).",
         sender_account_ids::PASSWORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages add up from case to case, and the count below is meant for one case.
        ws_.messages.clear();
        throughAccount(
            0,
            [&](CDialogEx& a) {
                a.userType(sender_account_ids::EMAIL, c.account);
                a.userType(sender_account_ids::PASSWORD, c.password);
                a.userClick(IDOK);
                // A refusal leaves the window open, so the script has to cancel it itself before
                // the setup can go on to its own Cancel.
                EXPECT_FALSE(a.isEnded());
                ASSERT_EQ(ws_.messages.size(), 1u);
                EXPECT_EQ(toUtf8(ws_.messages[0].text), c.message);
                EXPECT_EQ(a.focusId(), c.focus);
                a.userCancel();
            },
            false);
        EXPECT_FALSE(std::filesystem::exists(userFile()));
    }
}

// The file's third line holds a password with a space. The setup reports it in a message, and the
// window repeats the reason in its note. The line number is part of both texts.
TEST_F(SenderAccount, ARefusedAccountOfTheFileIsSaidInTheSetupAndInTheWindow) {
    writeUserFile("[Gmail]\naccount = cam@example.com\npassword = has space\n");
    std::string note;
    throughAccount(
        0,
        [&](CDialogEx& a) {
            // Kept in a variable because the window and its items are gone when the texts are
            // compared.
            note = toUtf8(a.item(sender_account_ids::NOTE).text());
            a.userCancel();
        },
        false);
    ASSERT_FALSE(ws_.messages.empty());
    EXPECT_EQ(toUtf8(ws_.messages[0].text), "Gmail has no sender account: the password holds a space: the "
                                            "camera stores it without the spaces, so type it as one word "
                                            "(line 3). Account… sets one.");
    EXPECT_EQ(note, "Not used: the password holds a space: the camera stores it without the spaces, so type "
                    "it as one word (line 3).");
}

// The image starts with "Other" so that the outcome is visible: No leads back to the setup and,
// after Cancel, leaves that value stored, while Yes stores row 3.
TEST_F(SenderAccount, OkWithoutAnAccountAsksAndOnlyYesSaves) {
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    struct Case {
        int answer;
        int result;
        int storedType;
    };
    for (const Case c : {Case{IDNO, IDCANCEL, OTHER_PROVIDER_INDEX}, Case{IDYES, IDOK, 3}}) {
        SCOPED_TRACE(c.answer);
        ws_.messages.clear();
        // Given before the setup opens, since the question comes up during the click on OK inside
        // the script.
        ws_.answerMessageBox(c.answer);
        EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                      d.userSelect(mms_ids::SMTP_TYPE, 3);
                      d.userClick(IDOK);
                      EXPECT_EQ(d.isEnded(), c.answer == IDYES);
                      if (!d.isEnded()) {
                          // After No the focus is on the button that can put the missing account
                          // right.
                          EXPECT_EQ(d.focusId(), mms_ids::SENDER_ACCOUNT);
                          d.userClick(IDCANCEL);
                      }
                  }),
                  c.result);
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_EQ(toUtf8(ws_.messages[0].text),
                  "Yahoo has no sender account, so the camera cannot send e-mail. Save anyway?");
        EXPECT_EQ(ws_.messages[0].buttons, MbButtons::YesNo);
        EXPECT_EQ(image().get(fields::smtpType), c.storedType);
    }
}

// The order is the point of this test: the first opening finds no account, then the file appears,
// and the second opening must show it. An answer remembered from the first opening would leave the
// box empty.
TEST_F(SenderAccount, AnAccountStoredSinceTheLastOpeningIsUsed) {
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::SMTP_TYPE, 1);
        EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "");
        d.userClick(IDCANCEL);
    });
    writeUserFile("[Hotmail]\naccount = later@example.com\npassword = later-pw\n");
    open([&](CMmsSetupDlg& d) {
        d.userSelect(mms_ids::SMTP_TYPE, 1);
        EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "later@example.com");
        d.userClick(IDCANCEL);
    });
}

TEST_F(SenderAccount, TheOtherProvidersOfTheFileInUseStay) {
    // There is no user file yet, so the file in the system folder is the one in use.
    std::filesystem::create_directories(lookup_.systemFolder);
    std::ofstream(lookup_.systemFolder / "mail-providers.conf", std::ios::binary)
        << "# shared\n[Yahoo]\naccount = shared@example.com\npassword = shared-pw\n";
    // The setup itself is cancelled, yet the account is expected in the file: the OK of the
    // account window writes it at once.
    throughAccount(
        0,
        [](CDialogEx& a) {
            a.userType(sender_account_ids::EMAIL, u"mine@example.com");
            a.userType(sender_account_ids::PASSWORD, u"mine-pw");
            a.userClick(IDOK);
        },
        false);
    const SenderAccountsFile file = readSenderAccounts(userFile());
    EXPECT_EQ(file.accounts[0].account, "mine@example.com");
    // The entry comes from the shared file, whose contents are carried into the new user file
    // along with the added account. Without that, the user file would take its place and lose this
    // provider.
    EXPECT_EQ(file.accounts[3].account, "shared@example.com");
    // The comment line is kept too; with its line end it is nine characters long.
    EXPECT_EQ(file.text.substr(0, 9), "# shared\n");
}

} // namespace
