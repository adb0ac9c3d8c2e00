// SPDX-License-Identifier: Apache-2.0
#include "cfg/providers_command.h"

#include "cfg/password_input.h"
#include "cfg/private_file.h"
#include "presets/mail_providers_file.h"
#include "presets/sender_accounts_edit.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>

namespace {

MailProviderFile usedFile(const ProvidersContext& context) {
    if (!context.namedFile.empty()) return {context.namedFile, MailProviderFileKind::Shipped};
    return findMailProviderFile(context.lookup);
}

std::string kindText(const ProvidersContext& context, MailProviderFileKind kind) {
    if (!context.namedFile.empty()) return "named with --mail-providers";
    switch (kind) {
    case MailProviderFileKind::User:
        return "your own";
    case MailProviderFileKind::System:
        return "this computer's";
    case MailProviderFileKind::Shipped:
        break;
    }
    return "the example shipped with the program";
}

std::optional<std::size_t> sectionNamed(std::string_view name) {
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        const std::string_view section = SENDER_ACCOUNT_SECTIONS[i];
        if (std::equal(section.begin(), section.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::string location(const std::filesystem::path& path, int line) {
    return line > 0 ? path.string() + ":" + std::to_string(line) : path.string();
}

} // namespace

int runProvidersList(const ProvidersContext& context, CommandStreams io) {
    const MailProviderFile used = usedFile(context);
    const SenderAccountsFile file = readSenderAccounts(used.path);
    if (file.status == SenderAccountsStatus::Absent) {
        io.err << "tarnwick-cfg: no mail-provider file found";
        if (!used.path.empty()) io.err << " (the last place looked: " << used.path.string() << ")";
        io.err << "\n";
        return EXIT_REFUSED;
    }
    io.out << "file: " << used.path.string() << " (" << kindText(context, used.kind) << ")\n";
    if (file.status == SenderAccountsStatus::Unreadable) {
        io.err << "tarnwick-cfg: " << location(used.path, 0) << ": "
               << (file.problems.empty() ? "cannot be read" : file.problems.front().reason) << "\n";
        return EXIT_REFUSED;
    }
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        io.out << std::left << std::setw(8) << SENDER_ACCOUNT_SECTIONS[i] << " ";
        if (!file.refusals[i].empty()) {
            io.out << "refused: " << file.refusals[i] << "\n";
            continue;
        }
        const SenderAccount& a = file.accounts[i];
        if (a.account.empty()) {
            io.out << "no account" << (a.password.empty() ? "" : " (a password is set)") << "\n";
            continue;
        }
        io.out << a.account << (a.password.empty() ? "  no password" : "  password set") << "\n";
    }
    if (!file.problems.empty())
        io.out << file.problems.size() << " problem(s); tarnwick-cfg providers check names the lines\n";
    return EXIT_DONE;
}

int runProvidersCheck(const ProvidersContext& context, CommandStreams io) {
    const MailProviderFile used = usedFile(context);
    const SenderAccountsFile file = readSenderAccounts(used.path);
    if (file.status == SenderAccountsStatus::Absent) {
        io.err << "tarnwick-cfg: no mail-provider file at " << used.path.string() << "\n";
        return EXIT_REFUSED;
    }
    for (const SenderAccountsProblem& p : file.problems)
        io.out << location(used.path, p.line) << ": " << p.reason << "\n";
    if (!file.problems.empty()) {
        if (file.status == SenderAccountsStatus::Malformed)
            io.out << "the file breaks its form: every provider is left without an account\n";
        return EXIT_REFUSED;
    }
    io.out << used.path.string() << ": no problems\n";
    return EXIT_DONE;
}

int runProvidersSet(const ProvidersContext& context, const std::string& name, const std::string& account,
                    CommandStreams io) {
    const std::optional<std::size_t> section = sectionNamed(name);
    if (!section) {
        io.err << "tarnwick-cfg: \"" << name
               << "\" is not a provider with a sender account; the providers are "
               << "Gmail, Hotmail, Aol, Yahoo\n";
        return EXIT_USAGE;
    }
    const std::string_view provider = SENDER_ACCOUNT_SECTIONS[*section];
    const auto refuse = [&](const std::string& why) {
        io.err << "tarnwick-cfg: " << provider << ": " << why << "; nothing was written\n";
        return EXIT_REFUSED;
    };
    if (account.empty()) return refuse("the account is empty");
    if (const auto why = senderValueRefusal("account", account)) return refuse("the " + *why);

    const std::filesystem::path target = userMailProviderFile(context.lookup);
    if (target.empty())
        return refuse("your config folder is unknown (neither XDG_CONFIG_HOME nor HOME tells)");

    // The user's file keeps its lines; a first one starts from the file in use, so that the accounts it
    // gives the other providers stay in use.
    std::string base;
    std::error_code error;
    const bool userFileExists = std::filesystem::exists(target, error);
    const std::filesystem::path source = userFileExists ? target : usedFile(context).path;
    if (!source.empty() && std::filesystem::exists(source, error)) {
        const SenderAccountsFile current = readSenderAccounts(source);
        const bool broken = current.status == SenderAccountsStatus::Malformed ||
                            current.status == SenderAccountsStatus::Unreadable;
        if (broken && userFileExists) {
            const SenderAccountsProblem& p = current.problems.front();
            return refuse(location(source, p.line) + ": " + p.reason +
                          " (fix it first: tarnwick-cfg providers check)");
        }
        if (!broken) {
            const std::optional<std::string> text = readText(source);
            if (!text) return refuse("cannot read " + source.string());
            base = *text;
        }
    }

    const std::optional<std::string> password =
        readPassword("Password of " + account + " for " + std::string(provider) + ": ", io.err);
    if (!password) return refuse("no password given");
    if (password->empty()) return refuse("the password is empty");
    if (const auto why = senderValueRefusal("password", *password)) return refuse("the " + *why);

    const std::string text = withSenderAccount(base, *section, account, *password);
    const SenderAccountsFile written = parseSenderAccounts(text);
    if (written.status == SenderAccountsStatus::Malformed || written.accounts[*section].account != account ||
        written.accounts[*section].password != *password)
        return refuse("the file would not give back this account");
    if (const auto failed = writePrivateFile(target, text)) return refuse(*failed);
    io.out << provider << ": " << account << " stored in " << target.string() << "\n";
    if (!context.namedFile.empty())
        io.out << "note: --mail-providers names another file, which this command's other uses read instead\n";
    return EXIT_DONE;
}
