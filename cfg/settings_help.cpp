#include "cfg/settings_help.h"

#include "cfg/field_elements.h"
#include "cfg/presentation.h"
#include "cfg/value_parse.h"

#include <iomanip>
#include <sstream>

namespace {

std::string formOf(const FieldElement& e) {
    const Presentation p = presentationOf(e);
    switch (p.shown) {
    case Shown::List:
        return "an entry or its position: " + entryList(p.entries);
    case Shown::MirrorList:
        return "(saved with shotNumber)";
    case Shown::NotShown:
        return "(not editable; only a raw value by apply)";
    case Shown::Number:
        return "seconds, e.g. 60";
    case Shown::Interval:
        return "\"90 sec\" or \"5 min\"";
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
        return "the dialog's text, e.g. 1234 (turns the switch on)";
    case Shown::Text:
        if (e.name == "orgName") return "up to 8 characters (turns the switch on)";
        return "up to " + std::to_string(e.size) + " characters";
    case Shown::MailProvider:
        return "a mail provider by name or position (its row is applied)";
    case Shown::Country:
        return "a country by name or position (its first operator), or Other";
    case Shown::Operator:
        return "as for operator";
    }
    return {};
}

} // namespace

std::string settingsHelp() {
    std::ostringstream out;
    out << "Settings (NAME=VALUE):\n";
    const auto line = [&](const std::string& name, const std::string& form) {
        out << "  " << std::left << std::setw(16) << name << " " << form << "\n";
    };
    line("operator",
         "\"COUNTRY / OPERATOR\" by names or positions (\"12/3\"), an operator of the stored country, "
         "or Other (Manual mode)");
    line("timer1..timer3", "\"07:30-18:00 on\", \"07:30-18:00\", on or off");
    for (const FieldElement& e : fieldElements())
        line(e.name, formOf(e));
    return out.str();
}
