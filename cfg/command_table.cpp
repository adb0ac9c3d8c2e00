// SPDX-License-Identifier: Apache-2.0
#include "cfg/command_table.h"

#include "cfg/cards_command.h"
#include "cfg/command_docs.h"
#include "cfg/explain_command.h"
#include "cfg/operators_command.h"
#include "cfg/providers_command.h"

namespace {

// Holds the program's command line as data: its global options here, then its commands, each with
// help, manual text and the function that runs it. The parser, the man page and the bash
// completion are all made from these rows, so a change reaches all three. runCli() stores what was
// typed in CommandArgs under the names of the rows, and a command's function reads it back by the
// same names. The lookups at the end find rows and split a name such as providers set into parent
// and word.
const OptionRow GLOBAL_OPTIONS[] = {
    {"--mail-providers",
     "the mail-provider preset file (sender accounts) to use instead of the installed one", Arg::Text, false,
     Completes::AccountsFile, "FILE", true, false,
     "Read the sender accounts from\n.I FILE\ninstead of the file the lookup in\n.B FILES\nfinds."},
    {"--wait",
     "how long to wait for a config file that another program holds (another tarnwick-cfg changing it) "
     "before giving up with \"in use\"",
     Arg::Seconds, false, Completes::Nothing, "SECONDS", false, false,
     "Wait up to\n.I SECONDS\n(10 unless given, 0 not at all, at most 3600) for a config file that another "
     "program holds (another\n.B tarnwick\\-cfg\nchanging it), then give up: \"The file is in use by another "
     "program\"."},
    {"--provider-database",
     "the provider database (serviceproviders.xml) to use instead of the installed one", Arg::Text, false,
     Completes::DatabaseFile, "FILE", false, false,
     "Read the provider database from\n.I FILE\ninstead of the installed one."},
    {"--help",
     "Print this help message and exit",
     Arg::Builtin,
     false,
     Completes::Nothing,
     {},
     false,
     false,
     "Print the commands, or a command's options."},
    {"--version",
     "Display program version information and exit",
     Arg::Builtin,
     false,
     Completes::Nothing,
     {},
     false,
     false,
     "Print the version."},
};

// The option belongs to the whole program, so its value is in the context's global arguments and
// not in the command's own. The text is empty when the option was not given.
std::string providersCommandFile(const CommandContext& c) {
    return c.global.text("--mail-providers");
}

// A parent must stand before its commands: runCli() looks for the parent only among earlier rows,
// and takes the last row that was parsed as the one to run. With providers set above providers,
// its word set would be added to the program itself. The names passed to text(), flag() and the
// others must match the row letter for letter, since a wrong one compiles and reads as not given.
const CommandRow COMMANDS[] = {
    {"show",
     "Print every known field with its offset, meaning and raw value.",
     {{"FILE", "the config file", Arg::Positional, true, Completes::ConfigFile},
      {"--json", "print the JSON form (which apply takes)", Arg::Flag},
      {"--show-secrets", "show the passwords instead of masking them", Arg::Flag}},
     [](const CommandArgs& a, const CommandContext& c) {
         // Both flags are plain bools, so swapping them would compile and hand --json over as
         // --show-secrets. FILE needs no test here: it is required, and the parser refuses a
         // command line without it.
         return runShow(a.text("FILE"), a.flag("--json"), a.flag("--show-secrets"), c.io);
     },
     {},
     false,
     R"(Print every known field with its offset, meaning and raw value, or the JSON form that
.B apply
takes. Passwords are masked unless
.B \-\-show\-secrets
is given.)"},
    {"new",
     "Write the file the window program saves right after it starts.",
     {{"FILE", "the config file to write", Arg::Positional, true, Completes::ConfigFile},
      {"--force", "replace FILE if it exists", Arg::Flag}},
     [](const CommandArgs& a, const CommandContext& c) {
         return runNew(a.text("FILE"), a.flag("--force"), c.io);
     },
     {},
     false,
     R"(Write the file the window program saves right after it starts; an existing
.I FILE
is replaced only with
.BR \-\-force .)"},
    {"set",
     "Change settings by their meaning, with the windows' checks.",
     {{"FILE", "the config file to change", Arg::Positional, true, Completes::ConfigFile},
      {"NAME=VALUE", "the settings to change, in order", Arg::Positionals, true, Completes::Setting},
      {"--plan", "for operator=COUNTRY / OPERATOR of the provider database: which of its plans", Arg::Text,
       false, Completes::Nothing, "NAME"}},
     [](const CommandArgs& a, const CommandContext& c) {
         // The settings keep the order they were typed in. The plan is an empty text when --plan
         // was not given.
         return runSet(a.text("FILE"), a.texts("NAME=VALUE"), c.io, a.text("--plan"));
     },
     {},
     true,
     R"(Change settings by their meaning, in the order given, with the windows' checks (see
.BR SETTINGS ).
A refused value changes nothing.)"},
    {"apply",
     "Change a file as a JSON form says (the form of show --json).",
     {{"FILE", "the config file to change", Arg::Positional, true, Completes::ConfigFile},
      {"SETTINGS", "the JSON form; - reads it from the standard input", Arg::Positional, true,
       Completes::FormFile}},
     [](const CommandArgs& a, const CommandContext& c) {
         // SETTINGS is handed on as typed, a lone - included; neither file is opened here.
         return runApply(a.text("FILE"), a.text("SETTINGS"), c.io);
     },
     "Raw values are stored byte for byte; a meaning without a raw value is applied like set.\nThe form, its "
     "members and the order of applying are described in cfg/README.md.",
     false,
     R"(Change
.I FILE
as a JSON form says (the form of
.BR "show \-\-json" );
.B \-
reads the form from standard input.)"},
    {"check",
     "Exit 0 only if every window can show every value in range and the camera will work as set.",
     {{"FILE", "the config file", Arg::Positional, true, Completes::ConfigFile}},
     [](const CommandArgs& a, const CommandContext& c) { return runCheck(a.text("FILE"), c.io); },
     "Values out of range are errors (exit 1). Settings that are in range but will not work on the\n"
     "camera (e-mail without a sender account, MMS without a server, sending on with no recipient, ...)\n"
     "are warnings, each with how to mend it: with warnings alone check ends with exit status 3.",
     false,
     R"(List each value outside its range (exit status 1), then each setting the camera cannot work with
although it is in range (e-mail through a provider without a sender account, MMS without a server or
APN, sending switched on with no recipient), as a warning with how to mend it; warnings alone end
with exit status 3.)"},
    {"explain",
     "Tell in plain words what the camera will do with a file, and what will not work.",
     {{"FILE", "the config file", Arg::Positional, true, Completes::ConfigFile},
      {"--json", "print the summary as JSON: facts (topic, text) and warnings (code, outOfRange, text)",
       Arg::Flag}},
     [](const CommandArgs& a, const CommandContext& c) {
         return runExplain(a.text("FILE"), a.flag("--json"), c.io);
     },
     "The same summary as the window program's \"What the camera will do...\": when it takes pictures\n"
     "or videos, how many and at what size, its timers and time-lapse, what it stamps, its password, how\n"
     "and where it sends; then what will not work, each with how to mend it.",
     false,
     R"(Tell in plain words what the camera will do with
.IR FILE :
when it takes pictures or videos, how many and at what size, its interval, timers and time\-lapse
period, what it stamps, whether a password guards it, its 4G network and how and where it sends;
then what will not work, each with how to mend it.
.B \-\-json
prints the same as JSON for scripts.)"},
    {"diff",
     "List the fields that differ, and how many other bytes do.",
     {{"A", "the first config file", Arg::Positional, true, Completes::ConfigFile},
      {"B", "the second config file", Arg::Positional, true, Completes::ConfigFile},
      {"--show-secrets", "show differing passwords instead of masking them", Arg::Flag}},
     [](const CommandArgs& a, const CommandContext& c) {
         return runDiff(a.text("A"), a.text("B"), a.flag("--show-secrets"), c.io);
     },
     {},
     false,
     "List the fields that differ, then the number of other bytes that differ."},
    {"providers",
     "Show the mail providers' sender accounts and the file they come from (no passwords).",
     {},
     [](const CommandArgs&, const CommandContext& c) {
         // The row has no options, so the command's own arguments go unused. The lookup and the
         // file named by --mail-providers are passed side by side, as they are for providers set
         // and providers check.
         return runProvidersList({mailProviderLookup(c.argv0), providersCommandFile(c)}, c.io);
     },
     {},
     false,
     R"(Show which mail\-provider file is in use (see
.BR FILES )
and each provider's sender account; passwords are never shown.)"},
    {"providers set",
     "Store a provider's account in your own file; the password is asked without echo.",
     {{"NAME", "Gmail, Hotmail, Aol or Yahoo", Arg::Positional, true, Completes::Provider},
      {"--account", "the sender's e-mail address", Arg::Text, true, Completes::Nothing, "ADDRESS"}},
     [](const CommandArgs& a, const CommandContext& c) {
         // Name and address come from the command line. The row has no option for the password, so
         // it does not end up in the shell's history or the process list.
         return runProvidersSet({mailProviderLookup(c.argv0), providersCommandFile(c)}, a.text("NAME"),
                                a.text("--account"), c.io);
     },
     "Without a terminal the password is the first line of the standard input.",
     false,
     R"(Store the sender account of
.I NAME
(Gmail, Hotmail, Aol or Yahoo) in the user's own file. The password is asked for without echo;
without a terminal it is the first line of standard input. The file is written anew in one step,
readable only by the user (mode 0600); made for the first time, it starts from the file in use,
so that the other providers keep their accounts. A value the camera cannot store whole is
refused: more than 32 characters, a space (the 4G setup removes spaces), a character that is not
printable ASCII, or an account that is not an e\-mail address.)"},
    {"providers check",
     "Name each line of the file in use that breaks its rules.",
     {},
     [](const CommandArgs&, const CommandContext& c) {
         return runProvidersCheck({mailProviderLookup(c.argv0), providersCommandFile(c)}, c.io);
     },
     {},
     false,
     R"(Name each line of the file in use that breaks its rules, as
.IR FILE : LINE ": reason" .)"},
    {"operators",
     "List the operators of the provider database with their APN and MMS settings.",
     {{"TEXT", "part of the operator's name, or its MCC/MNC", Arg::Positional},
      {"--country", "only this country (name or code)", Arg::Text, false, Completes::Nothing, "NAME|CODE"},
      {"--json", "print a JSON array", Arg::Flag}},
     [](const CommandArgs& a, const CommandContext& c) {
         // The three values are filled in by position. None of them is required: operators alone
         // passes two empty texts and false.
         return runOperators({a.text("TEXT"), a.text("--country"), a.flag("--json")}, c.io);
     },
     "The operators among the camera's own presets are marked. An operator that is not one\nis set with set "
     "FILE \"operator=COUNTRY / OPERATOR\" [--plan NAME] (Manual mode).",
     false,
     R"(List the operators of the public provider database (see
.BR FILES )
whose name holds
.I TEXT
(case and the marks of Latin letters ignored) or whose MCC/MNC it is: country, operator,
MCC/MNC, each internet APN with its plan, user name and password, and each MMS APN with its MMS
server and proxy. Operators among the camera's own presets are marked
.BR "[camera preset ...]" .
Exit 1 when none matches or the database is missing.
An operator that is not a preset is set with
\fBset\fR \fIFILE\fR "operator=\fICOUNTRY\fR / \fIOPERATOR\fR" [\fB\-\-plan\fR \fINAME\fR]:
Manual mode, the nine network texts from the database, cleaned up as the 4G setup's OK cleans them
(the MMS server without
.BR http:// ,
the proxy split into address and port, port 80 where it has none); a value its field cannot hold
is refused with the reason. Where the operator has several plans,
.B \-\-plan
names one (its name, its APN, or
.BR prepaid / postpaid );
without it the command refuses and lists them.)"},
    {"cards",
     "List the mounted memory cards and USB sticks.",
     {{"--json", "print a JSON array", Arg::Flag},
      {"--mount-table",
       "read this mount table instead",
       Arg::Text,
       false,
       Completes::Nothing,
       {},
       false,
       true},
      {"--sys-block",
       "read this block-device tree instead",
       Arg::Text,
       false,
       Completes::Nothing,
       {},
       false,
       true},
      {"--by-label",
       "read these label links instead",
       Arg::Text,
       false,
       Completes::Nothing,
       {},
       false,
       true}},
     [](const CommandArgs& a, const CommandContext& c) {
         // Starts from the default sources and replaces only those that were named. given() has to
         // be asked first, because text() is empty for an option that was not typed, and assigning
         // that would wipe out the default.
         VolumeSources sources;
         if (a.given("--mount-table")) sources.mountTable = a.text("--mount-table");
         if (a.given("--sys-block")) sources.sysBlock = a.text("--sys-block");
         if (a.given("--by-label")) sources.byLabel = a.text("--by-label");
         return runCards(sources, a.flag("--json"), c.io);
     },
     {},
     false,
     R"(List the mounted memory cards and USB sticks: label, top folder, file system, and whether
.I menu.cfg
is in the top folder, where the camera reads it; also how many hidden files of saves of it that were
interrupted lie there (the next save removes those older than a minute).)"},
    // What the build makes the man page and the bash completion from.
    {"man-section",
     "Print a section of the man page (synopsis, commands or options) as roff.",
     {{"SECTION", "synopsis, commands or options", Arg::Positional, true}},
     [](const CommandArgs& a, const CommandContext& c) { return runManSection(a.text("SECTION"), c.io); },
     {},
     false,
     {},
     true},
    {"bash-completion",
     "Print the bash completion of tarnwick-cfg.",
     {},
     [](const CommandArgs&, const CommandContext& c) { return runBashCompletion(c.io); },
     {},
     false,
     {},
     true},
};

