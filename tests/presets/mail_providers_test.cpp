// SPDX-License-Identifier: Apache-2.0
#include "presets/mail_providers.h"
#include "presets/mail_providers_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A folder of its own for each test's preset files.
class MailProviderFiles : public testing::Test {
  protected:
    // Each call writes the same file name, so a second call in one test replaces the first text.
    // Tests use this to put a good file where a refused one was.
    std::filesystem::path write(const std::string& text) {
        const std::filesystem::path path = folder_.path() / "mail-providers.conf";
        // The stream is a temporary, so it is closed at the end of this statement and the text is
        // on disk before the caller gets the path. Binary mode keeps the mix of \r\n and \n as
        // written, also on platforms that translate line ends.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TempFolder folder_{"mail"};
};

// One valid file with the freedoms the form allows: both line endings, both comment marks, blanks
// inside brackets and around keys and values, a tab before the equals sign, the keys in either
// order, values left empty, and a last line without a line end. Tests that append to it must begin
// with a line end of their own.
const std::string FULL_FILE = "# sender accounts\r\n"
                              "[Gmail]\r\n"
                              "account = camera@gmail.com\r\n"
                              "password = g-secret\r\n"
                              "\r\n"
                              "; Hotmail's\n"
                              "[ Hotmail ]\n"
                              "  account=cam@outlook.com  \n"
                              "password\t=\tpass=with=signs\n"
                              "[Aol]\n"
                              "password = a#1;2\n"
                              "account = cam@aol.com\n"
                              "[Yahoo]\n"
                              "account =\n"
                              "password =";

TEST(MailProviderTable, RowsInStoredOrderWithTheirServers) {
    const MailProviderTable table;
    struct Expected {
        std::u16string_view name;
        std::int32_t encryption;
        std::u16string_view server;
        std::u16string_view port;
    };
    // The position in this list is the row index, so the order matters as much as the values: the
    // accounts file's sections and OTHER_PROVIDER_INDEX both refer to rows by number.
    const Expected expected[] = {
        {u"Gmail", ENCRYPTION_SSL, u"smtp.gmail.com", u"465"},
        {u"Hotmail", ENCRYPTION_STARTTLS, u"smtp-mail.outlook.com", u"587"},
        {u"Aol", ENCRYPTION_STARTTLS, u"smtp.aol.com", u"587"},
        {u"Yahoo", ENCRYPTION_SSL, u"smtp.mail.yahoo.com", u"465"},
        {u"Other", ENCRYPTION_NONE, u"", u"25"},
    };
    // The loop below indexes this list up to MAIL_PROVIDER_COUNT. A provider added to the table
    // without a line here stops the build instead of reading past the end.
    static_assert(std::size(expected) == MAIL_PROVIDER_COUNT);
    for (int i = 0; i < MAIL_PROVIDER_COUNT; ++i) {
        SCOPED_TRACE(i);
        const MailProviderPreset* row = table.row(i);
        // An ASSERT, since the checks that follow dereference the row; a null one ends the test
        // here.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, expected[i].name);
        EXPECT_EQ(row->encryption, expected[i].encryption);
        EXPECT_EQ(row->server, expected[i].server);
        EXPECT_EQ(row->port, expected[i].port);
        EXPECT_TRUE(row->account.empty());
        EXPECT_TRUE(row->password.empty());
        // A preset server has to keep to 32 characters, the same limit the account and password
        // have. The longest here, smtp-mail.outlook.com, takes 21.
        EXPECT_LE(row->server.size(), 32u);
    }
    EXPECT_EQ(OTHER_PROVIDER_INDEX, 4);
    EXPECT_EQ(table.row(OTHER_PROVIDER_INDEX)->name, u"Other");
    // With rows 0 to 4, 5 is the first index past the end and -1 the first before it. The smallest
    // int is written as a subtraction because 2147483648 does not fit an int, and a wider type
    // would not go with the others in this list.
    for (const int outside : {-1, 5, 255, -2147483647 - 1})
        EXPECT_EQ(table.row(outside), nullptr) << outside;
}

TEST(MailProviderTable, FileSectionsNameTheProviderRows) {
    const MailProviderTable table;
    // Loaded accounts go to rows by position: what section i holds ends in row i. If the two
    // orders drifted apart, one provider's password would be offered with another's server, so the
    // names are compared index by index.
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        // The section names are narrow and the row names UTF-16. Copying character by character
        // widens them correctly because the names are plain ASCII.
        const std::u16string name(SENDER_ACCOUNT_SECTIONS[i].begin(), SENDER_ACCOUNT_SECTIONS[i].end());
        EXPECT_EQ(table.row(static_cast<int>(i))->name, name);
    }
}

