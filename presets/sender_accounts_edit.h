// SPDX-License-Identifier: Apache-2.0
// Setting one provider's sender account in the user's mail-provider preset file, keeping every other
// line (comments, the other providers) as it is. `tarnwick-cfg providers set` and the 4G setup's
// "Account…" window both store an account through here.
//
// Refusals are phrases that follow the provider's name ("Gmail: the account is empty"); file names in
// them are as the system gives them (a caller that prints to a terminal escapes them).
#pragma once

#include "system/file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The text with section SENDER_ACCOUNT_SECTIONS[section] holding exactly this account and password: its
// key lines are rewritten in place, missing ones follow the section's header, and a missing section is
// added at the end. The values are written as given; check them with senderEntryRefusal first.
std::string withSenderAccount(std::string_view text, std::size_t section, std::string_view account,
                              std::string_view password);

// Why an entered value cannot be a sender account's (empty, or what senderValueRefusal says), or nothing.
// key: "account" or "password".
std::optional<std::string> senderEntryRefusal(std::string_view key, std::string_view value);

// A change of the user's accounts file, from the read to the write: the writers of the file take turns
// (the folder held), so that two changes of different providers at once both stay.
class SenderAccountChange {
  public:
    // userFile: the user's own file, which is written; fileInUse: the file the accounts are read from
    // now, whose text a first user file starts from (so that the accounts it gives the other providers
    // stay in use). A user's file that cannot be used is refused with its reason rather than started
    // afresh. Either the change or why it cannot be made.
    static std::variant<SenderAccountChange, std::string> begin(const std::filesystem::path& userFile,
                                                                const std::filesystem::path& fileInUse,
                                                                LockPatience wait = {});

    // Writes the file with this account (checked values), for its owner alone. Why not, or nothing.
    std::optional<std::string> store(std::size_t section, std::string_view account,
                                     std::string_view password) const;

  private:
    SenderAccountChange(std::filesystem::path target, std::string base, FolderLock turn, LockPatience wait)
        : target_(std::move(target)), base_(std::move(base)), turn_(std::move(turn)), wait_(wait) {}

    std::filesystem::path target_;
    std::string base_;
    FolderLock turn_;
    LockPatience wait_;
};
