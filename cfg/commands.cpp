// SPDX-License-Identifier: Apache-2.0
#include "cfg/commands.h"

#include "cfg/config_io.h"
#include "cfg/explain_command.h"
#include "cfg/field_edit.h"
#include "cfg/field_view.h"
#include "cfg/file_tail.h"
#include "cfg/form_text.h"
#include "cfg/fresh_image.h"
#include "cfg/given_meanings.h"
#include "cfg/json_form.h"
#include "cfg/nearest_names.h"
#include "cfg/output_text.h"
#include "cfg/presentation.h"
#include "cfg/refusal.h"
#include "cfg/settings_help.h"
#include "cfg/text_output.h"
#include "language/translation.h"
#include "system/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// Prints the refusal to err and turns it into the exit status: 2 when it is marked as a usage
// error, otherwise 1. Callers return this value directly, before anything is written, so the
// config file stays as it was.
int refused(const Refusal& r, std::ostream& err) {
    errorLine(err) << describe(r) << "\n";
    return r.usage ? EXIT_USAGE : EXIT_REFUSED;
}

// A file that check would flag is never written: the first value out of range is named.
std::optional<Refusal> flagged(const CameraSettings& image) {
    // Looks at the whole image with the same outOfRange that runCheck uses, so a value that was
    // already out of range before the edit also stops set and apply until it is given a good value
    // too.
    const auto problems = outOfRange(image);
    if (problems.empty()) return std::nullopt;
    const FieldElement& e = *problems.front().element;
    return Refusal{e.name, humanRaw(image, e, true),
                   problems.front().problem + ": check would flag the result, so nothing is written (give " +
                       e.name + " a value in range as well)"};
}

// Shared by show and check, which call it only for a length other than zero.
std::string tailNote(std::uint64_t tailLength) {
    return std::to_string(tailLength) + " bytes after the first " + std::to_string(SETTINGS_IMAGE_SIZE) +
           ": no part of the settings; the camera ignores them, set and apply keep them";
}

} // namespace

int runShow(const std::string& file, bool json, bool showSecrets, CommandStreams io) {
    // Count asks for the length of the tail alone, so the limit on its size doesn't apply and show
    // still works on a file that set would turn down for its long tail.
    const auto read = readConfigFile(file, TailUse::Count, io.wait, io.err);
    if (!read) return EXIT_REFUSED;
    const CameraSettings& image = read->image;
    if (json) {
        io.out << jsonText(toJson(image, showSecrets)) << "\n";
        // The form carries the image only; the output stays JSON, so the extra bytes are told aside.
        if (read->tailLength)
            errorLine(io.err) << formattedUtf8(
                                     "%1: %2 bytes after the first %3 are not in the JSON form (set and "
                                     "apply keep them)",
                                     {shownName(file), std::to_string(read->tailLength),
                                      std::to_string(SETTINGS_IMAGE_SIZE)})
                              << "\n";
        return EXIT_DONE;
    }
    printFields(io.out, image, showSecrets);
    // i restarts with each range while carried runs on across them, so ranges of 4 and 2 bytes
    // give 6 in total. Only the non-zero ones are counted a second time.
    std::size_t carried = 0, carriedNonZero = 0;
    for (const ByteRange& r : carriedRanges())
        for (std::size_t i = r.offset; i < r.end(); ++i, ++carried)
            if (image.bytes()[i] != 0) ++carriedNonZero;
    io.out << carried << " bytes belong to no field (" << carriedNonZero
           << " of them non-zero); they are kept as they are\n";
    if (read->tailLength) io.out << tailNote(read->tailLength) << "\n";
    // Values out of range are only reported here; the exit status stays 0. A script that needs a
    // verdict has to use check.
    if (const auto problems = outOfRange(image); !problems.empty())
        io.out << problems.size() << " value(s) out of range, marked !!\n";
    return EXIT_DONE;
}

int runNew(const std::string& file, bool force, CommandStreams io) {
    // Errors in looking up the name land in ec instead of being thrown, and then count as "does
    // not exist", which leaves saveImage to report the real failure. symlink_status doesn't follow
    // links, so a link to a missing target still counts as existing and needs --force.
    std::error_code ec;
    // The name is UTF-8: a path made from the plain string would be read in Windows' ANSI code page.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(pathFromUtf8(file), ec))) {
        errorLine(io.err) << formattedUtf8("%1 exists (--force replaces it)", {shownName(file)}) << "\n";
        return EXIT_REFUSED;
    }
    return saveImage(file, freshImage(), io.err) ? EXIT_DONE : EXIT_REFUSED;
}