TEST(MailProviderTable, OtherRowTakesWhatTheImageHeldAndKeepsItsName) {
    const MailProviderPreset other =
        otherProvider(200, u"mail.example.org", u"2525", u"me@example.org", u"pw");
    EXPECT_EQ(other.name, u"Other");
    EXPECT_EQ(other.encryption, 200); // above the three list entries, kept widened
    EXPECT_EQ(other.server, u"mail.example.org");
    EXPECT_EQ(other.port, u"2525");
    EXPECT_EQ(other.account, u"me@example.org");
    EXPECT_EQ(other.password, u"pw");
    const MailProviderPreset empty = otherProvider(255, u"", u"", u"", u"");
    EXPECT_EQ(empty.encryption, 255);
    EXPECT_EQ(empty.port, u""); // an empty stored port replaces "25"
    // The table's rows stay as built, "Other" with its defaults.
    const MailProviderTable table;
    EXPECT_EQ(table.row(0)->server, u"smtp.gmail.com");
    EXPECT_EQ(table.row(0)->encryption, ENCRYPTION_SSL);
    // mailProvider reads the table shared by the whole process, while the table above is a local
    // one. Checking both shows that otherProvider hands back a row of its own and writes to
    // neither.
    EXPECT_EQ(mailProvider(OTHER_PROVIDER_INDEX)->server, u"");
    EXPECT_EQ(mailProvider(OTHER_PROVIDER_INDEX)->port, u"25");
}

TEST_F(MailProviderFiles, PresentFileFillsTheProviderAccounts) {
    MailProviderTable table;
    // True although [Yahoo] gives both its values empty: an empty value is accepted and means no
    // account is set.
    EXPECT_TRUE(table.loadSenderAccounts(write(FULL_FILE)));
    EXPECT_EQ(table.row(0)->account, u"camera@gmail.com");
    EXPECT_EQ(table.row(0)->password, u"g-secret");
    EXPECT_EQ(table.row(1)->account, u"cam@outlook.com");
    // Only the first equals sign splits the line, so the later ones stay in the password.
    EXPECT_EQ(table.row(1)->password, u"pass=with=signs");
    EXPECT_EQ(table.row(2)->account, u"cam@aol.com");
    // The marks # and ; begin a comment only at the start of a line; inside a value they are
    // ordinary characters.
    EXPECT_EQ(table.row(2)->password, u"a#1;2");
    EXPECT_EQ(table.row(3)->account, u"");
    EXPECT_EQ(table.row(3)->password, u"");
    EXPECT_EQ(table.row(OTHER_PROVIDER_INDEX)->account, u"");
    EXPECT_EQ(table.row(0)->server, u"smtp.gmail.com");
}

TEST_F(MailProviderFiles, ByteOrderMarkAndMissingSectionsAreAccepted) {
    // Unless the three mark bytes are skipped, the first line does not begin with a bracket and
    // its header is not recognised. Yahoo is the fourth section, hence index 3 below, and the
    // providers left out of the file stay empty.
    const SenderAccountsFile file = parseSenderAccounts("\xEF\xBB\xBF[Yahoo]\naccount = y@yahoo.com\n");
    EXPECT_EQ(file.status, SenderAccountsStatus::Loaded);
    EXPECT_EQ(file.accounts[3].account, "y@yahoo.com");
    EXPECT_EQ(file.accounts[3].password, "");
    EXPECT_EQ(file.accounts[0].account, "");
}

