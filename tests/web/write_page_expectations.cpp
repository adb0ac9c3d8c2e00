// SPDX-License-Identifier: Apache-2.0
// What the browser tests (tests/web) hold the page to, as JSON: for every control of every window what a
// screen reader should be told, from the shared control-name model, with its meaning ("names"), and the byte
// ranges of the settings image that the program carries without interpreting them ("carried"). Usage:
// write_page_expectations > expectations.json
#include "language/translation.h"
#include "platform/control_meaning.h"
#include "platform/control_names.h"
#include "resources/dialog_templates.h"
#include "resources/template_list.h"
#include "settings/field_table.h"

#include "system/text.h"

#include <cstdio>
#include <string>

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// The role the page's own element has for each kind of control.
const char* roleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return "button";
    case ControlKind::Edit:
        return "textbox";
    case ControlKind::DropList:
        return "combobox";
    case ControlKind::RadioButton:
        return "radio";
    case ControlKind::CheckBox:
        return "checkbox";
    default:
        return "";
    }
}

} // namespace

int main() {
    const DialogTemplate* templates[] = {&aboutBoxTemplate,     &mainWindowTemplate, &timerTemplate,
                                         &passwordTemplate,     &serialNoTemplate,   &timeLapseTemplate,
                                         &orgNameTemplate,      &mmsSetupTemplate,   &findApnTemplate,
                                         &senderAccountTemplate};
    std::printf("{\n\"carried\": [");
    bool firstRange = true;
    for (const ByteRange& r : carriedRanges()) {
        std::printf("%s[%zu, %zu]", firstRange ? "" : ", ", static_cast<std::size_t>(r.offset),
                    static_cast<std::size_t>(r.size));
        firstRange = false;
    }
    std::printf("],\n");
    // The names and meanings in the sources' texts ("names"), then in each catalogue's ("languages"), for
    // the tests that open the page in every language.
    const auto names = [&templates] {
        std::printf("{\n");
        bool firstTemplate = true;
        for (const DialogTemplate* t : templates) {
            std::printf("%s  \"%d\": [", firstTemplate ? "" : ",\n", t->id);
            firstTemplate = false;
            bool first = true;
            for (std::size_t i = 0; i < t->controls.size(); ++i) {
                const char* role = roleOf(t->controls[i].kind);
                if (!*role) continue;
                const SpokenName spoken = spokenNameOf(*t, i);
                std::printf(
                    "%s\n    {\"id\": %d, \"role\": \"%s\", \"name\": %s, \"group\": %s, \"meaning\": %s}",
                    first ? "" : ",", t->controls[i].id, role, quoted(spoken.name).c_str(),
                    quoted(spoken.group).c_str(), quoted(toUtf8(meaningOfControl(*t, i))).c_str());
                first = false;
            }
            std::printf("\n  ]");
        }
        std::printf("\n}");
    };
    useLanguage("");
    std::printf("\"names\": ");
    names();
    std::printf(",\n\"languages\": {\n");
    bool firstLanguage = true;
    for (const std::string_view code : catalogueLanguages()) {
        useLanguage(code);
        std::printf("%s\"%.*s\": ", firstLanguage ? "" : ",\n", static_cast<int>(code.size()), code.data());
        firstLanguage = false;
        names();
    }
    useLanguage("");
    std::printf("\n}}\n");
    return 0;
}
