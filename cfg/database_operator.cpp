// SPDX-License-Identifier: Apache-2.0
// operator=COUNTRY / OPERATOR for an operator the camera's presets do not know: its values from the
// provider database, stored in Manual mode as the 4G setup's "Find APN…" window and OK store them
// (rules/provider_fill.h). The presets come first, so that a preset is always chosen as before.
#include "cfg/field_edit.h"

#include "cfg/value_parse.h"
#include "presets/carrier_catalogue.h"
#include "presets/provider_lookup.h"
#include "rules/mms_commit_rules.h"
#include "rules/provider_fill.h"
#include "system/text.h"

namespace {

constexpr std::size_t NEAREST = 5;

struct Found {
    const ProviderCountry* country = nullptr;
    const ProviderEntry* provider = nullptr;
};

// Every way of reading the text as COUNTRY / OPERATOR (names may hold a "/"); the first that names an
// operator wins, else the first that names a country.
Found findOperator(const ProviderDatabase& db, std::string_view value) {
    Found found;
    for (std::size_t slash = value.find('/'); slash != std::string_view::npos;
         slash = value.find('/', slash + 1)) {
        const ProviderCountry* country = findCountry(db, trimmed(value.substr(0, slash)));
        if (!country) continue;
        if (const ProviderEntry* p = findProvider(*country, trimmed(value.substr(slash + 1))))
            return {country, p};
        if (!found.country) found.country = country;
    }
    return found;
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

// The database's operators (of one country, or all and then the presets'), folded when it was read.
std::vector<const FoldedName*> operatorNames(const ProviderDatabase& db, const ProviderCountry* only) {
    std::vector<const FoldedName*> out;
    for (const ProviderCountry& c : db.countries) {
        if (only && &c != only) continue;
        for (const FoldedName& n : c.operatorNames)
            out.push_back(&n);
    }
    if (!only)
        for (const FoldedName& n : presetOperatorNames())
            out.push_back(&n);
    return out;
}

} // namespace

std::optional<Refusal> Editor::assignAnyOperator(std::string_view name, std::string_view value) {
    std::optional<Refusal> notPreset = assignOperator(name, value);
    if (!notPreset) return std::nullopt;
    const ProviderDatabase& db = providerDatabase();
    if (!db.loaded()) {
        notPreset->reason += "; nor can the provider database tell: " + providerDatabaseMessage(db);
        return notPreset;
    }
    const Found found = findOperator(db, value);
    if (!found.provider) {
        const std::string_view operatorPart =
            value.find('/') == std::string_view::npos ? value : trimmed(value.substr(value.rfind('/') + 1));
        const std::vector<std::string> near =
            nearestNames(operatorNames(db, found.country), found.country ? operatorPart : value, NEAREST);
        notPreset->reason += "; nor an operator of the provider database " + db.path.string() +
                             " (nearest: " + quotedList(near) + ")";
        return notPreset;
    }
    // The database's name of one of the presets: the preset, as for its own name.
    if (const auto link = presetOf(*found.country, *found.provider)) {
        chooseOperator(link->country, link->op);
        return std::nullopt;
    }
    const std::vector<ProviderPlan> plans = providerPlans(*found.provider);
    const PlanChoice choice = choosePlan(plans, plan_);
    if (choice.plan < 0)
        return Refusal{std::string(name), std::string(value),
                       choice.reason + (plans.size() > 1 ? " (give --plan NAME)" : "")};
    const ProviderPlan& plan = plans[static_cast<std::size_t>(choice.plan)];
    const PlanTexts texts = planTexts(plan);
    if (!texts.ok()) return Refusal{std::string(name), std::string(value), texts.refusal};
    s_.set(fields::apnMode, selectionByte(APN_MODE_MANUAL));
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) storeMmsText(s_, row, texts.columns[row.operatorColumn]);
    notes_.push_back("operator: " + quotedForMessage(found.country->name + " / " + found.provider->name()) +
                     (plans.size() > 1 ? " plan " + quotedForMessage(plan.label) : "") +
                     ": the values come from the provider database " + db.path.string() +
                     ", stored in Manual mode");
    return std::nullopt;
}