TEST_F(MailProviderFiles, AbsentOrUnreadableFileLeavesAccountsEmpty) {
    MailProviderTable table;
    // This load has to succeed first, or the empty account checked below would prove nothing about
    // clearing.
    ASSERT_TRUE(table.loadSenderAccounts(write(FULL_FILE)));
    // A later load that fails clears what an earlier one gave.
    EXPECT_FALSE(table.loadSenderAccounts(folder_.path() / "missing.conf"));
    EXPECT_EQ(table.row(0)->account, u"");
    EXPECT_EQ(readSenderAccounts(folder_.path() / "missing.conf").status, SenderAccountsStatus::Absent);

    ASSERT_TRUE(table.loadSenderAccounts(write(FULL_FILE)));
    EXPECT_FALSE(table.loadSenderAccounts(folder_.path())); // a folder cannot be read as a file
    EXPECT_EQ(table.row(0)->account, u"");
    EXPECT_EQ(readSenderAccounts(folder_.path()).status, SenderAccountsStatus::Unreadable);

    // FULL_FILE ends without a line end, so the \n closes its last line and # opens a comment that
    // takes in all the filler. The text is valid in form and only its size, more than
    // SENDER_ACCOUNTS_FILE_LIMIT, can make it unreadable.
    std::string huge = FULL_FILE + "\n#";
    huge.append(SENDER_ACCOUNTS_FILE_LIMIT, 'x');
    EXPECT_EQ(readSenderAccounts(write(huge)).status, SenderAccountsStatus::Unreadable);
    EXPECT_EQ(readSenderAccounts(write(FULL_FILE)).status, SenderAccountsStatus::Loaded);
}

TEST_F(MailProviderFiles, MalformedFileLeavesEveryAccountEmpty) {
    const std::string malformed[] = {
        "account = a@b.c\n[Gmail]\n",                  // key before any section
        "[Gmail]\naccount a@b.c\n",                    // no '='
        "[Gmail]\nuser = a@b.c\n",                     // unknown key
        "[Other]\naccount = a@b.c\n",                  // not a provider of the file
        "[gmail]\naccount = a@b.c\n",                  // names are exact
        "[Gmail\naccount = a@b.c\n",                   // unclosed section
        "[Gmail]\naccount = a@b.c\naccount = x@y.z\n", // repeated key
        "[Gmail]\naccount = a@b.c\n[Gmail]\n",         // repeated section
    };
    for (const std::string& text : malformed) {
        SCOPED_TRACE(text);
        MailProviderTable table;
        // The valid Yahoo section in front shows that a malformed file is dropped whole, including
        // what was read before the bad line. It also changes the first case: there the key now
        // falls under [Yahoo], as a repeated account, and only the parse of the bare text below
        // meets a key before any section.
        EXPECT_FALSE(table.loadSenderAccounts(write("[Yahoo]\naccount = y@yahoo.com\n" + text)));
        for (int i = 0; i < OTHER_PROVIDER_INDEX; ++i) {
            EXPECT_EQ(table.row(i)->account, u"") << i;
            EXPECT_EQ(table.row(i)->password, u"") << i;
        }
        EXPECT_EQ(parseSenderAccounts(text).status, SenderAccountsStatus::Malformed);
    }
}

// A value that breaks the rules costs its own provider both fields, while a break in the file's
// form costs every provider theirs. The control character's literal is split before the b because
// \x takes as many hex digits as follow, and \x01b would be read as one number.
TEST_F(MailProviderFiles, RejectedValueEmptiesOnlyItsProvider) {
    // Each a Gmail section with one value that breaks the rules.
    const std::string rejected[] = {
        "account = " + std::string(22, 'a') + "@example.com\npassword = gp\n", // 34 characters
        "account = g@gmail.com\npassword = " + std::string(33, 'p') + "\n",
        "account = g@gmail.com\npassword = p\xC3\xA4ss\n", // UTF-8, not ASCII
        "account = caf\xE9@example.com\npassword = gp\n",
        "account = g@gmail.com\npassword = a\x01"
        "b\n",
        "account = g@gmail.com\npassword = two words\n", // the 4G setup's OK would remove the space
        "account = g@gmail.com\npassword = tab\there\n",
        "account = gmail.com\npassword = gp\n", // not an e-mail address
        "account = a@b@c\npassword = gp\n",
    };
    for (const std::string& gmail : rejected) {
        SCOPED_TRACE(gmail);
        MailProviderTable table;
        // False here does not mean that nothing was loaded: Hotmail's account is in place. A
        // caller that needs to know which provider was refused has to ask senderRefusal.
        EXPECT_FALSE(table.loadSenderAccounts(
            write("[Hotmail]\naccount = h@outlook.com\npassword = hp\n[Gmail]\n" + gmail)));
        // Both fields are empty even when only one was refused, so half an account is not offered.
        EXPECT_EQ(table.row(0)->account, u"");
        EXPECT_EQ(table.row(0)->password, u"");
        EXPECT_EQ(table.row(1)->account, u"h@outlook.com");
        EXPECT_EQ(table.row(1)->password, u"hp");
        EXPECT_EQ(parseSenderAccounts("[Gmail]\n" + gmail).status, SenderAccountsStatus::ValueRejected);
    }
    // Exactly 32 characters still fit.
    const SenderAccountsFile fits = parseSenderAccounts("[Aol]\npassword = " + std::string(32, 'p') + "\n");
    // A password without an account is still Loaded; the parser does not ask for the two keys
    // together.
    EXPECT_EQ(fits.status, SenderAccountsStatus::Loaded);
    EXPECT_EQ(fits.accounts[2].password.size(), 32u);
}

