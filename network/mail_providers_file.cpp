/*
 * Turns a small text file of named sections into account and password pairs, with a status telling
 * how that went. Bytes from disk must pass the type and size checks of readSenderAccounts before
 * parseSenderAccounts sees them. readSections then collects the raw values, and these are checked
 * only once the whole text has the right form. A broken form therefore yields no accounts at all,
 * while a refused value costs only its own section.
 */
#include "network/mail_providers_file.h"

#include "network/mms_texts.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The position found here indexes both the parsed sections and the returned accounts, so the order
// of the names ties the two together.
std::optional<std::size_t> sectionPosition(std::string_view name) {
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        if (SENDER_ACCOUNT_SECTIONS[i] == name) return i;
    }
    return std::nullopt;
}

bool isAcceptedValue(std::string_view value) {
    // The same rule for the account and the password: no longer than either field they end in.
    constexpr std::size_t width = std::min(mailProviderValueWidth(&MailProviderPreset::account),
                                           mailProviderValueWidth(&MailProviderPreset::password));
    if (value.size() > width) return false;
    for (const char c : value) {
        // Printable ASCII only. A byte above 0x7F fails either way: it is negative where char is
        // signed and greater than '~' where it is unsigned.
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

// The optionals tell an absent key from one with an empty value, so a second "account=" is a
// duplicate even when the first was empty.
struct Section {
    bool seen = false;
    std::optional<std::string> account;
    std::optional<std::string> password;
};

// Reads the lines into sections; false when the form is broken.
bool readSections(std::string_view text, std::array<Section, SENDER_ACCOUNT_SECTIONS.size()>& sections) {
    if (text.starts_with(UTF8_BYTE_ORDER_MARK)) text.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Must come before trim, which keeps '\r': a CRLF line would otherwise hide its closing
        // bracket or carry the '\r' into a value.
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trim(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (!line.ends_with(']')) return false;
            const std::optional<std::size_t> position =
                sectionPosition(trim(line.substr(1, line.size() - 2)));
            if (!position || sections[*position].seen) return false;
            current = &sections[*position];
            current->seen = true;
            continue;
        }
        // The first '=' splits the line, so "password = a=b" gives the value "a=b".
        const std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) return false;
        const std::string_view key = trim(line.substr(0, equals));
        std::optional<std::string>* slot = key == "account"    ? &current->account
                                           : key == "password" ? &current->password
                                                               : nullptr;
        if (slot == nullptr || slot->has_value()) return false;
        *slot = std::string(trim(line.substr(equals + 1)));
    }
    return true;
}

} // namespace

SenderAccountsFile parseSenderAccounts(std::string_view text) {
    SenderAccountsFile file;
    std::array<Section, SENDER_ACCOUNT_SECTIONS.size()> sections;
    if (!readSections(text, sections)) {
        file.status = SenderAccountsStatus::Malformed;
        return file;
    }
    file.status = SenderAccountsStatus::Loaded;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string account = sections[i].account.value_or("");
        const std::string password = sections[i].password.value_or("");
        if (!isAcceptedValue(account) || !isAcceptedValue(password)) {
            // The loop goes on, so later sections are still filled in, but the status stays
            // ValueRejected.
            file.status = SenderAccountsStatus::ValueRejected;
            continue;
        }
        file.accounts[i] = {account, password};
    }
    return file;
}

SenderAccountsFile readSenderAccounts(const std::filesystem::path& presetFile) {
    SenderAccountsFile file;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(presetFile, error);
    if (!std::filesystem::exists(status)) return file; // Absent
    file.status = SenderAccountsStatus::Unreadable;
    if (!std::filesystem::is_regular_file(status)) return file;
    std::ifstream in(presetFile, std::ios::binary);
    if (!in) return file;
    // One byte more than the limit is asked for, so an oversized file shows itself without being
    // read whole. A shorter file sets the end and fail bits but not bad, and gcount gives its true
    // length.
    std::string text(SENDER_ACCOUNTS_FILE_LIMIT + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return file;
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > SENDER_ACCOUNTS_FILE_LIMIT) return file;
    return parseSenderAccounts(text);
}
