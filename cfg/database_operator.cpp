// SPDX-License-Identifier: Apache-2.0
// operator=COUNTRY / OPERATOR for an operator the camera's presets do not know: its values from the
// provider database, stored in Manual mode as the 4G setup's "Find APN…" window and OK store them
// (rules/provider_fill.h). The presets come first, so that a preset is always chosen as before.
#include "cfg/field_edit.h"

#include "cfg/output_text.h"
#include "cfg/value_parse.h"
#include "presets/carrier_catalogue.h"
#include "presets/provider_lookup.h"
#include "rules/mms_commit_rules.h"
#include "rules/provider_fill.h"
#include "system/text.h"

#include <algorithm>

namespace {

constexpr std::size_t NEAREST = 5;

// The entries a text names: the database lists some operators once per network under one name
// ("Japan / Mineo" three times), and some countries twice; every entry of the name is found, so that
// each one can be chosen (by its plans, or by its network code).
struct Found {
    std::vector<const ProviderCountry*> countries; // named, when none of their operators is
    std::vector<std::pair<const ProviderCountry*, const ProviderEntry*>> operators;
    std::vector<const ProviderEntry*> entries() const {
        std::vector<const ProviderEntry*> out;
        for (const auto& [country, entry] : operators)
            out.push_back(entry);
        return out;
    }
};

// "440/51" (blanks around the slash allowed): MCC and MNC digits; empty for any other text.
std::string networkCode(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view mcc = trimmed(text.substr(0, slash)), mnc = trimmed(text.substr(slash + 1));
    const auto digits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (mcc.size() != 3 || mnc.size() < 2 || mnc.size() > 3 || !digits(mcc) || !digits(mnc)) return {};
    return std::string(mcc) + "/" + std::string(mnc);
}

bool hasNetwork(const ProviderEntry& p, std::string_view code) {
    return std::any_of(p.networks.begin(), p.networks.end(),
                       [&](const NetworkId& id) { return id.mcc + "/" + id.mnc == code; });
}

// One of its names, or one of its network codes.
bool providerNamed(const ProviderEntry& p, std::string_view text) {
    if (const std::string code = networkCode(text); !code.empty()) return hasNetwork(p, code);
    return std::any_of(p.names.begin(), p.names.end(),
                       [&](const std::string& n) { return sameName(n, text); });
}

// A network code alone, or every way of reading the text as COUNTRY / OPERATOR (names may hold a "/");
// the first that names an operator wins, else the first that names a country.
Found findOperators(const ProviderDatabase& db, std::string_view value) {
    Found found;
    if (const std::string code = networkCode(trimmed(value)); !code.empty()) {
        for (const ProviderCountry& c : db.countries)
            for (const ProviderEntry& p : c.providers)
                if (hasNetwork(p, code)) found.operators.emplace_back(&c, &p);
        if (!found.operators.empty()) return found;
    }
    for (std::size_t slash = value.find('/'); slash != std::string_view::npos;
         slash = value.find('/', slash + 1)) {
        const std::string_view countryText = trimmed(value.substr(0, slash)),
                               operatorText = trimmed(value.substr(slash + 1));
        std::vector<const ProviderCountry*> countries;
        const std::string foldedCountry = foldName(countryText);
        for (const ProviderCountry& c : db.countries) {
            if (!countryNamedFolded(c, foldedCountry)) continue;
            countries.push_back(&c);
            for (const ProviderEntry& p : c.providers)
                if (providerNamed(p, operatorText)) found.operators.emplace_back(&c, &p);
        }
        if (!found.operators.empty()) return found;
        if (found.countries.empty()) found.countries = std::move(countries);
    }
    return found;
}

std::string networkCodes(const ProviderEntry& p) {
    std::string out;
    for (const NetworkId& id : p.networks)
        out += (out.empty() ? "" : ", ") + id.mcc + "/" + id.mnc;
    return out;
}

std::string quotedList(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + quotedForMessage(n);
    return out;
}

// The presets' operators, folded once.
const std::vector<FoldedName>& presetOperatorNames() {
    static const std::vector<FoldedName> names = [] {
        std::vector<FoldedName> out;
        for (const CountryEntry& c : carrierCatalogue().countries)
            for (const OperatorPreset& p : c.operators) {
                std::string name = toUtf8(c.name) + " / " + toUtf8(p.name);
                std::string folded = foldName(name);
                out.push_back({std::move(name), std::move(folded)});
            }
        return out;
    }();
    return names;
}

// The database's operators (of the listings of one country, or all and then the presets'), folded when
// it was read.
std::vector<const FoldedName*> operatorNames(const ProviderDatabase& db,
                                             const std::vector<const ProviderCountry*>& only) {
    std::vector<const FoldedName*> out;
    for (const ProviderCountry& c : db.countries) {
        if (!only.empty() && std::find(only.begin(), only.end(), &c) == only.end()) continue;
        for (const FoldedName& n : c.operatorNames)
            out.push_back(&n);
    }
    if (only.empty())
        for (const FoldedName& n : presetOperatorNames())
            out.push_back(&n);
    return out;
}

} // namespace

