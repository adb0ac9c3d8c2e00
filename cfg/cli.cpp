// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg: shows, checks and changes Tarnwick config files from the command line, with the window
// program's own rules (see cfg/README.md). Each system's entry point (main.cpp, main_win32.cpp) hands
// over the arguments in UTF-8.
#include "cfg/cli.h"

#include "cfg/cards_command.h"
#include "cfg/commands.h"
#include "cfg/help_footer.h"
#include "cfg/operators_command.h"
#include "cfg/providers_command.h"
#include "cfg/settings_help.h"
#include "presets/mail_providers.h"
#include "presets/provider_database.h"
#include "system/mail_providers_location.h"
#include "system/text.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Each subcommand's options are bound to local variables here; parse fills them, and the tests at
// the end call the one command that was given. CLI11 keeps references to these variables, so they
// must outlive the parse. No preset file is loaded and no command runs before the whole command
// line has been accepted.
int runCli(int argc, char** argv) {
    CLI::App app{"Shows, checks and changes the config file of a Tarnwick 4G trail camera.", "tarnwick-cfg"};
    // Options start with - or -- on every system: on Windows a name like /tmp/menu.cfg (a path under Wine's
    // drive Z:) is a file, not an option. Set first, so that every subcommand inherits it.
    app.allow_windows_style_options(false);
    // The two literals are joined at compile time, so TARNWICK_VERSION has to be defined as a
    // quoted string.
    app.set_version_flag("--version", "tarnwick-cfg " TARNWICK_VERSION);
    // Exactly one command per run. The variables that several commands share rest on this, and so
    // does the last return of this function, which takes diff for granted.
    app.require_subcommand(1);
    // An option that a subcommand does not know is passed up to the app, so --mail-providers and
    // --provider-database may also stand after the command's name. Subcommands copy this setting
    // when they are added, so it has to come before them too.
    app.fallthrough();
    app.footer(helpFooter("Run tarnwick-cfg COMMAND --help for a command's details."));

    std::string presets;
    app.add_option("--mail-providers", presets,
                   "the mail-provider preset file (sender accounts) to use instead of the installed one")
        ->check(CLI::ExistingFile);
    std::string database;
    // No existence check here, unlike --mail-providers, so the parser does not turn a wrong path
    // into a usage error.
    app.add_option("--provider-database", database,
                   "the provider database (serviceproviders.xml) to use instead of the installed one");

    // Shared between commands: file is FILE of show, new, set, apply and check, and A of diff;
    // other is B of diff; form is SETTINGS of apply.
    std::string file, other, form;
    // json serves show and cards, showSecrets serves show and diff. All start as false, so a flag
    // that is not given means no JSON, masked passwords and no replacing.
    bool json = false, showSecrets = false, force = false;
    std::vector<std::string> assignments;

    CLI::App* show =
        app.add_subcommand("show", "Print every known field with its offset, meaning and raw value.");
    show->add_option("FILE", file, "the config file")->required();
    show->add_flag("--json", json, "print the JSON form (which apply takes)");
    show->add_flag("--show-secrets", showSecrets, "show the passwords instead of masking them");
    show->footer(helpFooter());

    CLI::App* create =
        app.add_subcommand("new", "Write the file the window program saves right after it starts.");
    create->add_option("FILE", file, "the config file to write")->required();
    create->add_flag("--force", force, "replace FILE if it exists");
    create->footer(helpFooter());

    CLI::App* set = app.add_subcommand("set", "Change settings by their meaning, with the windows' checks.");
    set->add_option("FILE", file, "the config file to change")->required();
    // Takes all the remaining words, at least one: set menu.cfg A=1 B=2 gives the file menu.cfg
    // and the assignments A=1 and B=2. Whether each holds an = and a known name is judged later,
    // in runSet.
    set->add_option("NAME=VALUE", assignments, "the settings to change, in order")->required();
    std::string plan;
    set->add_option("--plan", plan,
                    "for operator=COUNTRY / OPERATOR of the provider database: which of its plans");
    set->footer(helpFooter(settingsHelp()));

    CLI::App* apply =
        app.add_subcommand("apply", "Change a file as a JSON form says (the form of show --json).");
    apply->add_option("FILE", file, "the config file to change")->required();
    apply->add_option("SETTINGS", form, "the JSON form; - reads it from the standard input")->required();
    apply->footer(helpFooter("Raw values are stored byte for byte; a meaning without a raw value is applied "
                             "like set.\nThe form, its members and the order of applying are described in "
                             "cfg/README.md."));

    CLI::App* check =
        app.add_subcommand("check", "Exit 0 only if every window can show every value in range.");
    check->add_option("FILE", file, "the config file")->required();
    check->footer(helpFooter());

    CLI::App* diff = app.add_subcommand("diff", "List the fields that differ, and how many other bytes do.");
    diff->add_option("A", file, "the first config file")->required();
    diff->add_option("B", other, "the second config file")->required();
    diff->add_flag("--show-secrets", showSecrets, "show differing passwords instead of masking them");
    diff->footer(helpFooter());

    std::string providerName, providerAccount;
    CLI::App* providers = app.add_subcommand(
        "providers", "Show the mail providers' sender accounts and the file they come from (no passwords).");
    // None or one: providers alone is valid and lists the accounts.
    providers->require_subcommand(0, 1);
    CLI::App* providersSet = providers->add_subcommand(
        "set", "Store a provider's account in your own file; the password is asked without echo.");
    providersSet->add_option("NAME", providerName, "Gmail, Hotmail, Aol or Yahoo")->required();
    providersSet->add_option("--account", providerAccount, "the sender's e-mail address")->required();
    providersSet->footer(
        helpFooter("Without a terminal the password is the first line of the standard input."));
    CLI::App* providersCheck =
        providers->add_subcommand("check", "Name each line of the file in use that breaks its rules.");
    providers->footer(helpFooter());
    providersCheck->footer(helpFooter());

    OperatorsQuery operatorsQuery;
    CLI::App* operators = app.add_subcommand(
        "operators", "List the operators of the provider database with their APN and MMS settings.");
    operators->add_option("TEXT", operatorsQuery.text, "part of the operator's name, or its MCC/MNC");
    operators->add_option("--country", operatorsQuery.country, "only this country (name or code)");
    // This flag is a member of the query, not the shared json variable, which runOperators is not
    // given.
    operators->add_flag("--json", operatorsQuery.json, "print a JSON array");
    operators->footer(helpFooter("The operators among the camera's own presets are marked. An operator that "
                                 "is not one\nis set with set FILE \"operator=COUNTRY / OPERATOR\" "
                                 "[--plan NAME] (Manual mode)."));

    VolumeSources volumeSources;
    CLI::App* cards = app.add_subcommand("cards", "List the mounted memory cards and USB sticks.");
    cards->add_flag("--json", json, "print a JSON array");
    // An empty group name keeps an option out of the help text while it still works; the next two
    // options are hidden the same way.
    cards->add_option("--mount-table", volumeSources.mountTable, "read this mount table instead")->group("");
    cards->add_option("--sys-block", volumeSources.sysBlock, "read this block-device tree instead")
        ->group("");
    cards->add_option("--by-label", volumeSources.byLabel, "read these label links instead")->group("");
    cards->footer(helpFooter());

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as exceptions too, with status 0. CLI11 has its own
        // codes for real errors, 106 for a missing required argument for example; they are all
        // folded into EXIT_USAGE, so that callers see only the statuses of commands.h.
        const int status = app.exit(e, std::cout, std::cerr);
        return status == 0 ? EXIT_DONE : EXIT_USAGE;
    }

    // The same preset file as the window program, unless one is named.
    loadMailProviderAccounts(presets.empty() ? defaultMailProviderPresetPath(argc > 0 ? argv[0] : nullptr)
                                             : pathFromUtf8(presets));

    // Read only when a command needs it.
    if (!database.empty()) useProviderDatabaseFile(pathFromUtf8(database));

    const CommandStreams io{std::cout, std::cerr};
    // A subcommand converts to true when it was on the command line.
    if (*operators) return runOperators(operatorsQuery, io);
    if (*cards) return runCards(volumeSources, json, io);
    if (*providers) {
        // A program can be started with an empty argument list, so argv[0] is read only when argc
        // says it is there.
        const ProvidersContext context{mailProviderLookup(argc > 0 ? argv[0] : nullptr), presets};
        // The nested commands are tested before the plain list, because providers itself is true
        // for them as well.
        if (*providersSet) return runProvidersSet(context, providerName, providerAccount, io);
        if (*providersCheck) return runProvidersCheck(context, io);
        return runProvidersList(context, io);
    }
    if (*show) return runShow(file, json, showSecrets, io);
    if (*create) return runNew(file, force, io);
    if (*set) return runSet(file, assignments, io, plan);
    if (*apply) return runApply(file, form, io);
    if (*check) return runCheck(file, io);
    // Only diff is left: the parse has made sure that one command was given, and the others have
    // returned above. A new command needs its own test before this line.
    return runDiff(file, other, showSecrets, io);
}
