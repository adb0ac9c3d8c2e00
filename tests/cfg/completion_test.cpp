// SPDX-License-Identifier: Apache-2.0
// The bash completion and the man page the build makes from the command table, and the commands table of
// cfg/README.md: each holds every command and option of the table. The completion is sourced into bash
// and asked as bash asks it, with the words as bash splits the command line (NAME=VALUE at "=").
#include "cfg_fixture.h"

#include "cfg/command_table.h"
#include "cfg/settings_help.h"

#include <sstream>

namespace {

// Compares what the bash completion offers, and what the man page and the README say, with the
// command table and the settings lists. Most expected lists are built from those tables at run
// time, so a new row is covered without a change here, while hidden rows are left out or must be
// absent. complete() writes a small script that loads the completion, fills in bash's COMP_
// variables, calls the completion function and prints its replies; shell() runs it inside the
// test's folder. The tests that format a page leave with status 77 when groff is not installed and
// are then skipped.
class Completion : public CfgTest {
  protected:
    // What the completion offers for COMP_WORDS = words, the cursor at the end of the last word.
    std::vector<std::string> complete(const std::vector<std::string>& words) const {
        // Status 9 marks a completion file that could not be loaded. Without it the script would
        // go on, and the failure would be harder to tell from an empty offer.
        std::string script = "source " + quote(TARNWICK_COMPLETION_PATH) + " || exit 9\nCOMP_WORDS=(";
        std::string line;
        for (const std::string& w : words) {
            script += " " + quote(w);
            line += w;
        }
        // The index of the last word is passed as the cursor's word, so the list must hold at
        // least one word: size() - 1 would wrap around on an empty one.
        script += " )\nCOMP_CWORD=" + std::to_string(words.size() - 1) + "\nCOMP_LINE=" + quote(line) +
                  "\nCOMP_POINT=${#COMP_LINE}\n_tarnwick_cfg\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
        writeText(path("complete.sh"), script);
        const RunResult r = shell("bash --norc --noprofile complete.sh");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        std::vector<std::string> replies;
        std::istringstream in(r.out);
        // With no replies printf still prints one blank line, so blank lines are dropped and
        // "nothing offered" becomes an empty list. Replies are split at line ends, one to a line.
        for (std::string reply; std::getline(in, reply);)
            if (!reply.empty()) replies.push_back(reply);
        return replies;
    }

    // A word as bash's printf %q writes it.
    static std::string shellQuoted(const std::string& word) {
        std::string out;
        for (char c : word) {
            // Each listed character gets its own backslash, so two blanks in a row become two
            // escaped blanks; all others pass unchanged.
            if (std::string_view(" \\'\"()[]&;|<>*?$`!#~{}").find(c) != std::string_view::npos) out += '\\';
            out += c;
        }
        return out;
    }

