// SPDX-License-Identifier: Apache-2.0
// The 4G setup's nine network texts from an operator of the provider database: what its "Find APN…"
// window and tarnwick-cfg's operator=COUNTRY / OPERATOR store in Manual mode.
//
// A plan is one internet APN with one MMS APN of the operator. Where the database gives several
// different ones (prepaid and postpaid, several MMS entries), each pairing is a plan of its own; entries
// that would store the same texts count once. An operator with no MMS entry has plans with empty MMS
// texts, one with no internet entry plans with empty 4G texts: only what the database gives is filled.
//
// The texts are cleaned up exactly as the setup's OK cleans them (cleanedUp of mms_commit_rules.h): the
// MMS server loses "http://"; the proxy HOST:PORT is split into address and port first (a proxy without a
// port is reached at HTTP's port 80). A text that its field cannot hold whole is refused with the
// reason, never cut: more characters than the field's width, or a character that is not printable ASCII.
//
//   ProviderPlan, providerPlans(p)    the plans of an operator, in file order; labels tell them apart
//   providerPlans(entries)            the plans of several entries of one name (the database lists some
//                                     operators once per network), one list; labels that meet are told
//                                     apart by their entries' network codes
//   PlanChoice, choosePlan(plans, text)
//                                     the plan a user named (its label, an APN's name or value,
//                                     "prepaid"/"postpaid", or its entry's network code "440/51"), or the
//                                     only plan; else why not, with the labels
//   PlanTexts, planTexts(plan)        columns 1 to 9 of an operator preset, cleaned, or why they cannot be
//                                     stored
//   applyPlanTexts(texts, t)          the nine held texts from a plan's texts
#pragma once

#include "presets/provider_database.h"
#include "rules/mms_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProviderPlan {
    const ProviderApn* internet = nullptr;   // nullptr: the operator has no internet entry
    const ProviderApn* mms = nullptr;        // nullptr: no MMS entry
    std::string label;                       // UTF-8, unique among the operator's plans
    const ProviderEntry* provider = nullptr; // the entry it comes from
};

std::vector<ProviderPlan> providerPlans(const ProviderEntry& provider);
std::vector<ProviderPlan> providerPlans(const std::vector<const ProviderEntry*>& entries);

struct PlanChoice {
    int plan = -1;      // position in the plans, or -1
    std::string reason; // when none: why, with the plans to choose from
};
PlanChoice choosePlan(const std::vector<ProviderPlan>& plans, std::string_view text);

struct PlanTexts {
    // By operator preset column; column 0, the display name, stays empty. Cleaned but never cut: after a
    // refusal they show what the database gives, and must not be stored.
    std::array<std::u16string, OPERATOR_COLUMN_COUNT> columns;
    std::string refusal; // empty when every text can be stored; else the first text that cannot be
    bool ok() const { return refusal.empty(); }
};
PlanTexts planTexts(const ProviderPlan& plan);

void applyPlanTexts(MmsTexts& texts, const PlanTexts& plan);
