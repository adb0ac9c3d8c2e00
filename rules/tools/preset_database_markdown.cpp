// SPDX-License-Identifier: Apache-2.0
#include "rules/tools/preset_database_markdown.h"

#include "presets/carrier_catalogue.h"
#include "system/text.h"

#include <map>

namespace {

// A value in a table cell: as code, with the table's separator escaped.
std::string code(std::string_view text) {
    std::string out = "`";
    for (const char c : text) {
        // A bare separator would end the table cell even inside code marks, so a|b is written as
        // a\|b.
        if (c == '|') out += '\\';
        out += c;
    }
    return out + "`";
}

// Shows the database's side only; the preset's own text is not repeated. An empty cell means that
// neither side has a text, while "none" means that only the preset has one.
std::string cell(const PresetComparison& c, std::size_t column) {
    const std::string database = toUtf8(c.texts.columns[column]);
    switch (c.agreement[column]) {
    case Agreement::Same:
        return database.empty() ? "" : "=";
    case Agreement::CaseOnly:
        return "case " + code(database);
    case Agreement::Differs:
        return "**" + code(database) + "**";
    case Agreement::DatabaseNone:
        return "none";
    case Agreement::PresetNone:
        return "+ " + code(database);
    }
    // Reached only by a value outside the enumeration. Without a default label above, a compiler
    // can warn when a new Agreement has no case.
    return {};
}

// The MCC alone decides whether there is a network; the result is for example 262/01, or a dash.
std::string network(const PresetRow& row) {
    return row.mcc.empty() ? "-" : row.mcc + "/" + row.mnc;
}

std::string position(const PresetRow& row) {
    return std::to_string(row.country) + "/" + std::to_string(row.op);
}

// Meant for presets with a provider, so whatever is not matched by name was matched by network.
// With three operators on the network the cell reads like "262/01 (1 of 3)", which tells the
// reader that the choice was made by name or by score.
std::string matchedBy(const PresetComparison& c, const PresetRow& row) {
    if (c.matchedBy == MatchedBy::Name) return "name";
    std::string out = network(row);
    if (c.sharing > 1) out += " (1 of " + std::to_string(c.sharing) + ")";
    return out;
}

std::string note(const PresetComparison& c) {
    std::string out;
    if (c.planCount == 0) out = "no GSM/LTE APN in the database";
    // A refusal replaces the note above. Its first four characters are dropped, and it must have
    // at least that many, since substr throws when the start lies past the end.
    if (!c.texts.refusal.empty()) out = "the camera cannot store " + c.texts.refusal.substr(4);
    return out;
}

// The order here is the column order of the totals table: its heading and its rows both walk this
// array. A new Agreement needs an entry, or its count is left out of the table.
constexpr std::array<std::pair<Agreement, std::string_view>, 5> TOTAL_NAMES = {{
    {Agreement::Same, "agree"},
    {Agreement::CaseOnly, "case only"},
    {Agreement::Differs, "differ"},
    {Agreement::DatabaseNone, "database none"},
    {Agreement::PresetNone, "preset empty"},
}};

} // namespace

