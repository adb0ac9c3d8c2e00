// SPDX-License-Identifier: Apache-2.0
#include "presets/mail_providers.h"

#include "presets/mail_providers_file.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// Holds the five mail-provider rows and fills the sender accounts of the first four from a preset
// file. The constructor sets names, servers and ports; loadSenderAccounts then overwrites
// accounts, passwords and refusals by position, and the free functions forward to one table shared
// by the process. Row pointers lead straight into that table, so a load changes the texts behind
// pointers already handed out.
std::u16string widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

struct AccountsPlaces {
    std::function<std::filesystem::path()> locate;
    std::function<std::filesystem::path()> userFile;
    std::filesystem::path lastRead;
    bool read = true; // nothing left to read on first use
    std::function<void(const std::filesystem::path&)> whenRead;
};

AccountsPlaces& accountsPlaces() {
    static AccountsPlaces places;
    return places;
}

MailProviderTable& processTable() {
    static MailProviderTable table;
    if (AccountsPlaces& places = accountsPlaces(); !places.read) {
        // Marked before it runs: what `whenRead` asks of the table must not read the file again.
        places.read = true;
        places.lastRead = places.locate ? places.locate() : std::filesystem::path();
        table.loadSenderAccounts(places.lastRead);
        if (const auto whenRead = std::exchange(places.whenRead, {})) whenRead(places.lastRead);
    }
    return table;
}

} // namespace

MailProviderTable::MailProviderTable()
    : rows_{{
          {u"Gmail", ENCRYPTION_SSL, u"smtp.gmail.com", u"465", {}, {}},
          {u"Hotmail", ENCRYPTION_STARTTLS, u"smtp-mail.outlook.com", u"587", {}, {}},
          // Port 587 with StartTLS, not "No SSL": a plain session would send the account password in the
          // clear, and the provider refuses plain logins.
          {u"Aol", ENCRYPTION_STARTTLS, u"smtp.aol.com", u"587", {}, {}},
          {u"Yahoo", ENCRYPTION_SSL, u"smtp.mail.yahoo.com", u"465", {}, {}},
          {u"Other", ENCRYPTION_NONE, {}, u"25", {}, {}},
      }} {}

const MailProviderPreset* MailProviderTable::row(int position) const {
    if (position < 0 || position >= MAIL_PROVIDER_COUNT) return nullptr;
    return &rows_[static_cast<std::size_t>(position)];
}

bool MailProviderTable::loadSenderAccounts(const std::filesystem::path& presetFile) {
    const SenderAccountsFile file = readSenderAccounts(presetFile);
    // Section i belongs to row i, so both lists must keep the same order. Empty results are
    // assigned too, which clears what an earlier load left; row 4 is not touched.
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        rows_[i].account = widen(file.accounts[i].account);
        rows_[i].password = widen(file.accounts[i].password);
        refusals_[i] = file.refusals[i];
    }
    // False for an absent file as well, though no row then has a refusal.
    return file.status == SenderAccountsStatus::Loaded;
}

std::optional<std::string> MailProviderTable::senderRefusal(int position) const {
    // Position 4 passes this check but its refusal is never set, so it also yields nothing.
    if (position < 0 || position >= MAIL_PROVIDER_COUNT) return std::nullopt;
    return refusals_[static_cast<std::size_t>(position)];
}

const MailProviderTable& mailProviderTable() {
    return processTable();
}

const MailProviderPreset* mailProvider(int position) {
    return processTable().row(position);
}

bool loadMailProviderAccounts(const std::filesystem::path& presetFile) {
    // The file named here replaces one left to be read on first use.
    accountsPlaces() = {[presetFile] { return presetFile; }, {}, presetFile, true, {}};
    return processTable().loadSenderAccounts(presetFile);
}

void readMailProviderAccountsOnFirstUse(std::function<std::filesystem::path()> locate,
                                        std::function<void(const std::filesystem::path&)> whenRead,
                                        std::function<std::filesystem::path()> userFile) {
    accountsPlaces() = {std::move(locate), std::move(userFile), {}, false, std::move(whenRead)};
}

void rereadMailProviderAccounts() {
    MailProviderTable& table = processTable();
    AccountsPlaces& places = accountsPlaces();
    if (!places.locate) return;
    places.lastRead = places.locate();
    table.loadSenderAccounts(places.lastRead);
}

std::filesystem::path mailProviderAccountsFile() {
    processTable();
    return accountsPlaces().lastRead;
}

std::filesystem::path mailProviderUserFile() {
    const AccountsPlaces& places = accountsPlaces();
    return places.userFile ? places.userFile() : std::filesystem::path();
}

std::optional<std::string> mailProviderRefusal(int position) {
    return processTable().senderRefusal(position);
}

MailProviderPreset otherProvider(std::int32_t encryption, std::u16string server, std::u16string port,
                                 std::u16string account, std::u16string password) {
    return {processTable().row(OTHER_PROVIDER_INDEX)->name,
            encryption,
            std::move(server),
            std::move(port),
            std::move(account),
            std::move(password)};
}