// Works in three stages: judge the command line alone, edit a copy of the image in memory, then
// write once. Usage errors therefore return 2 even when the file is missing or in use, and no
// refusal leaves a half-changed file.
int runSet(const std::string& file, const std::vector<std::string>& assignments, CommandStreams io,
           const std::string& plan) {
    for (const std::string& a : assignments) {
        // The first '=' splits the argument, so A=B=C means the setting A with the value B=C, and
        // NAME= gives an empty value.
        const std::size_t eq = a.find('=');
        if (eq == std::string::npos) {
            errorLine(io.err) << formattedUtf8("set: %1 is not NAME=VALUE", {quotedForMessage(a)}) << "\n"
                              << translatedUtf8(N_("Run with --help for more information.")) << "\n";
            return EXIT_USAGE;
        }
        if (!Editor::takes(std::string_view(a).substr(0, eq))) {
            errorLine(io.err) << formattedUtf8("set: no setting named %1",
                                               {quotedForMessage(a.substr(0, eq))})
                              << didYouMean(nearestNames(std::string_view(a).substr(0, eq), settingNames()))
                              << "\n"
                              << translatedUtf8(N_("Run with --help for the settings set takes.")) << "\n";
            return EXIT_USAGE;
        }
    }
    // A plan chooses among an operator's; given without one, it would be dropped without a word.
    if (!plan.empty() && std::none_of(assignments.begin(), assignments.end(), [](const std::string& a) {
            // The loop above has returned for any argument without '=', so find succeeds here and
            // the comparison sees the name alone.
            return std::string_view(a).substr(0, a.find('=')) == "operator";
        })) {
        errorLine(io.err) << formattedUtf8(
                                 "set: --plan %1 chooses among the plans of an operator of the provider "
                                 "database, and no operator= is given",
                                 {quotedForMessage(plan)})
                          << "\n"
                          << translatedUtf8(N_("Run with --help for more information.")) << "\n";
        return EXIT_USAGE;
    }
    // Held from the read until the new file is in place: no other writer's change falls in between.
    auto read = readConfigFile(file, TailUse::Read, io.wait, io.err);
    if (!read) return EXIT_REFUSED;
    // The edits go to this copy, and the file sees them only through replaceConfigFile at the end.
    CameraSettings image = read->image;
    Editor editor(image);
    editor.setProviderPlan(plan);
    GivenMeanings kept(image);
    // Assignments take effect in the order given, and the first one refused ends the command. kept
    // hears of an assignment only after the editor has accepted it.
    for (const std::string& a : assignments) {
        const std::size_t eq = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, eq),
                               value = std::string_view(a).substr(eq + 1);
        if (auto r = editor.assign(name, value)) return refused(*r, io.err);
        kept.given(name, value);
    }
    // These checks need every assignment in place. Since finish may still refuse or complete the
    // edit, contradiction and flagged come after it and judge the image exactly as it would be
    // written.
    if (auto r = kept.switchesAgain(editor)) return refused(*r, io.err);
    if (auto r = editor.finish()) return refused(*r, io.err);
    if (auto r = kept.contradiction()) return refused(*r, io.err);
    if (auto r = flagged(image)) return refused(*r, io.err);
    if (!replaceConfigFile(*read, image, io.err)) return EXIT_REFUSED;
    // Notes are told only once the new file is in place, so a failed write never comes with notes
    // about a change that didn't happen. They leave the status at 0.
    for (const std::string& note : editor.notes())
        errorLine(io.err) << note << "\n";
    return EXIT_DONE;
}

