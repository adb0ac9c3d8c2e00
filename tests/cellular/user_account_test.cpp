// SPDX-License-Identifier: Apache-2.0
// The user's own sender account, as `tarnwick-cfg providers set` writes it, reaches the camera's settings
// when the provider is picked in the 4G setup.
#include "mms_fixture.h"

#include "presets/sender_accounts_edit.h"
#include "system/mail_providers_location.h"

namespace {

class UserAccount : public MmsTest {
  protected:
    void TearDown() override {
        // The other tests' made-up accounts again.
        useTestSenderAccounts();
    }

    TempFolder folder_{"user-account"};
};

TEST_F(UserAccount, TheUsersFileWinsAndPickingGmailStoresItsAccount) {
    MailProviderLookup lookup;
    lookup.userConfigHome = folder_.path() / "config";
    lookup.systemFolder = folder_.path() / "etc";
    lookup.executableDir = folder_.path() / "bin";
    std::filesystem::create_directories(folder_.path() / "etc");
    std::ofstream(folder_.path() / "etc" / "mail-providers.conf")
        << "[Gmail]\naccount = shared@example.com\n";
    std::filesystem::create_directories(userMailProviderFile(lookup).parent_path());
    std::ofstream(userMailProviderFile(lookup))
        << withSenderAccount("", 0, "mine@example.com", "app-pw-1234");

    ASSERT_TRUE(loadMailProviderAccounts(findMailProviderFile(lookup).path));
    image().set(fields::smtpType, OTHER_PROVIDER_INDEX);
    EXPECT_EQ(open([&](CMmsSetupDlg& d) {
                  d.userSelect(mms_ids::SMTP_TYPE, 0);
                  EXPECT_EQ(shown(d, mms_ids::SMTP_EMAIL), "mine@example.com");
                  d.userClick(IDOK);
              }),
              IDOK);
    EXPECT_EQ(image().get(fields::smtpType), 0);
    EXPECT_EQ(stored(fields::smtpEmail), "mine@example.com");
    EXPECT_EQ(stored(fields::smtpPassword), "app-pw-1234");
    EXPECT_EQ(stored(fields::smtpServer), "smtp.gmail.com");
}

} // namespace
