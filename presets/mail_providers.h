// SPDX-License-Identifier: Apache-2.0
// The mail-provider presets of the SMTP "Type" list. Positions are stored in config files (smtpType),
// so the order of the rows is part of the file format.
//
// Rows 0 to 3 are public mail services; their sender account and password are settings read from the
// preset file supplied with the program (mail_providers_file.h), never program constants. Row 4, "Other",
// stands for the user's own server: the table keeps only its name and its defaults, and the 4G setup
// builds its own "Other" row from the stored settings each time it opens (otherProvider).
//
// Texts are UTF-16, as the windows hold them.
#pragma once

#include "settings/field_table.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int MAIL_PROVIDER_COUNT = 5;
inline constexpr int OTHER_PROVIDER_INDEX = 4;

// Positions in the "Encrypt" list.
inline constexpr std::int32_t ENCRYPTION_NONE = 0;     // "No SSL"
inline constexpr std::int32_t ENCRYPTION_SSL = 1;      // "SSL"
inline constexpr std::int32_t ENCRYPTION_STARTTLS = 2; // "StartTLS"

struct MailProviderPreset {
    std::u16string name;
    std::int32_t encryption = ENCRYPTION_NONE; // any value the settings image held, for "Other"
    std::u16string server;
    std::u16string port; // decimal digits, as the settings image stores it
    std::u16string account;
    std::u16string password; // never printed or logged
};

// The fields of the settings image that a sender account and its password end in, which limit them.
// (The 4G setup's table of texts checks at compile time that its rows put them there.)
inline constexpr const FieldInfo& SENDER_ACCOUNT_FIELD = fieldInfo("smtpEmail");
inline constexpr const FieldInfo& SENDER_PASSWORD_FIELD = fieldInfo("smtpPassword");

class MailProviderTable {
  public:
    // The built-in rows with empty sender accounts, and "Other" as No SSL, no server, port "25".
    MailProviderTable();

    // The row at this position, or nullptr outside 0 to 4 (a config file may hold any byte there).
    const MailProviderPreset* row(int position) const;

    // Replaces the sender accounts of rows 0 to 3 with those of the preset file. Rows the file does not
    // supply, or whose values it breaks the rules for, hold empty texts; an absent, unreadable or
    // malformed file leaves all four empty. True when the file was read and every value accepted.
    bool loadSenderAccounts(const std::filesystem::path& presetFile);

    // Why row 0 to 3 holds no account although the file meant to give it one ("the password holds a
    // space, ... (line 7)"); nothing when the row holds what the file gave, and for every other position.
    // (The shape of a refusal: mail_providers_file.h.)
    std::optional<std::string> senderRefusal(int position) const;

  private:
    std::array<MailProviderPreset, MAIL_PROVIDER_COUNT> rows_;
    std::array<std::optional<std::string>, MAIL_PROVIDER_COUNT> refusals_;
};

// The process-wide table: built on first use. Its accounts come from the file loadMailProviderAccounts
// names, or from the one readMailProviderAccountsOnFirstUse locates when anything first asks the table
// for a provider. rereadMailProviderAccounts reads that file again (the 4G setup does at each opening,
// so that an account stored meanwhile, by the window or by `tarnwick-cfg providers set`, is used).
const MailProviderTable& mailProviderTable();
const MailProviderPreset* mailProvider(int position);
bool loadMailProviderAccounts(const std::filesystem::path& presetFile);
std::optional<std::string> mailProviderRefusal(int position);
void rereadMailProviderAccounts();

// The window programs' start-up: the accounts file is found and read when a window first needs a
// provider, not before the main window shows (finding it alone costs a tenth of a millisecond of every
// start). `locate` names the file then, and again at each reread; `whenRead`, if given, runs once after it
// was first read, the table filled; `userFile` names the user's own file, where the 4G setup stores an
// account. An explicit loadMailProviderAccounts replaces the file named here and leaves no user's file.
void readMailProviderAccountsOnFirstUse(std::function<std::filesystem::path()> locate,
                                        std::function<void(const std::filesystem::path&)> whenRead = {},
                                        std::function<std::filesystem::path()> userFile = {});

// Where the accounts are read from now, and the user's own file (empty when unknown).
std::filesystem::path mailProviderAccountsFile();
std::filesystem::path mailProviderUserFile();

// Row "Other" holding the user's own server: its name, and everything else as given (encryption kept as
// given, also above the Encrypt list).
MailProviderPreset otherProvider(std::int32_t encryption, std::u16string server, std::u16string port,
                                 std::u16string account, std::u16string password);