// text() and texts() return references, so the empty answer needs an object that outlives the
// call; a temporary would leave the caller with a dangling reference.
const std::string NO_TEXT;
const std::vector<std::string> NO_TEXTS;

} // namespace

// An option that was not typed and a name that no row declares both give an empty text, so a
// misspelt name goes unnoticed. The reference points into this object or to NO_TEXT, and must not
// be used after the CommandArgs is gone.
const std::string& CommandArgs::text(std::string_view name) const {
    const auto it = textValues.find(name);
    return it == textValues.end() ? NO_TEXT : it->second;
}

bool CommandArgs::flag(std::string_view name) const {
    const auto it = flagValues.find(name);
    return it != flagValues.end() && it->second;
}

// The 0 is only for a name that was not declared. declare() stores WAIT_SECONDS before parsing, so
// --wait gives the default when it is not typed. With --wait 5 this returns 5, which runCli()
// multiplies by 1000.
unsigned CommandArgs::seconds(std::string_view name) const {
    const auto it = secondsValues.find(name);
    return it == secondsValues.end() ? 0 : it->second;
}

const std::vector<std::string>& CommandArgs::texts(std::string_view name) const {
    const auto it = textLists.find(name);
    return it == textLists.end() ? NO_TEXTS : it->second;
}

// Tells an option that was typed from one that holds its default or an empty text, which the other
// getters cannot do. runCli() fills the names after parsing, for the global options and the chosen
// command only, so before that the answer is false for every name.
bool CommandArgs::given(std::string_view name) const {
    return givenNames.contains(name);
}