// The form is parsed before the config file is opened, so malformed text is refused without
// waiting for the file or holding it. From there it goes as in runSet: change a copy, check it,
// write once.
int applyFormText(const std::string& file, std::string_view text, CommandStreams io) {
    nlohmann::json form;
    if (auto r = parseFormText(text, form)) return refused(*r, io.err);
    auto read = readConfigFile(file, TailUse::Read, io.wait, io.err);
    if (!read) return EXIT_REFUSED;
    CameraSettings image = read->image;
    if (auto r = applyJson(image, form)) return refused(*r, io.err);
    if (auto r = flagged(image)) return refused(*r, io.err);
    return replaceConfigFile(*read, image, io.err) ? EXIT_DONE : EXIT_REFUSED;
}

// The form is read to its end before applyFormText opens the config file, so slow input doesn't
// keep other writers waiting.
int runApply(const std::string& file, const std::string& formFile, CommandStreams io) {
    std::string text;
    if (!readFormText(formFile, std::cin, text, io.err)) return EXIT_REFUSED;
    return applyFormText(file, text, io);
}

int runCheck(const std::string& file, CommandStreams io) {
    const auto read = readConfigFile(file, TailUse::Count, io.wait, io.err);
    if (!read) return EXIT_REFUSED;
    const std::string name = shownName(file);
    const auto problems = outOfRange(read->image);
    for (const RangeProblem& p : problems)
        io.out << name << ": " << p.element->name << " (offset " << p.element->offset << "): " << p.problem
               << "\n";
    // Warnings are printed even when values are out of range, but the range problems decide the
    // status: one bad value and two warnings give 1, two warnings alone give 3. Bytes after the
    // image are mentioned without affecting it.
    const std::size_t warnings = printCheckWarnings(name, read->image, io.out);
    if (read->tailLength) io.out << name << ": " << tailNote(read->tailLength) << "\n";
    if (!problems.empty()) return EXIT_REFUSED;
    io.out << name << ": every value in range\n";
    return warnings ? EXIT_WARNINGS : EXIT_DONE;
}

int runDiff(const std::string& a, const std::string& b, bool showSecrets, CommandStreams io) {
    auto readA = readConfigFile(a, TailUse::Read, io.wait, io.err);
    // A file that can't be read gives 2, because 1 is this command's answer for files that differ.
    if (!readA) return EXIT_USAGE;
    // Let go before the other is opened: both may be one file, under one name or two.
    readA->file.close();
    const auto readB = readConfigFile(b, TailUse::Read, io.wait, io.err);
    if (!readB) return EXIT_USAGE;
    const CameraSettings* imageA = &readA->image;
    const CameraSettings* imageB = &readB->image;
    const FileTail& tailA = readA->tail;
    const FileTail& tailB = readB->tail;
    // Puts the meaning before the raw value, as "Auto (3)", or gives the raw value alone when the
    // meaning is the same text or "-".
    const auto side = [&](const CameraSettings& s, const FieldElement& e) {
        std::string raw = humanRaw(s, e, showSecrets);
        std::string meaning = humanMeaning(s, e, showSecrets);
        return meaning == raw || meaning == "-" ? raw : meaning + " (" + raw + ")";
    };
    bool different = false;
    for (const FieldElement& e : fieldElements()) {
        // Fields are compared by their stored bytes, so two values that would print alike still
        // count as different.
        const auto x = imageA->bytes().subspan(e.offset, e.size);
        const auto y = imageB->bytes().subspan(e.offset, e.size);
        if (std::equal(x.begin(), x.end(), y.begin())) continue;
        different = true;
        io.out << e.name << ": ";
        // A masked secret still counts as a difference; only its two values are withheld.
        if (isSecret(e) && !showSecrets)
            io.out << "differs (masked)\n";
        else
            io.out << side(*imageA, e) << " -> " << side(*imageB, e) << "\n";
    }
    // Bytes that belong to no field have no name to print, so they are only counted. Without this
    // step, files differing just there would be called equal.
    std::size_t carried = 0;
    for (const ByteRange& r : carriedRanges())
        for (std::size_t i = r.offset; i < r.end(); ++i)
            if (imageA->bytes()[i] != imageB->bytes()[i]) ++carried;
    if (carried) {
        different = true;
        io.out << carried << " byte(s) outside the known fields differ\n";
    }
    if (const std::string tails = describeTail(tailA, tailB); !tails.empty()) {
        different = true;
        io.out << tails << "\n";
    }
    // EXIT_REFUSED stands for "different" here; nothing was refused.
    return different ? EXIT_REFUSED : EXIT_DONE;
}
