// SPDX-License-Identifier: Apache-2.0
#include "cfg/providers_command.h"

#include "cfg/output_text.h"
#include "cfg/password_input.h"
#include "cfg/private_file.h"
#include "cfg/refusal.h"
#include "presets/mail_providers_file.h"
#include "presets/sender_accounts_edit.h"
#include "system/text.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <optional>

namespace {

MailProviderFile usedFile(const ProvidersContext& context) {
    if (!context.namedFile.empty()) return {pathFromUtf8(context.namedFile), MailProviderFileKind::Shipped};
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

std::string location(const std::filesystem::path& path, int line) {
    const std::string name = shownName(path.string());
    return line > 0 ? name + ":" + std::to_string(line) : name;
}

} // namespace

int runProvidersList(const ProvidersContext& context, CommandStreams io) {
    const MailProviderFile used = usedFile(context);
    const SenderAccountsFile file = readSenderAccounts(used.path);
    if (file.status == SenderAccountsStatus::Absent) {
        errorLine(io.err) << "no mail-provider file found";
        if (!used.path.empty()) io.err << " (the last place looked: " << location(used.path, 0) << ")";
        io.err << "\n";
        return EXIT_REFUSED;
    }
    io.out << "file: " << location(used.path, 0) << " (" << kindText(context, used.kind) << ")\n";
    if (file.status == SenderAccountsStatus::Unreadable) {
        errorLine(io.err) << location(used.path, 0) << ": "
                          << (file.problems.empty() ? "cannot be read"
                                                    : shownName(file.problems.front().reason))
                          << "\n";
        return EXIT_REFUSED;
    }
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        io.out << std::left << std::setw(8) << SENDER_ACCOUNT_SECTIONS[i] << " ";
        if (file.refusals[i]) {
            io.out << "refused: " << shownName(*file.refusals[i]) << "\n";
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
        errorLine(io.err) << "no mail-provider file at " << location(used.path, 0) << "\n";
        return EXIT_REFUSED;
    }
    for (const SenderAccountsProblem& p : file.problems)
        io.out << location(used.path, p.line) << ": " << shownName(p.reason) << "\n";
    if (!file.problems.empty()) {
        if (file.status == SenderAccountsStatus::Malformed)
            io.out << "the file breaks its form: every provider is left without an account\n";
        return EXIT_REFUSED;
    }
    io.out << location(used.path, 0) << ": no problems\n";
    return EXIT_DONE;
}

int runProvidersSet(const ProvidersContext& context, const std::string& name, const std::string& account,
                    CommandStreams io) {
    const std::optional<std::size_t> section = sectionNamed(name);
    if (!section) {
        errorLine(io.err) << quotedForMessage(name)
                          << " is not a provider with a sender account; the providers are "
                          << "Gmail, Hotmail, Aol, Yahoo\n";
        return EXIT_USAGE;
    }
    const std::string_view provider = SENDER_ACCOUNT_SECTIONS[*section];
    const auto refuse = [&](const std::string& why) {
        errorLine(io.err) << provider << ": " << why << "; nothing was written\n";
        return EXIT_REFUSED;
    };
    if (account.empty()) return refuse("the account is empty");
    if (const auto why = senderValueRefusal("account", account)) return refuse("the " + *why);

    const std::filesystem::path target = userMailProviderFile(context.lookup);
    if (target.empty())
        return refuse("your config folder is unknown (neither XDG_CONFIG_HOME nor HOME tells)");

    // The writers of the user's file take turns from the read to the write, so that two changes of
    // different providers at once both stay.
    const std::string folder = target.parent_path().string();
    // The folder for its owner alone (0700) whatever the umask, as the file will be.
    if (const auto failed = makeFolders(folder, 0700))
        return refuse("cannot make " + shownName(failed->fileName) + ": " + failed->cause);
    int cause = 0;
    const std::optional<FolderLock> turn = FolderLock::take(folder, &cause, io.wait);
    if (!turn) return refuse("cannot take " + shownName(folder) + ": " + fileErrorCause(cause));

    // The user's file keeps its lines; a first one starts from the file in use, so that the accounts it
    // gives the other providers stay in use. A file of the user's own that cannot be used is refused with
    // its reason rather than started afresh.
    std::string base;
    const SenderAccountsFile own = readSenderAccounts(target);
    const bool userFileExists = own.status != SenderAccountsStatus::Absent;
    const SenderAccountsFile current = userFileExists ? own : readSenderAccounts(usedFile(context).path);
    const bool broken = current.status == SenderAccountsStatus::Malformed ||
                        current.status == SenderAccountsStatus::Unreadable;
    if (broken && userFileExists) {
        const SenderAccountsProblem& p = current.problems.front();
        return refuse(location(target, p.line) + ": " + shownName(p.reason) +
                      " (fix it first: tarnwick-cfg providers check)");
    }
    if (!broken) base = current.text;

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
    if (const auto failed = writePrivateFile(target, text, io.wait)) return refuse(shownName(*failed));
    io.out << provider << ": " << account << " stored in " << location(target, 0) << "\n";
    if (!context.namedFile.empty())
        io.out << "note: --mail-providers names another file, which this command's other uses read instead\n";
    return EXIT_DONE;
}
