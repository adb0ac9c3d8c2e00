// SPDX-License-Identifier: Apache-2.0
#include "cfg/settings_help.h"

#include "cfg/field_elements.h"
#include "cfg/presentation.h"
#include "cfg/value_parse.h"

#include "cfg/field_edit.h"
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "rules/main_window_rules.h"
#include "rules/meanings.h"
#include "rules/mms_lists.h"
#include "system/text.h"

#include <algorithm>
#include <iomanip>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// The settings a user sets, grouped and ordered as the windows show them (the main window column by
// column, then the dialogs it opens); an array field by each of its entries. Fields no window edits are
// left to the JSON form. A main-window list or a 4G text or list that no group names yet is listed at
// the end of the group its table row puts it in, so that every setting a window edits has its line.
struct HelpGroup {
    std::string_view title;
    std::initializer_list<std::string_view> names;
    bool mainWindowLists = false;       // takes the main window's other lists
    std::optional<MmsGroup> mmsGroup{}; // takes the other 4G texts and lists of this group
};

const HelpGroup HELP_GROUPS[] = {
    {"Main window",
     {"captureMode", "language", "imageSize", "videoSize", "videoLength", "shotNumber", "pirSensitivity",
      "dateStamp", "recordAudio", "intervalCode", "passwordOff", "serialNoOff", "timeLapseOff", "orgNameOff"},
     true},
    {"Timer dialog", {"timer1..timer3", "timerOff", "timerStart", "timerStop"}},
    {"Password and serial-number dialogs", {"passwordDigits", "serialDigits"}},
    {"Time-lapse and organisation-name dialogs", {"timeLapse", "orgName"}},
    {"4G setup: Setup", {"apnMode", "operator", "countryIndex", "operatorIndex", "sendVia"}},
    {"4G setup: MMS APN", {"mmsApn", "mmsAccount", "mmsPassword"}, false, MmsGroup::Mms},
    {"4G setup: Server for MMS", {"mmsUrl", "mmsProxyIp", "mmsProxyPort"}},
    {"4G setup: Phone Number", {"phone"}, false, MmsGroup::Phone},
    {"4G setup: 4G Network Settings", {"netApn", "netAccount", "netPassword"}, false, MmsGroup::Net},
    {"4G setup: Server for SMTP",
     {"smtpType", "smtpEncrypt", "smtpServer", "smtpPort", "smtpEmail", "smtpPassword"},
     false,
     MmsGroup::Smtp},
    {"4G setup: Recipient Email", {"mailbox"}, false, MmsGroup::Mailbox},
    {"4G setup: picture status", {"mmsStatus", "netStatus"}},
};

bool namedByAGroup(std::string_view name) {
    for (const HelpGroup& group : HELP_GROUPS)
        for (std::string_view named : group.names)
            if (named == name) return true;
    return false;
}

// The fields a group takes besides those it names, in their tables' order.
std::vector<std::string_view> addedTo(const HelpGroup& group) {
    std::vector<std::string_view> names;
    const auto add = [&](std::string_view name) {
        if (!namedByAGroup(name) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    if (group.mainWindowLists)
        for (const MainWindowListRow& list : MAIN_WINDOW_LISTS)
            if (list.info()) add(list.info()->name);
    if (group.mmsGroup) {
        for (const MmsTextRow& row : MMS_TEXTS)
            if (row.group == *group.mmsGroup) add(row.info->name);
        for (const MmsListRow& row : MMS_LISTS)
            if (row.group == group.mmsGroup) add(row.info()->name);
    }
    return names;
}

std::string formOf(const FieldElement& e) {
    const Presentation p = presentationOf(e);
    switch (p.shown) {
    case Shown::List:
        return "an entry or its position: " + entryList(p.entries);
    case Shown::MirrorList:
    case Shown::NotShown:
        return {};
    case Shown::Number:
        return "seconds, e.g. 60";
    case Shown::Interval:
        return "\"30 sec\" (0 to 59) or \"5 min\" (1 to 60)";
    case Shown::Switch:
        if (e.name == "orgNameOff") return "on | off (the name stays when off)";
        return "on | off (off clears its value)";
    case Shown::TimerFlag:
        return "on | off";
    case Shown::TimeOfDay:
        return "HH:MM";
    case Shown::TimeLapse:
        return "HH:MM:SS (turns time-lapse on)";
    case Shown::Digits:
        return "1 to 4 digits, e.g. 1234; 12 is 0012 (turns the switch on)";
    case Shown::Text:
        if (e.name == "orgName") return "up to 8 characters, printable ASCII (turns the switch on)";
        return "up to " + std::to_string(e.size) +
               " characters, printable ASCII, as the 4G setup stores them";
    case Shown::MailProvider:
        return "a mail provider by name or position (its row is applied)";
    case Shown::Country:
        return "a country by name or position (its first operator), or Other";
    case Shown::Operator:
        return "as for operator";
    }
    return {};
}

// Each setting's line of the help, in its group: the name and the form of its value.
struct HelpLine {
    std::string name;
    std::string form;
};

struct HelpGroupLines {
    std::string_view title;
    std::vector<HelpLine> lines;
};

std::vector<HelpGroupLines> helpLines() {
    std::vector<HelpGroupLines> out;
    for (const HelpGroup& group : HELP_GROUPS) {
        HelpGroupLines& lines = out.emplace_back(HelpGroupLines{group.title, {}});
        const auto line = [&](std::string name, std::string form) {
            lines.lines.push_back({std::move(name), std::move(form)});
        };
        std::vector<std::string_view> names(group.names);
        for (std::string_view added : addedTo(group))
            names.push_back(added);
        for (std::string_view name : names) {
            if (name == "timer1..timer3") {
                line("timer1..timer3", "\"07:30-18:00 on\", \"07:30-18:00\", on or off");
                continue;
            }
            if (name == "operator") {
                line("operator",
                     "\"COUNTRY / OPERATOR\" by names or positions (\"12/3\"), an operator of the "
                     "stored country, or Other (Manual mode)");
                continue;
            }
            if (const FieldElement* single = findElement(name)) {
                line(single->name, formOf(*single));
                continue;
            }
            // An array field: one line per entry.
            for (std::size_t i = 0;; ++i) {
                const FieldElement* entry = findElement(std::string(name) + "[" + std::to_string(i) + "]");
                if (!entry) break;
                line(entry->name, formOf(*entry));
            }
        }
    }
    return out;
}

std::vector<std::string> utf8(std::span<const std::u16string_view> texts) {
    std::vector<std::string> out;
    for (std::u16string_view t : texts)
        out.push_back(toUtf8(t));
    return out;
}

// "COUNTRY / OPERATOR" of every preset, as set takes and show prints them.
std::vector<std::string> presetOperators() {
    std::vector<std::string> out;
    for (const CountryEntry& c : carrierCatalogue().countries)
        for (const OperatorPreset& p : c.operators)
            out.push_back(toUtf8(c.name) + " / " + toUtf8(p.name));
    return out;
}

} // namespace

// Made once: every unknown name is compared with all of them.
const std::vector<std::string>& settingNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const HelpGroupLines& group : helpLines())
            for (const HelpLine& line : group.lines) {
                if (line.name != "timer1..timer3") {
                    out.push_back(line.name);
                    continue;
                }
                for (std::string_view timer : TIMER_NAMES)
                    out.emplace_back(timer);
            }
        return out;
    }();
    return names;
}