TEST_F(MailProviderFiles, ProcessTableIsLoadedThroughItsFunctions) {
    // This fills the table of the whole process, which outlives the test. The load of a missing
    // file further down leaves its accounts empty again for whatever test runs next.
    EXPECT_TRUE(loadMailProviderAccounts(write(FULL_FILE)));
    EXPECT_EQ(mailProvider(0)->account, u"camera@gmail.com");
    EXPECT_EQ(&mailProviderTable(), &mailProviderTable());
    // Pointers are compared, not contents: mailProvider gives the row inside the shared table, so
    // a later load shows through a pointer already held.
    EXPECT_EQ(mailProvider(2), mailProviderTable().row(2));
    EXPECT_EQ(mailProvider(5), nullptr);
    EXPECT_EQ(mailProvider(-1), nullptr);

    EXPECT_EQ(mailProvider(OTHER_PROVIDER_INDEX)->name, u"Other");

    EXPECT_FALSE(loadMailProviderAccounts(folder_.path() / "missing.conf"));
    EXPECT_EQ(mailProvider(0)->account, u"");
    // The accounts file never fills "Other": it holds the user's own server, from the image.
    EXPECT_EQ(mailProvider(OTHER_PROVIDER_INDEX)->account, u"");
}

// The window programs name the accounts file at start and read it when a window first asks for a
// provider: not before, once, with the file as it is then; an explicit file named meanwhile wins.
TEST_F(MailProviderFiles, AccountsNamedForFirstUseAreReadWhenFirstAskedFor) {
    // Tests in one process share this table, so a failed load first clears the accounts an earlier
    // test may have left.
    EXPECT_FALSE(loadMailProviderAccounts(folder_.path() / "missing.conf"));
    int located = 0, read = 0;
    std::filesystem::path reported;
    const std::filesystem::path file = folder_.path() / "mail-providers.conf";
    // The first callable gives the path when it is needed, the second is told the path once the
    // file has been read. Both capture locals by reference, so they must not be left pending when
    // the test ends.
    readMailProviderAccountsOnFirstUse(
        [&] {
            ++located;
            return file;
        },
        [&](const std::filesystem::path& f) {
            ++read;
            reported = f;
            // What the report asks of the table is what was just read, without reading again.
            EXPECT_EQ(mailProvider(0)->account, u"camera@gmail.com");
        });
    // Registering calls neither callable, which is why the file may be written after this point.
    EXPECT_EQ(located, 0);
    write(FULL_FILE); // written after start-up named it, before a window asked
    // This first question triggers the read. The two after it go through the other access
    // functions, and the counts of 1 show that they find the accounts in place and do not read
    // again.
    EXPECT_EQ(mailProvider(1)->account, u"cam@outlook.com");
    EXPECT_EQ(mailProviderRefusal(0), std::nullopt);
    EXPECT_EQ(mailProviderTable().row(2)->account, u"cam@aol.com");
    EXPECT_EQ(located, 1);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(reported, file);

    // The report callable may be left out. The file still exists and holds accounts, so a read at
    // first use would fill row 0.
    readMailProviderAccountsOnFirstUse([&] {
        ++located;
        return file;
    });
    // Even a failed explicit load cancels the pending read: row 0 stays empty and located stays at
    // 1.
    EXPECT_FALSE(loadMailProviderAccounts(folder_.path() / "missing.conf"));
    EXPECT_EQ(mailProvider(0)->account, u"");
    EXPECT_EQ(located, 1);
}

