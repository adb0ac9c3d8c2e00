// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg: shows, checks and changes Tarnwick config files from the command line, with the window
// program's own rules (see cfg/README.md). Each system's entry point (main.cpp, main_win32.cpp) hands
// over the arguments in UTF-8. The commands and their options are the rows of command_table.cpp; this
// file only builds the parser from them and runs the command it found.
#include "cfg/cli.h"
#include "language/user_language.h"

#include "cfg/command_table.h"
#include "cfg/help_footer.h"
#include "cfg/nearest_names.h"
#include "cfg/output_text.h"
#include "cfg/refusal.h"
#include "cfg/settings_help.h"
#include "language/translation.h"
#include "presets/mail_providers.h"
#include "presets/provider_database.h"
#include "system/mail_providers_location.h"
#include "system/text.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// The parser's options made from the rows, each stored in args under its row's name.
struct Declared {
    const OptionRow* row;
    CLI::Option* option;
};

// CLI::ExistingFile, with the name read as UTF-8: CLI11 makes its path from the plain string, which on
// Windows takes the ANSI code page, and so finds no file in a folder named outside it.
const CLI::Validator EXISTING_FILE(
    [](std::string& name) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(pathFromUtf8(name), error);
        if (!std::filesystem::exists(status)) return "File does not exist: " + name;
        if (std::filesystem::is_directory(status)) return "File is actually a directory: " + name;
        return std::string();
    },
    "FILE");

void declare(CLI::App& app, const OptionRow& o, CommandArgs& args, std::vector<Declared>& declared) {
    const std::string name(o.name), help(translatedUtf8(o.help));
    CLI::Option* option = nullptr;
    switch (o.kind) {
    case Arg::Flag:
        option = app.add_flag(name, args.flagValues[name], help);
        break;
    case Arg::Text:
    case Arg::Positional:
        option = app.add_option(name, args.textValues[name], help);
        break;
    case Arg::Positionals:
        option = app.add_option(name, args.textLists[name], help);
        break;
    case Arg::Seconds:
        args.secondsValues[name] = WAIT_SECONDS;
        option = app.add_option(name, args.secondsValues[name], help)
                     ->capture_default_str()
                     ->check(CLI::Range(0u, WAIT_SECONDS_MAX));
        break;
    case Arg::Builtin:
        return;
    }
    if (o.required) option->required();
    if (o.existingFile) option->check(EXISTING_FILE);
    if (o.hidden) option->group("");
    declared.push_back({&o, option});
}

bool takesValue(std::span<const OptionRow> options, std::string_view word) {
    for (const OptionRow& o : options)
        if (o.name == word && o.takesValue()) return true;
    return false;
}

bool takesArguments(const CommandRow& row) {
    for (const OptionRow& o : row.options)
        if (o.positional()) return true;
    return false;
}

// The word that should have named a command and names none, with the commands it may have meant: the
// first word that is neither an option nor an option's value, and after a command with commands of its
// own and no arguments (providers), the word after it. Nothing when every command word is known.
std::optional<std::string> unknownCommand(int argc, char** argv) {
    std::string parent;
    std::span<const OptionRow> options = globalOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") return std::nullopt;
        if (word.size() > 1 && word.front() == '-') {
            // The options before a command are taken after it too.
            if (takesValue(options, word) || takesValue(globalOptions(), word)) ++i;
            continue;
        }
        const std::string name = parent.empty() ? std::string(word) : parent + " " + std::string(word);
        if (const CommandRow* row = findCommand(name)) {
            if (commandsUnder(row->name).empty() || takesArguments(*row)) return std::nullopt;
            parent = row->name;
            options = row->options;
            continue;
        }
        std::vector<std::string> known;
        for (const CommandRow* row : commandsUnder(parent))
            known.emplace_back(commandWord(*row));
        std::vector<std::string> nearest = nearestNames(word, known);
        if (!parent.empty())
            for (std::string& n : nearest)
                n = parent + " " + n;
        return formattedUtf8("unknown command %1", {quotedForMessage(name)}) + didYouMean(nearest);
    }
    return std::nullopt;
}

} // namespace

