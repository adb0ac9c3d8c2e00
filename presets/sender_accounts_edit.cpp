// SPDX-License-Identifier: Apache-2.0
#include "presets/sender_accounts_edit.h"

#include "presets/mail_providers_file.h"
#include "system/private_file.h"
#include "system/text.h"

#include <vector>

namespace {

// Blanks around a line; a line that ended in CR LF loses the CR too.
constexpr std::string_view LINE_BLANKS = " \t\r";

// The line end that closes the text adds no empty last line, while a blank line inside it is kept:
// "a\n\nb\n" gives "a", "" and "b". A CR stays in its line, so untouched lines can be written back
// unchanged.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The length test comes first, since a lone "[" would otherwise serve as both brackets.
bool isHeaderOf(std::string_view line, std::string_view name) {
    line = trimmed(line, LINE_BLANKS);
    return line.size() >= 2 && line.front() == '[' && line.back() == ']' &&
           trimmed(line.substr(1, line.size() - 2), LINE_BLANKS) == name;
}

// A commented-out "# account = x" is no key line. Finding "=" proves that the trimmed line is not
// empty, which front() needs.
bool isKey(std::string_view line, std::string_view key) {
    line = trimmed(line, LINE_BLANKS);
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && line.front() != '#' && line.front() != ';' &&
           trimmed(line.substr(0, equals), LINE_BLANKS) == key;
}

} // namespace

std::string withSenderAccount(std::string_view text, std::size_t section, std::string_view account,
                              std::string_view password) {
    const std::string_view name = SENDER_ACCOUNT_SECTIONS.at(section);
    const std::string accountLine = "account = " + std::string(account);
    const std::string passwordLine = "password = " + std::string(password);
    std::vector<std::string> lines = splitLines(text);

    std::size_t header = 0;
    while (header < lines.size() && !isHeaderOf(lines[header], name))
        ++header;
    if (header == lines.size()) {
        if (!lines.empty() && !trimmed(lines.back(), LINE_BLANKS).empty()) lines.emplace_back();
        lines.push_back(std::string("[").append(name).append("]"));
        lines.push_back(accountLine);
        lines.push_back(passwordLine);
    } else {
        std::size_t end = header + 1;
        // The section runs to the next line that starts with "[" or to the end of the text. For a
        // blank line substr(0, 1) is just empty, where front() would be invalid.
        while (end < lines.size() && trimmed(lines[end], LINE_BLANKS).substr(0, 1) != "[")
            ++end;
        bool accountDone = false, passwordDone = false;
        for (std::size_t i = header + 1; i < end; ++i) {
            // Repeated account lines in the section are all rewritten, so none keeps an old value.
            if (isKey(lines[i], "account")) {
                lines[i] = accountLine;
                accountDone = true;
            } else if (isKey(lines[i], "password")) {
                lines[i] = passwordLine;
                passwordDone = true;
            }
        }
        std::size_t at = header + 1;
        // Both missing lines go directly below the header, so the password is inserted first and
        // the account then pushes it down one line.
        if (!passwordDone) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), passwordLine);
        if (!accountDone) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), accountLine);
    }
    std::string out;
    // The last line gets a line end even if it had none.
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

std::optional<std::string> senderEntryRefusal(std::string_view key, std::string_view value) {
    if (value.empty()) return "the " + std::string(key) + " is empty";
    if (const auto why = senderValueRefusal(key, value)) return "the " + *why;
    return std::nullopt;
}

namespace {

std::string location(const std::filesystem::path& path, int line) {
    return line > 0 ? path.string() + ":" + std::to_string(line) : path.string();
}

} // namespace

std::variant<SenderAccountChange, std::string>
SenderAccountChange::begin(const std::filesystem::path& userFile, const std::filesystem::path& fileInUse,
                           LockPatience wait) {
    if (userFile.empty())
        return std::string("your config folder is unknown (neither XDG_CONFIG_HOME nor HOME tells)");
    const std::string folder = userFile.parent_path().string();
    // The folder for its owner alone (0700) whatever the umask, as the file will be.
    if (const auto failed = makeFolders(folder, 0700))
        return "cannot make " + failed->fileName + ": " + failed->cause;
    int cause = 0;
    std::optional<FolderLock> turn = FolderLock::take(folder, &cause, wait);
    if (!turn) return "cannot take " + folder + ": " + fileErrorCause(cause);

    const SenderAccountsFile own = readSenderAccounts(userFile);
    const bool userFileExists = own.status != SenderAccountsStatus::Absent;
    const SenderAccountsFile current = userFileExists ? own : readSenderAccounts(fileInUse);
    const bool broken = current.status == SenderAccountsStatus::Malformed ||
                        current.status == SenderAccountsStatus::Unreadable;
    if (broken && userFileExists) {
        const SenderAccountsProblem& p = current.problems.front();
        return location(userFile, p.line) + ": " + p.reason + " (fix it first: tarnwick-cfg providers check)";
    }
    return SenderAccountChange(userFile, broken ? std::string() : current.text, std::move(*turn), wait);
}

std::optional<std::string> SenderAccountChange::store(std::size_t section, std::string_view account,
                                                      std::string_view password) const {
    const std::string text = withSenderAccount(base_, section, account, password);
    const SenderAccountsFile written = parseSenderAccounts(text);
    if (written.status == SenderAccountsStatus::Malformed || written.accounts[section].account != account ||
        written.accounts[section].password != password)
        return "the file would not give back this account";
    return writePrivateFile(target_, text, wait_);
}
