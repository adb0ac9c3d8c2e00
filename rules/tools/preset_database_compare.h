// SPDX-License-Identifier: Apache-2.0
// The camera's operator presets held against the public provider database: which database operator a
// preset is, and where their nine texts agree and differ. The database's texts are those its "Find APN"
// window would fill (providerPlans and planTexts of rules/provider_fill.h), so that a difference shown
// is one a user would meet.
//
//   PresetRow, presetRows(csv)     the rows of carriers.csv with the network they were taken from
//   Agreement                      how one text of a preset stands to the database's
//   PresetComparison, comparePreset(db, row)
//                                  the matching operator, the plan that agrees most, a verdict per text
#pragma once

#include "presets/provider_database.h"
#include "rules/provider_fill.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct PresetRow {
    int country = 0;
    int op = 0;
    std::string countryName;
    std::array<std::string, OPERATOR_COLUMN_COUNT> columns; // 0 the operator's name, 1 to 9 its texts
    std::string mcc;                                        // empty where no source gave the network
    std::string mnc;
};

struct PresetRowsRead {
    std::vector<PresetRow> rows;
    std::string error; // the first rule of the CSV check that the text breaks, with its line
};
PresetRowsRead presetRows(std::string_view csv);

enum class Agreement {
    Same,         // equal, or both empty
    CaseOnly,     // equal but for upper and lower case (APNs and host names ignore it)
    Differs,      // both give a text, and they differ
    DatabaseNone, // the preset has a text, the database none
    PresetNone,   // the database has a text, the preset none
};

enum class MatchedBy { None, Network, Name };

struct PresetComparison {
    const ProviderEntry* provider = nullptr; // nullptr: the database does not know the preset
    MatchedBy matchedBy = MatchedBy::None;
    std::size_t sharing = 0; // database operators of the country that have the preset's network
    std::string plan;        // label of the plan compared; empty when the operator has none
    std::size_t planCount = 0;
    PlanTexts texts;                                          // the database's texts of that plan
    std::array<Agreement, OPERATOR_COLUMN_COUNT> agreement{}; // by column; column 0 unused
};

// The preset's operator in the database: in the country of the preset (by its code), the operators
// with the preset's network; among several, the one of the preset's name, else the one that agrees most.
// Without a network, or none in the database, the operator of the preset's name.
PresetComparison comparePreset(const ProviderDatabase& db, const PresetRow& row);

Agreement agreementOf(std::string_view preset, std::string_view database, bool ignoreCase);