    // The words expected at one level of the table: an empty parent asks for the top level,
    // "providers" for the commands beneath it.
    static std::vector<std::string> commandWords(std::string_view parent) {
        std::vector<std::string> words;
        for (const CommandRow* row : commandsUnder(parent))
            words.emplace_back(commandWord(*row));
        return words;
    }
};

TEST_F(Completion, OffersTheCommandsAfterTheOptionsBeforeThem) {
    const std::vector<std::string> commands = commandWords("");
    // An empty list would equal the reply of a completion that offers nothing, and the comparisons
    // below would prove nothing.
    ASSERT_FALSE(commands.empty());
    // Each line ends in an empty word, which is how bash passes a cursor standing after a blank.
    // The options before it take a value, and that value must be skipped along with them.
    const std::vector<std::vector<std::string>> lines = {
        {"tarnwick-cfg", ""},
        {"tarnwick-cfg", "--wait", "5", ""},
        {"tarnwick-cfg", "--mail-providers", "a.conf", "--wait", "0", ""},
        {"tarnwick-cfg", "--provider-database", "db.xml", ""},
    };
    for (const auto& words : lines)
        EXPECT_EQ(complete(words), commands) << ::testing::PrintToString(words);
    EXPECT_EQ(complete({"tarnwick-cfg", "--wait", "5", "s"}), (std::vector<std::string>{"show", "set"}));
    EXPECT_EQ(complete({"tarnwick-cfg", "providers", ""}), commandWords("providers"));
    EXPECT_EQ(complete({"tarnwick-cfg", "providers", "set", ""}),
              (std::vector<std::string>{"Gmail", "Hotmail", "Aol", "Yahoo"}));
    // The value of an option is not taken for a command.
    EXPECT_EQ(complete({"tarnwick-cfg", "--wait", ""}), std::vector<std::string>{});
}

TEST_F(Completion, OffersEveryOptionOfTheTable) {
    std::vector<std::string> global;
    for (const OptionRow& o : globalOptions())
        if (!o.hidden) global.emplace_back(o.name);
    // Guards against a table that yields no options, which an empty reply would match.
    EXPECT_NE(std::find(global.begin(), global.end(), "--wait"), global.end());
    EXPECT_EQ(complete({"tarnwick-cfg", "-"}), global);
    EXPECT_EQ(complete({"tarnwick-cfg", "--w"}), std::vector<std::string>{"--wait"});
    for (const CommandRow& row : commandTable()) {
        if (row.hidden) continue;
        std::vector<std::string> words{"tarnwick-cfg"}, expected;
        // A name such as "providers set" is split at its blank, since bash passes it as two words.
        std::istringstream name{std::string(row.name)};
        for (std::string w; name >> w;)
            words.push_back(w);
        words.emplace_back("-");
        // Arguments given by position have no dash to complete, so they are not expected after
        // "-".
        for (const OptionRow& o : row.options)
            if (!o.hidden && !o.positional()) expected.emplace_back(o.name);
        // "--help" is added by hand as the last entry; the vectors are compared in order, so the
        // completion has to offer it last too.
        expected.emplace_back("--help");
        EXPECT_EQ(complete(words), expected) << row.name;
    }
}

TEST_F(Completion, OffersSettingNamesThenTheValuesOfListSettings) {
    EXPECT_EQ(complete({"tarnwick-cfg", "set", "f.cfg", "lang"}), std::vector<std::string>{"language="});
    EXPECT_EQ(complete({"tarnwick-cfg", "--wait", "5", "set", "f.cfg", "imageSize=1", "smtpT"}),
              std::vector<std::string>{"smtpType="});
    // A setting named by set --help is offered with its "=".
    const std::vector<std::string> names = complete({"tarnwick-cfg", "set", "f.cfg", ""});
    // One reply for each setting: comparing the counts catches names left out or offered twice,
    // which the few names looked up below would miss.
    EXPECT_EQ(names.size(), settingNames().size());
    for (const char* name : {"timer2=", "operator=", "timerStart\\[0\\]=", "smtpType="})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    // Builds the expected replies from the settings list itself, quoted for the shell as the
    // completion must give them.
    const auto quotedValues = [](std::string_view name) {
        std::vector<std::string> out;
        for (const std::string& v : settingValues(name))
            out.push_back(shellQuoted(v));
        return out;
    };
    const std::vector<std::string> languages = quotedValues("language");
    // A floor on the length, so that the comparison below cannot pass with an empty or nearly
    // empty list on both sides.
    ASSERT_GT(languages.size(), 5u);
    EXPECT_NE(std::find(languages.begin(), languages.end(), "English"), languages.end());
    // Bash gives "language=" as two words, and what follows the "=" as a third.
    EXPECT_EQ(complete({"tarnwick-cfg", "set", "f.cfg", "language", "="}), languages);
    EXPECT_EQ(complete({"tarnwick-cfg", "set", "f.cfg", "language", "=", "Fr"}),
              std::vector<std::string>{"French"});
    const std::vector<std::string> providers = complete({"tarnwick-cfg", "set", "f.cfg", "smtpType", "="});
    EXPECT_EQ(providers, (std::vector<std::string>{"Gmail", "Hotmail", "Aol", "Yahoo", "Other"}));
    // Entries with blanks and slashes come quoted for the shell.
    EXPECT_EQ(complete({"tarnwick-cfg", "set", "f.cfg", "imageSize", "=", "8"}),
              std::vector<std::string>{"8M\\ \\ 3264x2448"});
    const std::vector<std::string> operators = complete({"tarnwick-cfg", "set", "f.cfg", "operator", "="});
    EXPECT_EQ(operators, quotedValues("operator"));
    EXPECT_NE(std::find(operators.begin(), operators.end(), "Germany\\ /\\ Vodafone"), operators.end());
    EXPECT_EQ(operators.back(), "Other");
    // The word typed so far already carries its backslashes, so the completion has to match it
    // against the quoted form of the entries.
    EXPECT_EQ(complete({"tarnwick-cfg", "set", "f.cfg", "operator", "=", "Germany\\ /\\ Vo"}),
              std::vector<std::string>{"Germany\\ /\\ Vodafone"});
    // A text setting has no list to offer.
    EXPECT_EQ(complete({"tarnwick-cfg", "set", "f.cfg", "orgName", "="}), std::vector<std::string>{});
}

TEST_F(Completion, OffersConfigFilesWhereACommandTakesOne) {
    // Empty files are enough, as completion goes by name. "m" fits both menu.cfg and menu.json, so
    // the ending alone decides which one is offered.
    writeText(path("menu.cfg"), "");
    writeText(path("menu.json"), "");
    writeText(path("notes.txt"), "");
    EXPECT_EQ(complete({"tarnwick-cfg", "show", "m"}), std::vector<std::string>{"menu.cfg"});
    // The place of the argument matters: "apply" takes a config file first and a JSON file second.
    EXPECT_EQ(complete({"tarnwick-cfg", "apply", "menu.cfg", "m"}), std::vector<std::string>{"menu.json"});
    EXPECT_EQ(complete({"tarnwick-cfg", "diff", "menu.cfg", "m"}), std::vector<std::string>{"menu.cfg"});
    // "diff" already has its two files here, so a third is not offered.
    EXPECT_EQ(complete({"tarnwick-cfg", "diff", "menu.cfg", "menu.cfg", "m"}), std::vector<std::string>{});
}

// The man page's roff for a name: minus signs escaped.
std::string roffName(std::string_view name) {
    // "--wait" becomes "\-\-wait"; text without a minus sign comes back as it was.
    std::string out;
    for (char c : name)
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

TEST_F(Completion, TheManPageHoldsEveryCommandAndOptionAndIsCleanRoff) {
    const std::string page = readText(TARNWICK_MAN_PAGE_PATH);
    ASSERT_FALSE(page.empty());
    for (const OptionRow& o : globalOptions())
        if (!o.hidden) {
            EXPECT_NE(page.find("\\fB" + roffName(o.name) + "\\fR"), std::string::npos) << o.name;
        }
    EXPECT_NE(page.find("\\fB\\-\\-wait\\fR \\fISECONDS\\fR"), std::string::npos);
    for (const CommandRow& row : commandTable()) {
        // Finds the command's own entry: a tagged paragraph whose tag is the whole name in bold.
        // The closing font change keeps a name from matching a longer one that starts with it.
        const std::size_t at = page.find(".TP\n\\fB" + roffName(row.name) + "\\fR");
        if (row.hidden) {
            EXPECT_EQ(at, std::string::npos) << row.name;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << row.name;
        for (const OptionRow& o : row.options) {
            if (o.hidden) {
                // Searched over the whole page and as a plain substring, so a hidden option must
                // not share its name with anything the page shows.
                EXPECT_EQ(page.find(roffName(o.name)), std::string::npos) << o.name;
                continue;
            }
            const std::string shown = o.positional() ? "\\fI" + roffName(o.name) : "\\fB" + roffName(o.name);
            // The search starts at the command's entry, so an option named only earlier, among the
            // global ones for example, does not count.
            EXPECT_NE(page.find(shown, at), std::string::npos) << row.name << " " << o.name;
        }
    }
    // -ww turns on all of groff's warnings and -z drops the formatted page, so anything left on
    // stderr is a complaint about the source.
    const RunResult groff =
        shell("command -v groff >/dev/null || exit 77; groff -ww -z -man " + quote(TARNWICK_MAN_PAGE_PATH));
    if (groff.status == 77) GTEST_SKIP() << "no groff";
    EXPECT_EQ(groff.status, 0);
    EXPECT_EQ(groff.err, "");
}

// Both man pages read whole on an 80-column terminal: no line of the formatted page is wider (the
// settings' long lists of entries are filled, not set line by line).
TEST_F(Completion, TheManPagesFitEightyColumns) {
    for (const std::string& page :
         {std::string(TARNWICK_MAN_PAGE_PATH), std::string(TARNWICK_SOURCE_DIR "/packaging/tarnwick.1")}) {
        // The line length is set to 80 columns, and the -P options keep the terminal driver from
        // adding colour, bold and underline codes. With ASCII output each byte is then one column,
        // so the length of a line in bytes is its width.
        const RunResult shown =
            shell("command -v groff >/dev/null || exit 77; groff -man -Tascii -rLL=80n -P-c -P-b -P-u " +
                  quote(page));
        if (shown.status == 77) GTEST_SKIP() << "no groff";
        ASSERT_EQ(shown.status, 0) << page;
        // A page that came out almost empty would pass the width check, so a minimum size is
        // required first.
        ASSERT_GT(shown.out.size(), 1000u) << page;
        std::size_t start = 0;
        while (start < shown.out.size()) {
            std::size_t end = shown.out.find('\n', start);
            // A last line without a line feed ends where the text does, so it is measured as well.
            if (end == std::string::npos) end = shown.out.size();
            EXPECT_LE(end - start, 80u) << page << ": " << shown.out.substr(start, end - start);
            start = end + 1;
        }
    }
}

// cfg/README.md is written by hand: its table of commands names each command with its options.
TEST_F(Completion, TheReadmeListsEveryCommandWithItsOptions) {
    const std::string readme = readText(TARNWICK_SOURCE_DIR "/cfg/README.md");
    ASSERT_FALSE(readme.empty());
    for (const CommandRow& row : commandTable()) {
        if (row.hidden) continue;
        // A table row starts with a bar, a blank and a backquote. The name must then be followed
        // by a blank or by the closing backquote, which keeps it from matching the start of a
        // longer word.
        const std::string start = "\n| `" + std::string(row.name);
        std::size_t at = readme.find(start + " ");
        if (at == std::string::npos) at = readme.find(start + "`");
        ASSERT_NE(at, std::string::npos) << row.name;
        // The match begins at the line feed, so at + 3 is the opening backquote and the search for
        // the closing one starts just after it. For "| `show FILE` |" the cell is "`show FILE",
        // without the closing backquote.
        const std::string cell = readme.substr(at + 3, readme.find('`', at + 4) - at - 3);
        for (const OptionRow& o : row.options)
            if (!o.hidden) {
                EXPECT_NE(cell.find(o.name), std::string::npos) << row.name << " " << o.name;
            }
    }
}

} // namespace