int runCli(int argc, char** argv) {
    // Messages and help in the user's language (TARNWICK_LANGUAGE, else the system's); the setting names,
    // list values and JSON stay English, for scripts.
    chooseUserLanguage();
    CLI::App app{std::string(translatedUtf8(
                     N_("Shows, checks and changes the config file of a Tarnwick 4G trail camera."))),
                 "tarnwick-cfg"};
    // Options start with - or -- on every system: on Windows a name like /tmp/menu.cfg (a path under Wine's
    // drive Z:) is a file, not an option. Set first, so that every subcommand inherits it.
    app.allow_windows_style_options(false);
    // The parser's own flags say what their rows say, in the user's language; the commands take the help
    // flag as their parent has it.
    for (const OptionRow& o : globalOptions())
        if (o.name == "--help")
            app.set_help_flag("-h,--help", std::string(translatedUtf8(o.help)));
        else if (o.name == "--version")
            app.set_version_flag("--version", "tarnwick-cfg " TARNWICK_VERSION,
                                 std::string(translatedUtf8(o.help)));
    app.require_subcommand(1);
    app.fallthrough();
    app.footer(helpFooter(
        std::string(translatedUtf8(N_("Run tarnwick-cfg COMMAND --help for a command's details.")))));

    CommandArgs global;
    std::vector<Declared> declaredGlobal;
    for (const OptionRow& o : globalOptions())
        declare(app, o, global, declaredGlobal);

    const std::span<const CommandRow> rows = commandTable();
    std::vector<CommandArgs> args(rows.size());
    std::vector<std::vector<Declared>> declared(rows.size());
    std::vector<CLI::App*> apps(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CommandRow& row = rows[i];
        CLI::App* parent = &app;
        for (std::size_t p = 0; p < i; ++p)
            if (rows[p].name == parentName(row)) parent = apps[p];
        CLI::App* command =
            parent->add_subcommand(std::string(commandWord(row)), std::string(translatedUtf8(row.summary)));
        if (row.hidden) command->group("");
        for (const OptionRow& o : row.options)
            declare(*command, o, args[i], declared[i]);
        if (!commandsUnder(row.name).empty()) command->require_subcommand(0, 1);
        command->footer(
            helpFooter(row.listsSettings ? settingsHelp() : std::string(translatedUtf8(row.details))));
        apps[i] = command;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() != 0) {
            // The parser says only that a command is missing, or that a word was not expected.
            if (const auto unknown = unknownCommand(argc, argv)) {
                std::cerr << *unknown << "\n"
                          << translatedUtf8(N_("Run with --help for more information.")) << "\n";
                return EXIT_USAGE;
            }
        }
        if (e.get_exit_code() == 0) return app.exit(e, std::cout, std::cerr) == 0 ? EXIT_DONE : EXIT_USAGE;
        // The parser's message quotes what was typed (a value, a file name, a word not expected) as it
        // is: printed by the one rule, so that no typed control character reaches the terminal.
        std::cerr << shownName(e.what()) << "\n"
                  << translatedUtf8(N_("Run with --help for more information.")) << "\n";
        return EXIT_USAGE;
    }
    const auto noteGiven = [](const std::vector<Declared>& options, CommandArgs& into) {
        for (const Declared& d : options)
            if (d.option->count() > 0) into.givenNames.emplace(d.row->name);
    };
    noteGiven(declaredGlobal, global);

    // The same preset file as the window program, unless one is named.
    const std::string& presets = global.text("--mail-providers");
    loadMailProviderAccounts(presets.empty() ? defaultMailProviderPresetPath(argc > 0 ? argv[0] : nullptr)
                                             : pathFromUtf8(presets));

    // Read only when a command needs it.
    const std::string& database = global.text("--provider-database");
    if (!database.empty()) useProviderDatabaseFile(pathFromUtf8(database));

    // The innermost command given: a command's commands come after it in the table.
    std::size_t chosen = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (*apps[i]) chosen = i;
    if (chosen == rows.size()) return EXIT_USAGE; // require_subcommand(1) leaves none unchosen
    noteGiven(declared[chosen], args[chosen]);
    const CommandContext context{{std::cout, std::cerr, LockPatience{global.seconds("--wait") * 1000}},
                                 argc > 0 ? argv[0] : nullptr,
                                 global};
    return rows[chosen].run(args[chosen], context);
}
