// SPDX-License-Identifier: Apache-2.0
// Finding countries and operators of the provider database by what a user types, and which of them are
// among the camera's own presets.
//
//   PRESET_COUNTRY_CODES          the ISO 3166 code of each carrier-catalogue country, by countryIndex
//   sameName(a, b)                equal ignoring case, the marks of Latin letters ("Síminn", "Siminn") and
//                                 runs of blanks
//   findCountry(db, text)         a country by its name or code, ignoring case
//   countryNamed(c, text)         whether text is the country's name or code, as findCountry compares (the
//                                 database may list a country twice: each is found so)
//   findProvider(country, text)   an operator by any of its names, ignoring case
//   operatorMatches(p, text)      text is part of one of its names (compared as sameName), or its MCC/MNC
//                                 ("26202", "262/02", "262 02")
//   sameOperatorName(a, b)        equal in their letters and digits, case ignored ("T-Mobile", "TMOBILE")
//   PresetLink, presetOf(c, p)    the carrier preset of the same country with the same operator name
//                                 (as sameOperatorName), if any
//   nearestNames(names, text, n)  the n names closest to text (edit distance, ignoring case); names
//                                 given with their folded forms are not folded again
//   foldName(text)                the form sameName compares: lower case, Latin letters without their
//                                 marks, runs of blanks as one space, none at either end
#pragma once

#include "presets/carrier_catalogue.h"
#include "presets/provider_database.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::array<std::string_view, CARRIER_COUNTRY_COUNT> PRESET_COUNTRY_CODES = {
    "us", "au", "at", "be", "bg", "ca", "cn", "cz", "dk", "ee", "fi", "fr", "de", "hu", "ie", "it",
    "lt", "nl", "nz", "no", "pl", "pt", "ro", "ru", "sk", "si", "es", "se", "ch", "tr", "ua", "gb"};

bool sameName(std::string_view a, std::string_view b);
const ProviderCountry* findCountry(const ProviderDatabase& db, std::string_view text);
bool countryNamed(const ProviderCountry& country, std::string_view text);
// The same for a text folded already (foldName), against the forms the database folded when it was read:
// a lookup over every country folds its text once.
bool countryNamedFolded(const ProviderCountry& country, std::string_view foldedText);
const ProviderEntry* findProvider(const ProviderCountry& country, std::string_view text);
bool operatorMatches(const ProviderEntry& provider, std::string_view text);

bool sameOperatorName(std::string_view a, std::string_view b);

struct PresetLink {
    int country = 0;
    int op = 0;
};
std::optional<PresetLink> presetOf(const ProviderCountry& country, const ProviderEntry& provider);

std::vector<std::string> nearestNames(const std::vector<std::string>& names, std::string_view text,
                                      std::size_t count);
std::vector<std::string> nearestNames(const std::vector<const FoldedName*>& names, std::string_view text,
                                      std::size_t count);
std::string foldName(std::string_view text);
