// SPDX-License-Identifier: Apache-2.0
#include "rules/tools/preset_database_compare.h"

#include "presets/provider_lookup.h"
#include "presets/tools/carrier_csv_check.h"
#include "presets/tools/csv_reader.h"
#include "system/text.h"

#include <algorithm>
#include <cctype>

namespace {

// Both positions are looked up by column title while compiling, so the code holds no column
// numbers of its own.
constexpr std::size_t MCC_FIELD = carrierCsvColumn("mcc");
constexpr std::size_t MNC_FIELD = carrierCsvColumn("mnc");

// The network ignores the case of the APNs, the MMS server address and the proxy's address.
bool caseIgnored(ColumnForm form) {
    switch (form) {
    case ColumnForm::Apn:
    case ColumnForm::MmsServer:
    case ColumnForm::ProxyAddress:
        return true;
    case ColumnForm::Name:
    case ColumnForm::Text:
    case ColumnForm::Port:
        return false;
    }
    return false;
}

// The lengths are compared first because std::equal walks b for the length of a and would read
// past the end of a shorter b.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower takes only the values of unsigned char and EOF, so a byte above 127,
               // as in UTF-8 text, must not arrive negative.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Both codes must match within the same network entry; an MCC from one and an MNC from another do
// not count.
bool hasNetwork(const ProviderEntry& p, const PresetRow& row) {
    return std::any_of(p.networks.begin(), p.networks.end(),
                       [&](const NetworkId& id) { return id.mcc == row.mcc && id.mnc == row.mnc; });
}

bool hasName(const ProviderEntry& p, const PresetRow& row) {
    return std::any_of(p.names.begin(), p.names.end(),
                       [&](const std::string& name) { return sameOperatorName(name, row.columns[0]); });
}

// Gives the score by which plans and operators are ranked. It starts at column 1 because column 0
// is never compared and keeps its initial Same, which would add one to each score. Texts empty on
// both sides count as agreeing.
std::size_t agreeing(const PresetComparison& c) {
    return static_cast<std::size_t>(
        std::count_if(c.agreement.begin() + 1, c.agreement.end(),
                      [](Agreement a) { return a == Agreement::Same || a == Agreement::CaseOnly; }));
}

// The operator's plan that agrees most with the preset (the first of equals, in file order).
PresetComparison bestPlan(const ProviderEntry& provider, const PresetRow& row) {
    PresetComparison best;
    best.provider = &provider;
    const std::vector<ProviderPlan> plans = providerPlans(provider);
    // Set before the loop so that an operator without plans is returned with a count of 0, which
    // the report's note tests.
    best.planCount = plans.size();
    bool first = true;
    for (const ProviderPlan& plan : plans) {
        PresetComparison c;
        c.provider = &provider;
        c.planCount = plans.size();
        c.plan = plan.label;
        c.texts = planTexts(plan);
        for (std::size_t column = 1; column < OPERATOR_COLUMN_COUNT; ++column)
            c.agreement[column] = agreementOf(row.columns[column], toUtf8(c.texts.columns[column]),
                                              caseIgnored(OPERATOR_COLUMNS[column].form));
        // The first plan must be taken whatever its score: an untouched best has Same in all
        // columns and would score 9 of 9. After that only a higher score replaces it, so scores of
        // 5, 7 and 7 keep the second plan.
        if (first || agreeing(c) > agreeing(best)) best = std::move(c);
        first = false;
    }
    // Without this pass the columns would keep their initial Same. Compared with an empty text, a
    // preset's text becomes DatabaseNone, and an empty one stays Same.
    if (first) // no plan: the database gives no text at all
        for (std::size_t column = 1; column < OPERATOR_COLUMN_COUNT; ++column)
            best.agreement[column] = agreementOf(row.columns[column], "", false);
    return best;
}

} // namespace

// The order of the tests matters: equality comes first so that two empty texts are Same, and the
// empty tests come before the rest so that CaseOnly and Differs mean two texts present. "Internet"
// against "internet" is CaseOnly with ignoreCase and Differs without.
Agreement agreementOf(std::string_view preset, std::string_view database, bool ignoreCase) {
    if (preset == database) return Agreement::Same;
    if (database.empty()) return Agreement::DatabaseNone;
    if (preset.empty()) return Agreement::PresetNone;
    if (ignoreCase && equalIgnoringCase(preset, database)) return Agreement::CaseOnly;
    return Agreement::Differs;
}

PresetRowsRead presetRows(std::string_view csv) {
    PresetRowsRead out;
    const CarrierCsvCheck check = checkCarrierCsv(csv);
    if (!check.ok()) {
        out.error = "line " + std::to_string(check.errorLine) + ": " + check.error;
        return out;
    }
    // The check has read the text whole, so the records stand one for one beside its rows.
    const CsvReadResult records = readCsv(csv);
    for (std::size_t i = 0; i < check.rows.size(); ++i) {
        const CarrierCsvRow& r = check.rows[i];
        // Record 0 holds the column titles, so row i of the check is record i + 1.
        const std::vector<std::string>& fields = records.records[i + 1].fields;
        PresetRow row{r.countryIndex, r.operatorIndex, r.country, {}, fields[MCC_FIELD], fields[MNC_FIELD]};
        std::copy(r.columns.begin(), r.columns.end(), row.columns.begin());
        out.rows.push_back(std::move(row));
    }
    return out;
}

// The result points into db, so db must outlive it. A null provider is the answer for an unknown
// country as well as for an unknown operator.
PresetComparison comparePreset(const ProviderDatabase& db, const PresetRow& row) {
    if (row.country < 0 || static_cast<std::size_t>(row.country) >= PRESET_COUNTRY_CODES.size()) return {};
    const ProviderCountry* country =
        findCountry(db, PRESET_COUNTRY_CODES[static_cast<std::size_t>(row.country)]);
    if (!country) return {};
    std::vector<const ProviderEntry*> onNetwork, named;
    for (const ProviderEntry& p : country->providers) {
        if (!row.mcc.empty() && hasNetwork(p, row)) onNetwork.push_back(&p);
        if (hasName(p, row)) named.push_back(&p);
    }
    std::vector<const ProviderEntry*> candidates = onNetwork;
    MatchedBy by = MatchedBy::Network;
    // Among the operators of one network, the one of the preset's name.
    std::vector<const ProviderEntry*> both;
    // Operators are compared by address, which works because both lists point into the same
    // country's providers.
    for (const ProviderEntry* p : onNetwork)
        if (std::find(named.begin(), named.end(), p) != named.end()) both.push_back(p);
    if (!both.empty()) candidates = both;
    // Reached only when no operator has the network, since both is a subset of onNetwork. A name
    // that merely narrowed the network's operators therefore still counts as MatchedBy::Network.
    if (candidates.empty()) {
        candidates = named;
        by = MatchedBy::Name;
    }
    PresetComparison best;
    for (const ProviderEntry* p : candidates) {
        PresetComparison c = bestPlan(*p, row);
        // bestPlan sets the provider, so the null test is true for the first candidate only, which
        // must win over the empty best. On equal scores the earlier operator stays.
        if (!best.provider || agreeing(c) > agreeing(best)) best = std::move(c);
    }
    // Filled in last because bestPlan leaves both at their defaults. Sharing counts the operators
    // before the name narrowed them: three on the network with one of the right name gives 3.
    if (best.provider) {
        best.matchedBy = by;
        best.sharing = onNetwork.size();
    }
    return best;
}
