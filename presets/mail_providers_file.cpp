// SPDX-License-Identifier: Apache-2.0
#include "presets/mail_providers_file.h"

#include "presets/mail_providers.h"
#include "system/file.h"
#include "system/text.h"

#include <algorithm>
#include <cerrno>

namespace {

// Turns the preset file into four sender accounts, a refusal for each provider that has none for a
// reason, and a list of problems by line. readSenderAccounts fetches the bytes and hands them to
// parseSenderAccounts, which lets readSections sort the lines into sections and then checks the
// values with senderValueRefusal. The order matters: a problem found while sorting lines empties
// all four providers, while one found in a value empties just its own.
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The comparison is exact, so [gmail] is an unknown section.
std::optional<std::size_t> sectionPosition(std::string_view name) {
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        if (SENDER_ACCOUNT_SECTIONS[i] == name) return i;
    }
    return std::nullopt;
}

struct Value {
    // Kept with its line because values are checked after all lines are read, and a refusal must
    // still name the place.
    std::string text;
    int line = 0;
};

struct Section {
    // Separate from the two values, so that a section without any keys still counts when its
    // header comes again.
    bool seen = false;
    // Unset means the key did not appear. "account =" sets an empty text, and a second account
    // line is then a repetition.
    std::optional<Value> account;
    std::optional<Value> password;
};

using Sections = std::array<Section, SENDER_ACCOUNT_SECTIONS.size()>;

// Reads the lines into sections; every line that breaks the form becomes a problem.
void readSections(std::string_view text, Sections& sections, std::vector<SenderAccountsProblem>& problems) {
    // Must go before the first line is looked at; otherwise a leading [Gmail] would not start with
    // its bracket.
    if (text.starts_with(UTF8_BYTE_ORDER_MARK)) text.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    Section* current = nullptr;
    std::string_view currentName;
    bool sawSection = false;
    int number = 0;
    // Captures the counter by reference, so each problem gets the line being read at that moment.
    const auto problem = [&](std::string reason) { problems.push_back({number, std::move(reason)}); };
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed takes all that remains, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            // Cleared before the header is judged, so keys under a refused header cannot land in
            // the section above it.
            current = nullptr;
            sawSection = true;
            if (!line.ends_with(']')) {
                problem("a section header without its closing ]");
                continue;
            }
            // A lone "[" was refused above, so the line has at least two characters and the
            // subtraction cannot wrap.
            const std::string_view name = trimmed(line.substr(1, line.size() - 2));
            const std::optional<std::size_t> position = sectionPosition(name);
            if (!position) {
                problem("unknown section [" + std::string(name) +
                        "]; the sections are Gmail, Hotmail, Aol, Yahoo");
            } else if (sections[*position].seen) {
                problem("section [" + std::string(name) + "] a second time");
            } else {
                current = &sections[*position];
                currentName = SENDER_ACCOUNT_SECTIONS[*position];
                current->seen = true;
            }
            continue;
        }
        // The first '=' splits the line, so "password = a=b" gives the value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problem("neither a section, a comment nor key = value");
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key != "account" && key != "password") {
            problem("unknown key \"" + std::string(key) + "\"; the keys are account and password");
            continue;
        }
        if (current == nullptr) {
            // Either before the first section or under a section that was refused above.
            if (!sawSection) problem(std::string("\"").append(key).append("\" before the first section"));
            continue;
        }
        // A reference into the section, so the assignment below stores the value there.
        std::optional<Value>& slot = key == "account" ? current->account : current->password;
        if (slot.has_value()) {
            problem(std::string(key) + " a second time in [" + std::string(currentName) + "]");
            continue;
        }
        slot = Value{std::string(trimmed(line.substr(equals + 1))), number};
    }
}

} // namespace

std::optional<std::string> senderValueRefusal(std::string_view key, std::string_view value) {
    const std::size_t width = (key == "account" ? SENDER_ACCOUNT_FIELD : SENDER_PASSWORD_FIELD).width;
    if (value.size() > width) {
        return std::string(key) + " is " + std::to_string(value.size()) +
               " characters long; its field holds " + std::to_string(width);
    }
    if (std::any_of(value.begin(), value.end(), [](char c) { return c == ' ' || c == '\t'; }))
        // The 4G setup's OK would store it without them, as an app password shown in groups of four is
        // meant; what was typed with them is refused, saying how to type it.
        return std::string(key) +
               " holds a space: the camera stores it without the spaces, so type it as one word";
    if (std::any_of(value.begin(), value.end(), [](char c) { return c < '!' || c > '~'; }))
        return std::string(key) + " holds a character the camera cannot store (printable ASCII only)";
    if (key == "account" && !value.empty()) {
        const std::size_t at = value.find('@');
        if (at == 0 || at == std::string_view::npos || at + 1 == value.size() ||
            value.find('@', at + 1) != std::string_view::npos)
            return std::string(key) + " is not an e-mail address";
    }
    return std::nullopt;
}

