// SPDX-License-Identifier: Apache-2.0
#include "cfg/operators_command.h"

#include "cfg/output_text.h"
#include "cfg/refusal.h"
#include "language/translation.h"
#include "presets/provider_lookup.h"
#include "system/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Every text of the database is printed by the one rule of output_text.h.
std::string shown(std::string_view text) {
    // shownName escapes control characters and bytes that are not UTF-8, so a name from the
    // database cannot move the cursor or colour the terminal.
    return shownName(text);
}

// Joins the MCC/MNC pairs with single spaces: 262/01 and 262/02 become "262/01 262/02". The result
// is still unescaped, and empty for an entry without networks, which printText takes as nothing to
// print.
std::string networks(const ProviderEntry& p) {
    std::string out;
    for (const NetworkId& id : p.networks)
        out += (out.empty() ? "" : " ") + id.mcc + "/" + id.mnc;
    return out;
}

// link->op counts within the operators of the linked country, not over the whole catalogue, so the
// country has to be looked up first. Neither index is checked here: presetOf must return positions
// that exist in carrierCatalogue(). An entry without a link gives an empty string.
std::string presetName(const ProviderCountry& c, const ProviderEntry& p) {
    const auto link = presetOf(c, p);
    if (!link) return {};
    const CountryEntry& country = carrierCatalogue().countries[static_cast<std::size_t>(link->country)];
    return toUtf8(country.name) + " / " + toUtf8(country.operators[static_cast<std::size_t>(link->op)].name);
}

// The label brings its own spacing, and an empty value adds nothing, so a label never stands
// without its value.
void appendValue(std::string& line, std::string_view label, std::string_view value) {
    if (!value.empty()) line += std::string(label) + shown(value);
}

std::string planKinds(const ProviderApn& a) {
    std::string out;
    for (const std::string& p : a.plans)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

void printText(std::ostream& out, const ProviderCountry& c, const ProviderEntry& p) {
    out << shown(c.name) << " (" << shown(c.code) << ") / " << shown(p.name());
    // Starts at 1, so the first of several names is not repeated as an alias; with one name or
    // none the loop does not run.
    for (std::size_t i = 1; i < p.names.size(); ++i)
        out << " | " << shown(p.names[i]);
    if (const std::string ids = networks(p); !ids.empty()) out << "  " << shown(ids);
    if (const std::string preset = presetName(c, p); !preset.empty())
        out << "  [camera preset " << preset << "]";
    out << "\n";
    // An operator without APNs still gets a line of its own, so its heading is not mistaken for
    // cut-off output.
    if (p.apns.empty()) out << "    no APN" << (p.cdma ? " (CDMA only)" : "") << "\n";
    for (const ProviderApn& a : p.apns) {
        std::string line = "    ";
        // The test for both services must come first: with the single tests ahead of it, an APN
        // serving both would be shown as "internet" alone. One that serves neither shows its usage
        // text from the database, escaped.
        line += a.servesInternet() && a.servesMms() ? "internet+mms"
                : a.servesInternet()                ? "internet"
                : a.servesMms()                     ? "mms"
                                                    : shown(a.usage);
        line += "  apn " + shown(a.apn);
        if (!a.name.empty()) line += "  plan \"" + shown(a.name) + "\"";
        if (const std::string kinds = planKinds(a); !kinds.empty()) line += " (" + shown(kinds) + ")";
        appendValue(line, "  user ", a.username);
        appendValue(line, "  password ", a.password);
        appendValue(line, "  server ", a.mmsc);
        appendValue(line, "  proxy ", a.mmsProxy);
        out << line << "\n";
    }
}

// Texts go in raw, because jsonText escapes the finished document; calling shown() here would
// escape them twice. Unlike the text form, empty values are kept, so every APN object has the same
// keys.
nlohmann::json apnJson(const ProviderApn& a) {
    return {{"apn", a.apn},           {"name", a.name},         {"plans", a.plans}, {"usage", a.usage},
            {"username", a.username}, {"password", a.password}, {"mmsc", a.mmsc},   {"mmsProxy", a.mmsProxy}};
}

nlohmann::json operatorJson(const ProviderCountry& c, const ProviderEntry& p) {
    // Made arrays explicitly, since a default-constructed json is null: an operator without MMS
    // APNs then gives "mms": [] and not null.
    nlohmann::json internet = nlohmann::json::array(), mms = nlohmann::json::array(),
                   ids = nlohmann::json::array();
    // An APN that serves both internet and MMS is put into both arrays; one that serves neither
    // appears in neither.
    for (const ProviderApn& a : p.apns) {
        if (a.servesInternet()) internet.push_back(apnJson(a));
        if (a.servesMms()) mms.push_back(apnJson(a));
    }
    for (const NetworkId& id : p.networks)
        ids.push_back(id.mcc + "/" + id.mnc);
    const std::string preset = presetName(c, p);
    // Every inner pair starts with a string, which makes the library build an object. Its keys are
    // printed in alphabetical order, not in the order written here. An operator that is no preset
    // has a null "preset", not an empty string.
    return {{"country", c.name},
            {"code", c.code},
            {"operator", p.name()},
            {"names", p.names},
            {"networks", ids},
            {"preset", preset.empty() ? nlohmann::json() : nlohmann::json(preset)},
            {"cdma", p.cdma},
            {"internet", internet},
            {"mms", mms}};
}

} // namespace

