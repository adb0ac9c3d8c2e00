// SPDX-License-Identifier: Apache-2.0
// The preset file that supplies the sender accounts of the mail-provider rows 0 to 3.
//
// Form (INI-like, ASCII):
//   # comment            lines starting with '#' or ';' are skipped, as are blank lines
//   [Gmail]              a section per provider: Gmail, Hotmail, Aol, Yahoo; each at most once
//   account = a@b.com    keys "account" and "password", each at most once in a section
//   password = secret    value: the rest of the line after the first '=', spaces and tabs around it trimmed
// Lines end with LF or CRLF; a leading UTF-8 byte-order mark is skipped. A value must be stored whole
// in the settings image: at most 32 characters, printable ASCII without spaces (the 4G setup's OK strips
// spaces, so a password with one would not be the password), and an account must be an e-mail address.
// A provider with a value that is not is refused: it gets an empty account and password, and the reason
// is kept, so that choosing it says why instead of storing empty texts. A line of any other form, an
// unknown section or key, a key before the first section or a repeated section or key makes the file
// malformed: every provider then gets empty texts. A missing section or key leaves that text empty.
// Every problem is kept with its line number.
//
// A refusal has one shape here and in mail_providers.h: std::optional<std::string>, nothing when the
// value or provider is taken, else why, as a phrase that follows the provider's or value's name.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Section names, in the order of the table's rows 0 to 3.
inline constexpr std::array<std::string_view, 4> SENDER_ACCOUNT_SECTIONS = {"Gmail", "Hotmail", "Aol",
                                                                            "Yahoo"};

// Files larger than this are not preset files.
inline constexpr std::size_t SENDER_ACCOUNTS_FILE_LIMIT = 64 * 1024;

enum class SenderAccountsStatus {
    Loaded,        // read, well formed, every value accepted
    Absent,        // nothing at the path
    Unreadable,    // could not be read, or larger than the limit
    Malformed,     // the form above is broken: all providers empty
    ValueRejected, // well formed, but some provider's value broke the rules: that provider empty
};

struct SenderAccount {
    std::string account;
    std::string password;
};

struct SenderAccountsProblem {
    int line = 0; // counted from 1; 0 for the file as a whole
    std::string reason;
};

struct SenderAccountsFile {
    SenderAccountsStatus status = SenderAccountsStatus::Absent;
    std::array<SenderAccount, SENDER_ACCOUNT_SECTIONS.size()> accounts;              // by section order
    std::array<std::optional<std::string>, SENDER_ACCOUNT_SECTIONS.size()> refusals; // why one was refused
    std::vector<SenderAccountsProblem> problems;                                     // in line order
    std::string text; // the file as read by readSenderAccounts, for a change that keeps its other lines
};

// Why the value cannot be stored whole, or nothing when it can. key: "account" or "password".
std::optional<std::string> senderValueRefusal(std::string_view key, std::string_view value);

SenderAccountsFile parseSenderAccounts(std::string_view text);
// Absent only when the name does not exist. A file that cannot be read or is larger than the limit is
// Unreadable, and then every provider is refused with the reason (choosing one says why instead of
// storing empty texts), as for a malformed file.
SenderAccountsFile readSenderAccounts(const std::filesystem::path& presetFile);