SenderAccountsFile parseSenderAccounts(std::string_view text) {
    SenderAccountsFile file;
    Sections sections;
    readSections(text, sections, file.problems);
    // Taken before the value checks add their own problems, so a refused value alone never counts
    // as malformed.
    const bool malformed = !file.problems.empty();
    file.status = malformed ? SenderAccountsStatus::Malformed : SenderAccountsStatus::Loaded;
    if (malformed) {
        // Lines were read in order, so the front entry is the earliest break; all four providers
        // get it as their reason.
        const SenderAccountsProblem& first = file.problems.front();
        file.refusals.fill("the file breaks its form at line " + std::to_string(first.line) + ": " +
                           first.reason);
    }
    // Values are checked even in a malformed file, to make the list of problems complete.
    // Accounts, refusals and status are then left as set above.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Value account = sections[i].account.value_or(Value{});
        const Value password = sections[i].password.value_or(Value{});
        std::optional<std::string> refusal = senderValueRefusal("account", account.text);
        int line = account.line;
        // The password is checked only when the account passed, so a provider adds at most one
        // problem here, and line follows the value that was refused.
        if (!refusal) {
            refusal = senderValueRefusal("password", password.text);
            line = password.line;
        }
        if (refusal) {
            if (!malformed) file.refusals[i] = "the " + *refusal + " (line " + std::to_string(line) + ")";
            file.problems.push_back(
                {line, std::string("[").append(SENDER_ACCOUNT_SECTIONS[i]).append("] ").append(*refusal)});
            if (!malformed) file.status = SenderAccountsStatus::ValueRejected;
            continue;
        }
        if (!malformed) file.accounts[i] = {account.text, password.text};
    }
    // Value problems were appended in section order behind the form problems; sorting brings both
    // into line order.
    std::stable_sort(
        file.problems.begin(), file.problems.end(),
        [](const SenderAccountsProblem& a, const SenderAccountsProblem& b) { return a.line < b.line; });
    return file;
}

SenderAccountsFile readSenderAccounts(const std::filesystem::path& presetFile) {
    SenderAccountsFile file;
    // Through the file layer: a FIFO or a device is refused, never waited on. Another reader holds the
    // file only for a moment, so it is waited for a little.
    int cause = 0;
    std::optional<InputFile> in = InputFile::open(presetFile.string(), &cause, LockPatience{2000});
    // The default status is Absent, with no problem and no refusal: a file that does not exist is
    // no error.
    if (!in && errorIsMissing(cause)) return file; // Absent
    // Set in advance for the failure returns below; a successful read returns the parser's own
    // result instead.
    file.status = SenderAccountsStatus::Unreadable;
    if (!in) {
        file.problems.push_back({0, "cannot be opened: " + fileErrorCause(cause)});
        file.refusals.fill("the mail-provider file " + presetFile.string() +
                           " cannot be opened: " + fileErrorCause(cause));
        return file;
    }
    std::uint64_t length = 0;
    std::optional<FileError> error = in->length(length);
    // Compared before the buffer is allocated, which bounds its size. Exactly 65536 bytes are
    // still accepted.
    if (!error && length > SENDER_ACCOUNTS_FILE_LIMIT) {
        const std::string reason = "larger than " + std::to_string(SENDER_ACCOUNTS_FILE_LIMIT) + " bytes";
        file.problems.push_back({0, reason});
        file.refusals.fill("the mail-provider file " + presetFile.string() + " is " + reason);
        return file;
    }
    std::string text;
    if (!error) {
        text.assign(static_cast<std::size_t>(length), '\0');
        error = in->read(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    }
    if (error) {
        file.problems.push_back({0, "cannot be read: " + error->cause});
        file.refusals.fill("the mail-provider file " + presetFile.string() +
                           " cannot be read: " + error->cause);
        return file;
    }
    // Parsed values are copies, not views, so the text can be moved into the result afterwards. It
    // is kept for malformed files too.
    SenderAccountsFile parsed = parseSenderAccounts(text);
    parsed.text = std::move(text);
    return parsed;
}
