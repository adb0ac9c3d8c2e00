// SPDX-License-Identifier: Apache-2.0
#include "cfg/explain_command.h"

#include "cfg/config_io.h"
#include "cfg/output_text.h"
#include "rules/camera_summary.h"
#include "rules/meanings.h"
#include "system/text.h"

#include <nlohmann/json.hpp>

namespace {

// A line of the summary as the terminal shows it: what the file holds may carry control characters.
std::string shown(std::u16string_view text) {
    return shownName(toUtf8(text));
}

} // namespace

// Both forms are built from the one summary of the image, so text and JSON report the same facts
// and warnings. An unreadable file ends here with EXIT_REFUSED before anything reaches io.out;
// warnings do not change the exit code, which stays EXIT_DONE.
int runExplain(const std::string& file, bool json, CommandStreams io) {
    const auto read = readConfigFile(file, TailUse::Count, io.wait, io.err);
    if (!read) return EXIT_REFUSED;
    const CameraSummary summary = summariseCamera(read->image);
    if (json) {
        nlohmann::ordered_json form;
        form["facts"] = nlohmann::ordered_json::array();
        for (const SummaryFact& f : summary.facts)
            form["facts"].push_back({{"topic", f.topic}, {"text", toUtf8(f.text)}});
        // Made an array before the loop, as "facts" is, so that a script finds an empty list
        // rather than no key when there is nothing to warn of.
        form["warnings"] = nlohmann::ordered_json::array();
        for (const SummaryWarning& w : summary.warnings)
            form["warnings"].push_back(
                {{"code", w.code}, {"outOfRange", w.outOfRange}, {"text", toUtf8(w.text)}});
        io.out << jsonText(form) << "\n";
        return EXIT_DONE;
    }
    for (const SummaryFact& f : summary.facts)
        io.out << shown(f.text) << "\n";
    if (!summary.warnings.empty()) {
        io.out << "\n" << toUtf8(meaning_texts::WARNINGS) << "\n";
        for (const SummaryWarning& w : summary.warnings)
            io.out << "- " << shown(w.text) << "\n";
    }
    return EXIT_DONE;
}

// Counts the lines it prints, not the warnings of the summary: with three warnings of which one is
// out of range, two lines are printed and 2 is returned.
std::size_t printCheckWarnings(const std::string& name, const CameraSettings& s, std::ostream& out) {
    std::size_t n = 0;
    for (const SummaryWarning& w : summariseCamera(s).warnings) {
        // The values the camera does not know are check's range errors already.
        if (w.outOfRange) continue;
        out << name << ": warning: " << shown(w.text) << "\n";
        ++n;
    }
    return n;
}
