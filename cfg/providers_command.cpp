// SPDX-License-Identifier: Apache-2.0
#include "cfg/providers_command.h"

#include "cfg/output_text.h"
#include "cfg/password_input.h"
#include "cfg/refusal.h"
#include "language/translation.h"
#include "presets/mail_providers_file.h"
#include "presets/sender_accounts_edit.h"
#include "system/text.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <optional>
#include <variant>

namespace {

// Lists, checks and changes the sender accounts kept in a mail-provider file. Each command settles
// which file is in use: the one named on the command line, or else what the lookup finds. List and
// check read it with readSenderAccounts and branch on its status; set opens a change, asks for the
// password and stores into the user's own file, which need not be the file in use. The Shipped
// kind given to a named file is a filler, as kindText tests for a named file before it looks at
// the kind.
MailProviderFile usedFile(const ProvidersContext& context) {
    if (!context.namedFile.empty()) return {pathFromUtf8(context.namedFile), MailProviderFileKind::Shipped};
    return findMailProviderFile(context.lookup);
}

// The named file has to be tested first, since usedFile labels it Shipped and it would otherwise
// be called the example.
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

// Gives the index that accounts, refusals and store share. The whole name must match, without
// regard to case: for a section Gmail, "GMAIL" fits and "gmai" does not, as the four-iterator
// std::equal compares lengths too.
std::optional<std::size_t> sectionNamed(std::string_view name) {
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        const std::string_view section = SENDER_ACCOUNT_SECTIONS[i];
        if (std::equal(section.begin(), section.end(), name.begin(), name.end(), [](char a, char b) {
                // std::tolower is undefined for a negative char, so bytes above 0x7F go through
                // unsigned char.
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
        errorLine(io.err) << translatedUtf8(N_("no mail-provider file found"));
        if (!used.path.empty())
            io.err << formattedUtf8(" (the last place looked: %1)", {location(used.path, 0)});
        io.err << "\n";
        return EXIT_REFUSED;
    }
    // Printed before the status is tested, so that an unreadable file is still named together with
    // its origin.
    io.out << "file: " << location(used.path, 0) << " (" << kindText(context, used.kind) << ")\n";
    if (file.status == SenderAccountsStatus::Unreadable) {
        // The list of problems may be empty here, and front() on an empty one is undefined; hence
        // the general wording.
        errorLine(io.err) << location(used.path, 0) << ": "
                          << (file.problems.empty() ? std::string(translatedUtf8(N_("cannot be read")))
                                                    : shownName(file.problems.front().reason))
                          << "\n";
        return EXIT_REFUSED;
    }
    for (std::size_t i = 0; i < SENDER_ACCOUNT_SECTIONS.size(); ++i) {
        // setw holds for the next item only, so it is given again on each pass.
        io.out << std::left << std::setw(8) << SENDER_ACCOUNT_SECTIONS[i] << " ";
        // A refusal goes first: the account at this index is not looked at when there is one.
        if (file.refusals[i]) {
            io.out << "refused: " << shownName(*file.refusals[i]) << "\n";
            continue;
        }
        const SenderAccount& a = file.accounts[i];
        if (a.account.empty()) {
            // A password without an account is told by its presence, never by its value.
            io.out << "no account" << (a.password.empty() ? "" : " (a password is set)") << "\n";
            continue;
        }
        io.out << a.account << (a.password.empty() ? "  no password" : "  password set") << "\n";
    }
    // Problems leave the exit status at EXIT_DONE here; runProvidersCheck is the command that
    // turns them into EXIT_REFUSED.
    if (!file.problems.empty())
        io.out << file.problems.size() << " problem(s); tarnwick-cfg providers check names the lines\n";
    return EXIT_DONE;
}

int runProvidersCheck(const ProvidersContext& context, CommandStreams io) {
    const MailProviderFile used = usedFile(context);
    const SenderAccountsFile file = readSenderAccounts(used.path);
    if (file.status == SenderAccountsStatus::Absent) {
        errorLine(io.err) << formattedUtf8("no mail-provider file at %1", {location(used.path, 0)}) << "\n";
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
    // An unknown provider is a usage error and ends with EXIT_USAGE; refusals further down end
    // with EXIT_REFUSED.
    const std::optional<std::size_t> section = sectionNamed(name);
    if (!section) {
        errorLine(io.err) << formattedUtf8("%1 is not a provider with a sender account; the providers are %2",
                                           {quotedForMessage(name), "Gmail, Hotmail, Aol, Yahoo"})
                          << "\n";
        return EXIT_USAGE;
    }
    // From here on the table's spelling is used, so "gmail" is echoed as the section is written.
    const std::string_view provider = SENDER_ACCOUNT_SECTIONS[*section];
    // Promises that nothing was written, so it fits only steps before or instead of a completed
    // store. It prints the reason as it gets it: escape outside text with shownName first.
    const auto refuse = [&](const std::string& why) {
        errorLine(io.err) << formattedUtf8("%1: %2; nothing was written", {provider, why}) << "\n";
        return EXIT_REFUSED;
    };
    if (const auto why = senderEntryRefusal("account", account)) return refuse(*why);

    // The target is the user's file even when another file is named; the named one is then handed
    // to begin as the file in use.
    const std::filesystem::path target = userMailProviderFile(context.lookup);
    // The turn is taken and the file read before the password is asked for: a file that cannot be used
    // is refused at once.
    auto change = SenderAccountChange::begin(target, usedFile(context).path, io.wait);
    // A string in the variant is the reason for failure. Returning here is what lets the std::get
    // further down count on a change.
    if (const std::string* why = std::get_if<std::string>(&change)) return refuse(shownName(*why));

    // The prompt goes to the error stream, which keeps standard output for the result.
    const std::optional<std::string> password =
        readPassword("Password of " + account + " for " + std::string(provider) + ": ", io.err);
    // No password at all ends here; an empty one goes on to senderEntryRefusal.
    if (!password) return refuse("no password given");
    if (const auto why = senderEntryRefusal("password", *password)) return refuse(*why);

    if (const auto failed = std::get<SenderAccountChange>(change).store(*section, account, *password))
        return refuse(shownName(*failed));
    io.out << provider << ": " << account << " stored in " << location(target, 0) << "\n";
    if (!context.namedFile.empty())
        io.out << "note: --mail-providers names another file, which this command's other uses read instead\n";
    return EXIT_DONE;
}