// Every problem is kept with its line and reason, for `tarnwick-cfg providers check`, and a refused
// provider keeps why, so that choosing it can say so.
TEST_F(MailProviderFiles, ProblemsAreNamedByLineAndRefusedProvidersSayWhy) {
    const SenderAccountsFile refused = parseSenderAccounts("# c\n"
                                                           "[Gmail]\n"
                                                           "password = two words\n"
                                                           "account = g@gmail.com\n"
                                                           "[Yahoo]\n"
                                                           "account = " +
                                                           std::string(33, 'y') + "\n");
    EXPECT_EQ(refused.status, SenderAccountsStatus::ValueRejected);
    ASSERT_EQ(refused.problems.size(), 2u);
    EXPECT_EQ(refused.problems[0].line, 3);
    EXPECT_EQ(
        refused.problems[0].reason,
        "[Gmail] password holds a space: the camera stores it without the spaces, so type it as one word");
    EXPECT_EQ(refused.problems[1].line, 6);
    EXPECT_EQ(refused.problems[1].reason, "[Yahoo] account is 33 characters long; its field holds 32");
    // Problems are listed in file order and name their section; refusals are indexed by provider
    // and name the line instead, since whoever asks already knows the provider.
    EXPECT_EQ(refused.refusals[0], "the password holds a space: the camera stores it without the spaces, so "
                                   "type it as one word (line 3)");
    EXPECT_EQ(refused.refusals[1], std::nullopt);
    EXPECT_EQ(refused.refusals[3], "the account is 33 characters long; its field holds 32 (line 6)");

    MailProviderTable table;
    EXPECT_FALSE(table.loadSenderAccounts(write("[Gmail]\naccount = g@gmail.com\npassword = a b\n")));
    EXPECT_EQ(table.row(0)->account, u"");
    EXPECT_EQ(table.senderRefusal(0), "the password holds a space: the camera stores it without the spaces, "
                                      "so type it as one word (line 3)");
    EXPECT_EQ(table.senderRefusal(1), std::nullopt);
    // "Other" has no section in the file and 9 is no row at all; both give no refusal, so callers
    // need not check the index first.
    EXPECT_EQ(table.senderRefusal(OTHER_PROVIDER_INDEX), std::nullopt);
    EXPECT_EQ(table.senderRefusal(9), std::nullopt);
    // A good file clears the refusals of an earlier one.
    EXPECT_TRUE(table.loadSenderAccounts(write(FULL_FILE)));
    EXPECT_EQ(table.senderRefusal(0), std::nullopt);

    const SenderAccountsFile malformed =
        parseSenderAccounts("[Gmail]\nuser = x\n[Other]\naccount = o@x.y\n[Gmail]\nno equals sign\n[Aol\n");
    EXPECT_EQ(malformed.status, SenderAccountsStatus::Malformed);
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "unknown key \"user\"; the keys are account and password"},
        {3, "unknown section [Other]; the sections are Gmail, Hotmail, Aol, Yahoo"},
        {5, "section [Gmail] a second time"},
        {6, "neither a section, a comment nor key = value"},
        {7, "a section header without its closing ]"},
    };
    ASSERT_EQ(malformed.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(malformed.problems[i].line, expected[i].first);
        EXPECT_EQ(malformed.problems[i].reason, expected[i].second);
    }
    // A malformed file refuses every provider, also those it does not mention, and each is given
    // the first problem only.
    for (const std::optional<std::string>& why : malformed.refusals)
        EXPECT_EQ(
            why,
            "the file breaks its form at line 2: unknown key \"user\"; the keys are account and password");
    EXPECT_EQ(parseSenderAccounts("account = a@b.c\n").problems.at(0).reason,
              "\"account\" before the first section");
}

TEST(SenderValueRefusal, StorableValuesPassAndEachFaultIsNamed) {
    // An empty account passes although it is no address, since the address check applies only to a
    // value that is there.
    EXPECT_FALSE(senderValueRefusal("account", ""));
    EXPECT_FALSE(senderValueRefusal("account", "cam@example.com"));
    // The tilde is the last printable ASCII character, and 32 of them just fill the field. The
    // \x7F below is the next code and is refused.
    EXPECT_FALSE(senderValueRefusal("password", std::string(32, '~')));
    EXPECT_FALSE(senderValueRefusal("password", "!#$%&'()*+,-./:;<=>?@[]^_`{|}"));
    EXPECT_EQ(senderValueRefusal("password", "a b"),
              "password holds a space: the camera stores it without the spaces, so type it as one word");
    EXPECT_EQ(senderValueRefusal("password", std::string(33, 'p')),
              "password is 33 characters long; its field holds 32");
    EXPECT_EQ(senderValueRefusal("password", "\x7F"),
              "password holds a character the camera cannot store (printable ASCII only)");
    // An address needs text on both sides of the @ sign.
    EXPECT_EQ(senderValueRefusal("account", "@example.com"), "account is not an e-mail address");
    EXPECT_EQ(senderValueRefusal("account", "cam@"), "account is not an e-mail address");
}

} // namespace