// A view of a static array that does not change while the program runs, so callers may keep
// pointers to its rows, as runCli() does for the options it declares.
std::span<const CommandRow> commandTable() {
    return COMMANDS;
}

std::span<const OptionRow> globalOptions() {
    return GLOBAL_OPTIONS;
}

// Compares the full name, so set finds the command that changes settings, and providers set the
// one that stores an account. Hidden rows are found too, which keeps unknownCommand() from
// reporting man-section as unknown. Null means that no row has the name.
const CommandRow* findCommand(std::string_view name) {
    for (const CommandRow& row : COMMANDS)
        if (row.name == name) return &row;
    return nullptr;
}

// In providers set the last space is at index 9, so the word starts at 10 and is set. A name
// without a space, such as show, is its own word.
std::string_view commandWord(const CommandRow& row) {
    const std::size_t space = row.name.rfind(' ');
    return space == std::string_view::npos ? row.name : row.name.substr(space + 1);
}

// providers set gives its first 9 characters, providers. A name without a space gives an empty
// view, which no row has as its name, so runCli() leaves such a command under the program itself.
std::string_view parentName(const CommandRow& row) {
    const std::size_t space = row.name.rfind(' ');
    return space == std::string_view::npos ? std::string_view{} : row.name.substr(0, space);
}

// Gives direct children in table order, without the hidden ones: providers yields set and check,
// and an empty parent yields the top-level commands. An empty result means that the command has
// none of its own; runCli() relies on this when it decides whether to accept a further command
// word.
std::vector<const CommandRow*> commandsUnder(std::string_view parent) {
    std::vector<const CommandRow*> out;
    for (const CommandRow& row : COMMANDS)
        if (!row.hidden && parentName(row) == parent) out.push_back(&row);
    return out;
}