std::vector<std::string> settingValues(std::string_view name) {
    const auto withManual = [](std::vector<std::string> names) {
        names.push_back(toUtf8(MANUAL_CARRIER_ENTRY));
        return names;
    };
    if (name == "operator") return withManual(presetOperators());
    if (std::find(std::begin(TIMER_NAMES), std::end(TIMER_NAMES), name) != std::end(TIMER_NAMES))
        return {"on", "off"};
    const FieldElement* e = findElement(name);
    if (!e) return {};
    const Presentation p = presentationOf(*e);
    switch (p.shown) {
    case Shown::List:
        return utf8(p.entries);
    case Shown::Switch:
    case Shown::TimerFlag:
        return {"on", "off"};
    case Shown::MailProvider: {
        std::vector<std::string> out;
        for (int i = 0; i < MAIL_PROVIDER_COUNT; ++i)
            out.push_back(toUtf8(mailProvider(i)->name));
        return out;
    }
    case Shown::Country: {
        std::vector<std::string> out;
        for (const CountryEntry& c : carrierCatalogue().countries)
            out.push_back(toUtf8(c.name));
        return withManual(std::move(out));
    }
    case Shown::Operator:
        return withManual(presetOperators());
    default:
        return {};
    }
}

namespace {

// Where a setting's meaning starts: under its form, past its name.
constexpr std::size_t MEANING_INDENT = 19;
constexpr std::size_t HELP_WIDTH = 100;

// What a setting does on the camera (rules/meanings.h), under its line, filled to the help's width.
void writeMeaning(std::ostream& out, std::string_view name) {
    const std::string_view field = name.substr(0, name.find('['));
    std::string words = toUtf8(settingMeaning(field));
    std::string line;
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t end = words.find(' ', at);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(at, end - at);
        if (!line.empty() && MEANING_INDENT + line.size() + 1 + word.size() > HELP_WIDTH) {
            out << std::string(MEANING_INDENT, ' ') << line << "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    if (!line.empty()) out << std::string(MEANING_INDENT, ' ') << line << "\n";
}

} // namespace

std::string settingsHelp() {
    std::ostringstream out;
    out << "Settings (NAME=VALUE), as the windows show them, each with what it does on the camera:\n";
    for (const HelpGroupLines& group : helpLines()) {
        out << group.title << "\n";
        for (const HelpLine& line : group.lines) {
            out << "  " << std::left << std::setw(16) << line.name << " " << line.form << "\n";
            writeMeaning(out, line.name);
        }
    }
    // The fields no window edits, then those that follow another field.
    std::string unedited;
    for (const Shown kind : {Shown::NotShown, Shown::MirrorList})
        for (const FieldElement& e : fieldElements())
            if (presentationOf(e).shown == kind) unedited += (unedited.empty() ? "" : ", ") + e.name;
    out << "Positions count from 0: a list's first entry is 0, and so is the first entry of an array "
           "(timerOff[0] is timer1's).\n"
           "Fields no window edits ("
        << unedited << ") are given by their raw values in a JSON form (apply).\n";
    return out.str();
}
