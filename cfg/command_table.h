// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg's command line, written down once: one row per command with its summary, its arguments
// and options, its page in the manual and the function that runs it. The parser (cli.cpp), --help, the
// man page's synopsis, commands and options (command_docs.h) and the bash completion are all made from
// these rows, so that they cannot tell different stories.
//
//   OptionRow          an argument or option: "--json", "FILE"; what it takes and how the shell completes it
//   CommandArgs        what the parser found for one command, by the names of its rows
//   CommandContext     what every command gets besides its arguments
//   CommandRow         a command: "show", or "providers set" for a command of a command
//   commandTable()     the rows, parents before their commands, in the order --help lists them
//   globalOptions()    the options before the command (--wait, --help, ...)
//   findCommand(name)  a row by its name ("providers set"); nullptr for none
#pragma once

#include "cfg/commands.h"

#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr unsigned WAIT_SECONDS = 10;
inline constexpr unsigned WAIT_SECONDS_MAX = 3600;

enum class Arg {
    Flag,        // --json
    Text,        // --plan NAME
    Seconds,     // --wait SECONDS: 0 to 3600, WAIT_SECONDS unless given
    Positional,  // FILE
    Positionals, // NAME=VALUE...: one or more
    Builtin,     // --help, --version: the parser's own
};

// What the shell offers for an argument or an option's value.
enum class Completes {
    Nothing,
    ConfigFile,   // *.cfg
    FormFile,     // *.json
    AccountsFile, // *.conf
    DatabaseFile, // *.xml
    Setting,      // NAME=, then the values of a list setting
    Provider,     // Gmail, Hotmail, Aol, Yahoo
};

struct OptionRow {
    std::string_view name; // "--json", "FILE"
    std::string_view help; // as --help gives it
    Arg kind;
    bool required = false;
    Completes completes = Completes::Nothing;
    std::string_view valueName = {}; // what the man page calls the value: "FILE", "SECONDS"
    bool existingFile = false;       // refused by the parser unless it names a file
    bool hidden = false;             // for the tests only: in no help, page or completion
    std::string_view manual = {};    // roff for the man page; the help's text when empty

    bool takesValue() const { return kind == Arg::Text || kind == Arg::Seconds; }
    bool positional() const { return kind == Arg::Positional || kind == Arg::Positionals; }
};

class CommandArgs {
  public:
    const std::string& text(std::string_view name) const;
    bool flag(std::string_view name) const;
    unsigned seconds(std::string_view name) const;
    const std::vector<std::string>& texts(std::string_view name) const;
    // Whether the command line gave it (an option's value may be empty).
    bool given(std::string_view name) const;

    // Where the parser stores each kind; a name's place stays put while the parser holds it.
    std::map<std::string, std::string, std::less<>> textValues;
    std::map<std::string, bool, std::less<>> flagValues;
    std::map<std::string, unsigned, std::less<>> secondsValues;
    std::map<std::string, std::vector<std::string>, std::less<>> textLists;
    std::set<std::string, std::less<>> givenNames;
};

struct CommandContext {
    CommandStreams io;
    const char* argv0;         // for finding the installed files beside the program
    const CommandArgs& global; // the options before the command
};

struct CommandRow {
    std::string_view name;    // "show", "providers set"
    std::string_view summary; // one line, as --help lists it
    std::initializer_list<OptionRow> options;
    int (*run)(const CommandArgs& args, const CommandContext& context);
    std::string_view details = {}; // the help's text before the exit statuses
    bool listsSettings = false;    // the help's details are the settings set takes
    std::string_view manual = {};  // roff: the man page's paragraph on it
    bool hidden = false;           // the build's own (man page and completion): in no help or page
};

std::span<const CommandRow> commandTable();
std::span<const OptionRow> globalOptions();
const CommandRow* findCommand(std::string_view name);
// The last word of a row's name ("set" of "providers set"), and the name of the command it belongs to
// ("providers"; empty for a command of tarnwick-cfg itself).
std::string_view commandWord(const CommandRow& row);
std::string_view parentName(const CommandRow& row);
// The visible commands directly under parent ("" for tarnwick-cfg's own), in the table's order.
std::vector<const CommandRow*> commandsUnder(std::string_view parent);
