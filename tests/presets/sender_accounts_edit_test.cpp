// SPDX-License-Identifier: Apache-2.0
// Setting one provider's account in a preset file's text keeps everything else as it was.
#include "presets/mail_providers_file.h"
#include "presets/sender_accounts_edit.h"

#include <gtest/gtest.h>

namespace {

TEST(WithSenderAccount, RewritesKeysInPlaceAddsMissingOnesAndSections) {
    struct Case {
        std::string text;
        std::size_t section;
        std::string expected;
    };
    const Case cases[] = {
        // Both keys there: rewritten where they stand, comments and the other providers kept.
        {"# mine\n[Gmail]\n; note\n  password = old \naccount=old@x.y\n[Aol]\naccount = a@aol.com\n", 0,
         "# mine\n[Gmail]\n; note\npassword = pw\naccount = new@x.y\n[Aol]\naccount = a@aol.com\n"},
        // A key missing: it follows the section's header.
        {"[ Hotmail ]\naccount = h@x.y\n\n[Yahoo]\n", 1,
         "[ Hotmail ]\npassword = pw\naccount = new@x.y\n\n[Yahoo]\n"},
        // The same key names under another section are left alone.
        {"[Gmail]\naccount = g@x.y\npassword = g\n", 3,
         "[Gmail]\naccount = g@x.y\npassword = g\n\n[Yahoo]\naccount = new@x.y\npassword = pw\n"},
        // An empty text; a text without a last line end.
        {"", 2, "[Aol]\naccount = new@x.y\npassword = pw\n"},
        {"# c", 2, "# c\n\n[Aol]\naccount = new@x.y\npassword = pw\n"},
        // A commented-out key is no key.
        {"[Aol]\n# account = old\n", 2, "[Aol]\naccount = new@x.y\npassword = pw\n# account = old\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string out = withSenderAccount(c.text, c.section, "new@x.y", "pw");
        EXPECT_EQ(out, c.expected);
        const SenderAccountsFile file = parseSenderAccounts(out);
        EXPECT_EQ(file.status, SenderAccountsStatus::Loaded);
        EXPECT_EQ(file.accounts[c.section].account, "new@x.y");
        EXPECT_EQ(file.accounts[c.section].password, "pw");
    }
}

} // namespace
