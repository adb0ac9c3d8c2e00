// SPDX-License-Identifier: Apache-2.0
#include "cfg/command_docs.h"

#include "cfg/command_table.h"
#include "cfg/output_text.h"
#include "cfg/refusal.h"
#include "cfg/settings_help.h"
#include "presets/mail_providers.h"
#include "system/text.h"

#include <sstream>

namespace {

// Text as roff prints it: backslashes and minus signs escaped, a line that starts with a dot or a quote
// made plain.
std::string roff(std::string_view text) {
    // One pass is enough, as each character is judged only by itself and by whether it opens a
    // line. The text -a, newline, .b comes out as \-a, newline, \&.b; roff prints nothing for \&.
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

std::string bold(std::string_view text) {
    // The text is escaped before the font changes are put round it. The other way round, roff()
    // would turn the backslash of \fB into \e and the change would be printed as text.
    return "\\fB" + roff(text) + "\\fR";
}

std::string italic(std::string_view text) {
    return "\\fI" + roff(text) + "\\fR";
}

// An argument or option as a synopsis shows it: FILE, [TEXT], NAME=VALUE ..., [--json], --account ADDRESS.
std::string synopsisOf(const OptionRow& o) {
    // Required rows stay bare and the others get brackets: --account gives \fB\-\-account\fR
    // \fIADDRESS\fR, while --json gives [\fB\-\-json\fR]. A repeated argument returns early, so it
    // has no brackets whatever its row says.
    std::string shown;
    switch (o.kind) {
    case Arg::Positional:
        shown = italic(o.name);
        break;
    case Arg::Positionals:
        return italic(o.name) + " ...";
    case Arg::Flag:
    case Arg::Builtin:
        shown = bold(o.name);
        break;
    case Arg::Text:
    case Arg::Seconds:
        shown = bold(o.name) + " " + italic(o.valueName.empty() ? "VALUE" : o.valueName);
        break;
    }
    return o.required ? shown : "[" + shown + "]";
}

// A paragraph for an option: its own roff, else its help as a sentence.
std::string manualOf(const OptionRow& o) {
    // A row's manual text is roff already and goes out untouched; through roff() its requests
    // would be printed as words. The help is plain text and has to be escaped.
    if (!o.manual.empty()) return std::string(o.manual);
    std::string text = roff(o.help);
    // Only a first letter from a to z is raised, so help that begins with an escape or a capital
    // keeps its start. With the full stop added below, "print a JSON array" becomes "Print a JSON
    // array."
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

std::string synopsis() {
    std::string out = ".B tarnwick\\-cfg\n";
    std::string builtins;
    for (const OptionRow& o : globalOptions()) {
        if (o.hidden) continue;
        if (o.kind == Arg::Builtin) {
            // The first flag opens the line with the program's name, and a later one is joined by
            // a bar: --help and --version give .B tarnwick\-cfg \-\-help, then |, then .B
            // \-\-version, on three lines.
            builtins += (builtins.empty() ? ".B tarnwick\\-cfg " : "|\n.B ") + roff(o.name) + "\n";
            continue;
        }
        out += synopsisOf(o) + "\n";
    }
    return out + ".I COMMAND\n.RI [ ARGUMENTS ]\n.br\n" + builtins;
}

std::string commands() {
    std::string out;
    for (const CommandRow& row : commandTable()) {
        if (row.hidden) continue;
        // .TP takes the next input line as its tag, so the name and the synopsis of its options
        // must stay on one line; the newline before the manual text ends it. That text is roff
        // already and is not escaped.
        out += ".TP\n" + bold(row.name);
        for (const OptionRow& o : row.options)
            if (!o.hidden) out += " " + synopsisOf(o);
        out += "\n" + std::string(row.manual) + "\n";
        std::string options;
        for (const OptionRow& o : row.options)
            if (!o.hidden && !o.positional()) {
                options += ".TP\n" + bold(o.name);
                if (o.takesValue()) options += " " + italic(o.valueName.empty() ? "VALUE" : o.valueName);
                options += "\n" + manualOf(o) + "\n";
            }
        // .RS and .RE indent the option paragraphs under their command. A command with nothing to
        // list, such as providers, writes neither, so no empty block is left behind.
        if (!options.empty()) out += ".RS\n" + options + ".RE\n";
    }
    return out;
}

std::string options() {
    std::string out;
    for (const OptionRow& o : globalOptions()) {
        if (o.hidden) continue;
        out += ".TP\n" + bold(o.name);
        // Unlike commands(), this puts no VALUE in for a missing value name, so a global option
        // that takes a value needs one in its row, or its tag ends in empty italics.
        if (o.takesValue()) out += " " + italic(o.valueName);
        out += "\n" + manualOf(o) + "\n";
    }
    return out;
}

// A word for bash, in single quotes.
std::string shellWord(std::string_view word) {
    // Within single quotes bash takes each character as it is, except the single quote. That one
    // closes the quotes, is written escaped, and opens them again: it's becomes 'it'\''s'. An
    // empty word becomes '', which still counts as a word.
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string wordList(const std::vector<std::string>& words) {
    // An empty list gives an empty string, and the parentheses the caller writes round it then
    // make an empty bash array.
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + shellWord(w);
    return out;
}

// These words are the patterns of the case in _tarnwick_cfg_complete, so the two must change
// together. There cfg, json, conf and xml also serve as the file name extension to look for, and
// none matches no branch, so nothing is offered.
std::string_view kindOf(Completes c) {
    switch (c) {
    case Completes::Nothing:
        return "none";
    case Completes::ConfigFile:
        return "cfg";
    case Completes::FormFile:
        return "json";
    case Completes::AccountsFile:
        return "conf";
    case Completes::DatabaseFile:
        return "xml";
    case Completes::Setting:
        return "setting";
    case Completes::Provider:
        return "provider";
    }
    return "none";
}

// The generic part: reading the words, walking them, offering what the tables below say.
constexpr std::string_view COMPLETION_WALK = R"SH(
# The candidates that start with what is typed. Bash replaces only the text after the last "=" of the
# word (COMP_WORDBREAKS): each candidate goes without the part before it (keep), quoted for the shell
# unless the word was begun with a quote.
_tarnwick_cfg_reply() {
    local match=$1 keep=$2 candidate quote=
    if [[ $match == [\"\']* ]]; then
        quote=1 match=${match:1} keep=
    fi
    match=${match//\\/}
    COMPREPLY=()
    for candidate in "${_tarnwick_cfg_words[@]}"; do
        [[ $candidate == "$match"* ]] || continue
        candidate=${candidate#"$keep"}
        if [[ -n $quote ]]; then
            COMPREPLY+=("$candidate")
        else
            COMPREPLY+=("$(printf '%q' "$candidate")")
        fi
    done
}

_tarnwick_cfg_files() {
    if declare -F _filedir >/dev/null; then
        _filedir "$1"
        return
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -X "!*.$1" -- "$cur"; compgen -d -- "$cur")
}

_tarnwick_cfg_complete() {
    local kind=$1
    case $kind in
    cfg | json | conf | xml) _tarnwick_cfg_files "$kind" ;;
    provider)
        _tarnwick_cfg_providers
        _tarnwick_cfg_reply "$cur" "$keep"
        ;;
    setting)
        if [[ $cur == *=* ]]; then
            local name=${cur%%=*} value
            _tarnwick_cfg_setting_values "$name"
            local -a values=("${_tarnwick_cfg_words[@]}")
            _tarnwick_cfg_words=()
            for value in "${values[@]}"; do
                _tarnwick_cfg_words+=("$name=$value")
            done
            _tarnwick_cfg_reply "$cur" "$keep"
        else
            _tarnwick_cfg_setting_names
            local -a names=("${_tarnwick_cfg_words[@]}")
            _tarnwick_cfg_words=("${names[@]/%/=}")
            _tarnwick_cfg_reply "$cur" "$keep"
            compopt -o nospace 2>/dev/null
        fi
        ;;
    esac
}

_tarnwick_cfg() {
    local -a words=() _tarnwick_cfg_words=()
    local i w cword=0 _tarnwick_cfg_kind
    # Bash splits NAME=VALUE at "=": the words joined again as they were typed.
    for ((i = 0; i < ${#COMP_WORDS[@]}; i++)); do
        w=${COMP_WORDS[i]}
        if ((${#words[@]} > 0)) && [[ $w == "=" || ${COMP_WORDS[i - 1]} == "=" ]]; then
            words[${#words[@]} - 1]+=$w
        else
            words+=("$w")
        fi
        ((i == COMP_CWORD)) && cword=$((${#words[@]} - 1))
    done
    ((COMP_CWORD >= ${#COMP_WORDS[@]})) && words+=("") && cword=$((${#words[@]} - 1))
    local cur=${words[cword]} raw=${COMP_WORDS[COMP_CWORD]} keep=
    if [[ $raw == "=" ]]; then
        keep=$cur
    else
        keep=${cur%"$raw"}
    fi

    # The command given so far, how many of its arguments, and whether the word before is an option's.
    local command= n=0 expect=
    for ((i = 1; i < cword; i++)); do
        w=${words[i]}
        if [[ -n $expect ]]; then
            expect=
        elif [[ $w == -?* ]]; then
            [[ $w != *=* ]] && _tarnwick_cfg_option "$command" "$w" && expect=1
        elif ((n == 0)) && _tarnwick_cfg_commands "$command" && [[ " ${_tarnwick_cfg_words[*]} " == *" $w "* ]]; then
            command=${command:+$command }$w
        else
            ((n++))
        fi
    done

    COMPREPLY=()
    if [[ -n $expect ]]; then
        _tarnwick_cfg_option "$command" "${words[cword - 1]}"
        _tarnwick_cfg_complete "$_tarnwick_cfg_kind"
    elif [[ $cur == -* ]]; then
        _tarnwick_cfg_options "$command"
        _tarnwick_cfg_reply "$cur" "$keep"
    elif ((n == 0)) && _tarnwick_cfg_commands "$command"; then
        _tarnwick_cfg_reply "$cur" "$keep"
    elif _tarnwick_cfg_argument "$command" "$n"; then
        _tarnwick_cfg_complete "$_tarnwick_cfg_kind"
    fi
    return 0
}
complete -F _tarnwick_cfg tarnwick-cfg
)SH";

// Writes the lookup functions made from the tables, then the fixed walk that calls them. They
// answer through _tarnwick_cfg_words and _tarnwick_cfg_kind, which _tarnwick_cfg declares local;
// bash lets the functions it calls set them, so neither is left in the user's shell. A status of 1
// means there is no such entry.
std::string completion() {
    std::ostringstream out;
    out << "# bash completion for tarnwick-cfg, made by `tarnwick-cfg bash-completion` from its command "
           "table:\n"
           "# its commands, their options and arguments, the setting names of set and the values of its "
           "list\n"
           "# settings, and file names where a command takes a file.\n";

    // The commands under a command ("" for tarnwick-cfg's own); 1 for a command without commands.
    out << "\n_tarnwick_cfg_commands() {\n    case $1 in\n";
    // The empty name stands for the program itself. The present table adds only providers; a
    // command such as show falls to the last branch, whose status 1 sends the walk on to the
    // command's arguments.
    std::vector<std::string> parents{""};
    for (const CommandRow& row : commandTable())
        if (!row.hidden && !commandsUnder(row.name).empty()) parents.emplace_back(row.name);
    for (const std::string& parent : parents) {
        std::vector<std::string> words;
        for (const CommandRow* row : commandsUnder(parent))
            words.emplace_back(commandWord(*row));
        out << "    " << shellWord(parent) << ") _tarnwick_cfg_words=(" << wordList(words) << ") ;;\n";
    }
    out << "    *) return 1 ;;\n    esac\n}\n";

    // The options a command offers.
    out << "\n_tarnwick_cfg_options() {\n    case $1 in\n";
    {
        std::vector<std::string> words;
        for (const OptionRow& o : globalOptions())
            if (!o.hidden) words.emplace_back(o.name);
        out << "    '') _tarnwick_cfg_words=(" << wordList(words) << ") ;;\n";
    }
    for (const CommandRow& row : commandTable()) {
        if (row.hidden) continue;
        std::vector<std::string> words;
        for (const OptionRow& o : row.options)
            if (!o.hidden && !o.positional()) words.emplace_back(o.name);
        // No command's row lists --help, because the parser hands that flag down from the program,
        // so it is added by hand.
        words.emplace_back("--help");
        out << "    " << shellWord(row.name) << ") _tarnwick_cfg_words=(" << wordList(words) << ") ;;\n";
    }
    out << "    esac\n}\n";

    // Whether an option takes a value, and what its value completes to. The options before a command are
    // taken after it too.
    out << "\n_tarnwick_cfg_option() {\n    case \"$1|$2\" in\n";
    // Hidden options are kept here, unlike in the lists of candidates. When --mount-table is typed
    // by hand, the walk must still know that the next word is its value and not an argument.
    for (const CommandRow& row : commandTable())
        for (const OptionRow& o : row.options)
            if (o.takesValue())
                out << "    " << shellWord(std::string(row.name) + "|" + std::string(o.name))
                    << ") _tarnwick_cfg_kind=" << kindOf(o.completes) << " ;;\n";
    // The star matches any command, the empty one included, so --wait is found in |--wait and in
    // show|--wait. Bash runs the first branch that matches, so a command's own option of that
    // name, written above, would win.
    for (const OptionRow& o : globalOptions())
        if (o.takesValue())
            out << "    *" << shellWord("|" + std::string(o.name))
                << ") _tarnwick_cfg_kind=" << kindOf(o.completes) << " ;;\n";
    out << "    *) return 1 ;;\n    esac\n}\n";

    // What a command's Nth argument (from 0) completes to; the last of several repeats.
    out << "\n_tarnwick_cfg_argument() {\n    case $1 in\n";
    for (const CommandRow& row : commandTable()) {
        if (row.hidden) continue;
        std::vector<std::string> kinds;
        bool repeats = false;
        for (const OptionRow& o : row.options)
            if (o.positional()) {
                kinds.emplace_back(kindOf(o.completes));
                // Each argument overwrites this, so it ends up telling of the last one. A repeated
                // argument therefore has to be the last in its row.
                repeats = o.kind == Arg::Positionals;
            }
        if (kinds.empty()) continue;
        out << "    " << shellWord(row.name) << ")\n        local -a kinds=(" << wordList(kinds) << ")\n";
        // set has the kinds cfg and setting. For its sixth argument $2 is 5, which is past the
        // end, so it is put back to 1 and a setting is offered again. Without a repeated argument
        // the function returns 1 and nothing is offered.
        if (repeats)
            out << "        (($2 >= ${#kinds[@]})) && set -- \"$1\" $((${#kinds[@]} - 1))\n";
        else
            out << "        (($2 >= ${#kinds[@]})) && return 1\n";
        out << "        _tarnwick_cfg_kind=${kinds[$2]}\n        ;;\n";
    }
    out << "    *) return 1 ;;\n    esac\n}\n";

    std::vector<std::string> providers;
    for (int i = 0; i < OTHER_PROVIDER_INDEX; ++i)
        providers.push_back(toUtf8(mailProvider(i)->name));
    out << "\n_tarnwick_cfg_providers() {\n    _tarnwick_cfg_words=(" << wordList(providers) << ")\n}\n";

    const std::vector<std::string> names = settingNames();
    out << "\n_tarnwick_cfg_setting_names() {\n    _tarnwick_cfg_words=(" << wordList(names) << ")\n}\n";
    out << "\n_tarnwick_cfg_setting_values() {\n    case $1 in\n";
    for (const std::string& name : names)
        if (const std::vector<std::string> values = settingValues(name); !values.empty())
            out << "    " << shellWord(name) << ") _tarnwick_cfg_words=(" << wordList(values) << ") ;;\n";
    // The array must be emptied here. While passing the command the walk has filled it with
    // command words, and a setting without a list would otherwise be offered show or new as its
    // value.
    out << "    *) _tarnwick_cfg_words=() ;;\n    esac\n}\n";

    out << COMPLETION_WALK;
    return out.str();
}

} // namespace

std::optional<std::string> manSection(const std::string& name) {
    if (name == "synopsis") return synopsis();
    if (name == "commands") return commands();
    if (name == "options") return options();
    return std::nullopt;
}

std::string bashCompletion() {
    return completion();
}

int runManSection(const std::string& name, CommandStreams io) {
    const std::optional<std::string> section = manSection(name);
    if (!section) {
        errorLine(io.err) << "man-section: no section " << quotedForMessage(name)
                          << " (synopsis, commands or options)\n";
        return EXIT_USAGE;
    }
    io.out << *section;
    // Output may be buffered, so a full disk can show up only at the flush. Testing the stream
    // after it lets the build see a page cut short as a failed command.
    return io.out.flush() ? EXIT_DONE : EXIT_REFUSED;
}

int runBashCompletion(CommandStreams io) {
    io.out << bashCompletion();
    return io.out.flush() ? EXIT_DONE : EXIT_REFUSED;
}