// Narrows by country first, then by operator text; an entry must pass both. Text is printed while
// walking the database, JSON is collected and printed once at the end, and messages go to io.err,
// so io.out carries results only.
int runOperators(const OperatorsQuery& query, CommandStreams io) {
    const ProviderDatabase& db = providerDatabase();
    if (!db.loaded()) {
        errorLine(io.err) << "operators: " << shownName(providerDatabaseMessage(db)) << "\n";
        return EXIT_REFUSED;
    }
    // A country the database lists twice is one country: each of its entries is listed.
    std::vector<const ProviderCountry*> only;
    if (!query.country.empty()) {
        for (const ProviderCountry& c : db.countries)
            if (countryNamed(c, query.country)) only.push_back(&c);
        // Must return here: further down an empty list means that no country was asked for, so an
        // unknown country would otherwise list every operator.
        if (only.empty()) {
            std::vector<std::string> names;
            for (const ProviderCountry& c : db.countries)
                names.push_back(c.name);
            std::string near;
            for (const std::string& n : nearestNames(names, query.country, 5))
                near += (near.empty() ? "" : ", ") + quotedForMessage(n);
            errorLine(io.err) << formattedUtf8(
                                     "operators: no country %1 in the provider database; nearest: %2",
                                     {quotedForMessage(query.country), near})
                              << "\n";
            return EXIT_REFUSED;
        }
    }
    nlohmann::json list = nlohmann::json::array();
    // Counted apart from the JSON list, which stays empty in text mode.
    std::size_t count = 0;
    for (const ProviderCountry& c : db.countries) {
        // Compares addresses, not names. This works because both loops take references to the same
        // elements of db.countries; iterating over a copy would match nothing.
        if (!only.empty() && std::find(only.begin(), only.end(), &c) == only.end()) continue;
        for (const ProviderEntry& p : c.providers) {
            if (!query.text.empty() && !operatorMatches(p, query.text)) continue;
            ++count;
            if (query.json)
                list.push_back(operatorJson(c, p));
            else
                printText(io.out, c, p);
        }
    }
    // Invalid UTF-8 in the file reaches the output replaced, never as stray bytes.
    if (query.json) io.out << jsonText(list) << "\n";
    if (count == 0) {
        // With a country given, the message names it as the database does, from the first matching
        // entry, even if the user typed its code.
        errorLine(io.err)
            << (only.empty()
                    ? formattedUtf8("operators: no operator of the provider database matches %1",
                                    {quotedForMessage(query.text)})
                    : formattedUtf8("operators: no operator of the provider database matches "
                                    "%1 in %2",
                                    {quotedForMessage(query.text), quotedForMessage(only.front()->name)}))
            << "\n";
        return EXIT_REFUSED;
    }
    return EXIT_DONE;
}