std::optional<Refusal> Editor::assignAnyOperator(std::string_view name, std::string_view value) {
    // A plan asked for where there are none would be dropped without a word.
    const auto presetChosen = [&]() -> std::optional<Refusal> {
        if (plan_.empty()) return std::nullopt;
        return Refusal{std::string(name), std::string(value),
                       "a camera preset (or Other) has no plans: --plan " + quotedForMessage(plan_) +
                           " is for an operator of the provider database only"};
    };
    std::optional<Refusal> notPreset = assignOperator(name, value);
    if (!notPreset) return presetChosen();
    const ProviderDatabase& db = providerDatabase();
    const std::string where = shownName(db.path.string());
    if (!db.loaded()) {
        notPreset->reason +=
            "; nor can the provider database tell: " + shownName(providerDatabaseMessage(db));
        return notPreset;
    }
    const Found found = findOperators(db, value);
    if (found.operators.empty()) {
        const std::string_view operatorPart =
            value.find('/') == std::string_view::npos ? value : trimmed(value.substr(value.rfind('/') + 1));
        const std::vector<std::string> near = nearestNames(
            operatorNames(db, found.countries), found.countries.empty() ? value : operatorPart, NEAREST);
        notPreset->reason +=
            "; nor an operator of the provider database " + where + " (nearest: " + quotedList(near) + ")";
        return notPreset;
    }
    // The database's name of one of the presets: the preset, as for its own name.
    for (const auto& [country, entry] : found.operators)
        if (const auto link = presetOf(*country, *entry)) {
            chooseOperator(link->country, link->op);
            return presetChosen();
        }
    const std::vector<const ProviderEntry*> entries = found.entries();
    const std::vector<ProviderPlan> plans = providerPlans(entries);
    const PlanChoice choice = choosePlan(plans, plan_);
    if (choice.plan < 0) {
        std::string codes;
        if (entries.size() > 1)
            for (const ProviderEntry* e : entries)
                codes += (codes.empty() ? "" : ", ") + networkCodes(*e);
        // The reason quotes the database's labels and the plan given as they are.
        return Refusal{std::string(name), std::string(value),
                       shownName(choice.reason) +
                           (entries.size() > 1
                                ? " (give --plan NAME, or operator=MCC/MNC: " + shownName(codes) + ")"
                            : plans.size() > 1 ? " (give --plan NAME)"
                                               : "")};
    }
    const ProviderPlan& plan = plans[static_cast<std::size_t>(choice.plan)];
    const PlanTexts texts = planTexts(plan);
    if (!texts.ok()) return Refusal{std::string(name), std::string(value), shownName(texts.refusal)};
    s_.set(fields::apnMode, selectionByte(APN_MODE_MANUAL));
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) storeMmsText(s_, row, texts.columns[row.operatorColumn]);
    const ProviderCountry* country = found.operators.front().first;
    for (const auto& [c, entry] : found.operators)
        if (entry == plan.provider) country = c;
    notes_.push_back("operator: " + quotedForMessage(country->name + " / " + plan.provider->name()) +
                     (entries.size() > 1 ? " (" + shownName(networkCodes(*plan.provider)) + ")" : "") +
                     (plans.size() > 1 ? " plan " + quotedForMessage(plan.label) : "") +
                     ": the values come from the provider database " + where + ", stored in Manual mode");
    return std::nullopt;
}