std::string databaseReport(const std::vector<PresetRow>& rows, const ProviderDatabase& db,
                           std::string_view about) {
    // Both lists hold pointers into rows, which stays unchanged while the report is built, and
    // both keep its order.
    std::vector<std::pair<const PresetRow*, PresetComparison>> known;
    std::vector<const PresetRow*> unknown;
    std::size_t byNetwork = 0;
    for (const PresetRow& row : rows) {
        PresetComparison c = comparePreset(db, row);
        if (!c.provider) {
            unknown.push_back(&row);
            continue;
        }
        if (c.matchedBy == MatchedBy::Network) ++byNetwork;
        known.emplace_back(&row, std::move(c));
    }

    std::string out;
    // A known preset was matched either by network or by name, so the difference is the number
    // matched by name.
    out += "Database: " + std::string(about) +
           ". Presets the database knows: " + std::to_string(known.size()) + " of " +
           std::to_string(rows.size()) + " (" + std::to_string(byNetwork) + " by MCC/MNC, " +
           std::to_string(known.size() - byNetwork) + " by name).\n\n";

    out += "Totals per text (presets the database knows):\n\n| text |";
    for (const auto& [agreement, name] : TOTAL_NAMES)
        out += " " + std::string(name) + " |";
    out += "\n| --- |";
    for (std::size_t i = 0; i < TOTAL_NAMES.size(); ++i)
        out += " --- |";
    out += "\n";
    for (std::size_t column = 1; column < OPERATOR_COLUMN_COUNT; ++column) {
        // Counted afresh for each text. Reading an Agreement that never occurred inserts a 0, so
        // the cell is still written, and the five counts of a line add up to the number of known
        // presets.
        std::map<Agreement, std::size_t> count;
        for (const auto& [row, c] : known)
            ++count[c.agreement[column]];
        out += "| " + std::string(OPERATOR_COLUMNS[column].name) + " |";
        for (const auto& [agreement, name] : TOTAL_NAMES)
            out += " " + std::to_string(count[agreement]) + " |";
        out += "\n";
    }

    out += "\n| row | preset | database operator | matched by | plan |";
    for (std::size_t column = 1; column < OPERATOR_COLUMN_COUNT; ++column)
        out += " " + std::string(OPERATOR_COLUMNS[column].name) + " |";
    out += " note |\n|";
    // Five leading columns, the nine texts and the note make 15. OPERATOR_COLUMN_COUNT is 10
    // because it includes the operator's name, which has no text column here, so its place in the
    // sum stands for the note.
    for (std::size_t i = 0; i < 5 + OPERATOR_COLUMN_COUNT; ++i)
        out += " --- |";
    out += "\n";
    for (const auto& [row, c] : known) {
        out += "| " + position(*row) + " | " + row->countryName + " " + row->columns[0] + " | " +
               c.provider->name() + " | " + matchedBy(c, *row) + " | " + c.plan + " |";
        for (std::size_t column = 1; column < OPERATOR_COLUMN_COUNT; ++column)
            out += " " + cell(c, column) + " |";
        out += " " + note(c) + " |\n";
    }

    // The heading and the table head are written even when no preset is unknown; the table then
    // has no rows.
    out +=
        "\nPresets the database does not know (no operator of the country with their MCC/MNC or name):\n\n";
    out += "| row | preset | mcc/mnc |\n| --- | --- | --- |\n";
    for (const PresetRow* row : unknown)
        out += "| " + position(*row) + " | " + row->countryName + " " + row->columns[0] + " | " +
               network(*row) + " |\n";
    return out;
}

std::string databaseAbout(const ProviderDatabase& db) {
    // The file name only: the report must not depend on where the database was read.
    return db.path.filename().string() + ", " + std::to_string(db.countries.size()) + " countries, " +
           std::to_string(db.providerCount()) + " operators";
}

std::string withDatabaseReport(std::string_view document, std::string_view report) {
    // The markers are part of the section, so the next run finds it again. The report has to end
    // with a line break to put the end marker on its own line, as databaseReport's does.
    const std::string section =
        std::string(REPORT_BEGIN) + "\n" + std::string(report) + std::string(REPORT_END);
    const std::size_t begin = document.find(REPORT_BEGIN);
    // The end marker is searched from the begin marker onward, so one standing earlier is ignored.
    // A missing begin marker passes npos on, and the single test below covers both cases.
    const std::size_t end = begin == std::string_view::npos ? begin : document.find(REPORT_END, begin);
    if (end == std::string_view::npos) {
        std::string out(document);
        // Together the two steps leave one blank line before the section: "text" gains two line
        // breaks, "text" with one break gains one more, and an empty document gains none.
        if (!out.empty() && !out.ends_with("\n")) out += "\n";
        if (!out.empty() && !out.ends_with("\n\n")) out += "\n";
        return out + section + "\n";
    }
    // Everything outside the markers is kept byte for byte, and no line break is added after the
    // section because the old one still follows. Running again with the same report therefore
    // leaves the document unchanged.
    return std::string(document.substr(0, begin)) + section +
           std::string(document.substr(end + REPORT_END.size()));
}
