// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/expected_catalogue.h"

#include <array>

namespace {

using namespace std::string_view_literals;

// Supplies the fixed list that the CSV check compares its rows with. One array per country holds
// the operator names, catalogue pairs each array with a country name, and expectedCatalogue hands
// out a view of the whole. Nothing is copied: the view, the operator spans and the names all refer
// to constants with static lifetime, so callers may keep them. A position in catalogue is a
// countryIndex and a position in a country's array an operatorIndex, so Germany's third name is
// 12/2.
constexpr std::array america = {"AT&T"sv, "T-MOBILE"sv, "VERIZON"sv};
// The sv suffix makes std::string_view the deduced element type, as the operators span needs.
// Plain literals would give const char*, which that span cannot view.
constexpr std::array australia = {"Optus"sv, "Telstra"sv, "Three"sv, "Vodafone"sv};
constexpr std::array austria = {"A1 (MobilKom)"sv, "Drei"sv, "One"sv, "Tele Ring"sv, "T-Mobile"sv};
constexpr std::array belgium = {"Base"sv, "Mobistar"sv, "Proximus"sv, "Tempo"sv};
constexpr std::array bulgaria = {"Globul"sv, "Mtel"sv};
constexpr std::array canada = {"Bell"sv, "Fido"sv, "Rogers"sv, "Telus"sv};
constexpr std::array china = {"China Mobile"sv, "China Unicom"sv, "China Telecom"sv};
constexpr std::array czech = {"Eurotel"sv, "O2"sv, "Oskar"sv, "T-Mobile"sv, "Vodafone"sv};
// The check compares names character by character, so case and blanks count. Norway's list spells
// similar names in capitals, and each list must match its own CSV rows.
constexpr std::array denmark = {"Sonofon"sv, "TDC/TELMORE"sv, "Telia"sv, "Tre"sv, "Telenor/CBB Mobil"sv};
constexpr std::array estonia = {"Elisa"sv, "EMT"sv, "Tele 2"sv};
constexpr std::array finland = {"Alands"sv, "DNA"sv,        "Elisa"sv, "Go Mobile"sv,
                                "PGFree"sv, "Saunalahti"sv, "Sonera"sv};
constexpr std::array france = {"Bouygues"sv, "Orange"sv, "SFR"sv};
constexpr std::array germany = {"E-Plus"sv, "O2"sv, "T-Mobile"sv, "Vodafone"sv};
constexpr std::array hungary = {"PannonGSM"sv, "T-Mobile"sv, "Vodafone"sv};
constexpr std::array ireland = {"Meteor"sv, "O2"sv, "Three"sv, "Vodafone"sv};
constexpr std::array italy = {"Postemobile"sv, "TIM"sv, "Tre"sv, "UnoMobile"sv, "Vodafone"sv, "Wind"sv};
constexpr std::array lithuania = {"Omnitel"sv, "Tele2"sv};
constexpr std::array netherlands = {"KPN"sv, "Telfort"sv, "T-Mobile"sv, "Vodafone"sv};
constexpr std::array newZealand = {"Vodafone"sv};
constexpr std::array norway = {"Netcom"sv, "OneCall"sv, "TELENOR/CBB MOBIL"sv, "TDC/TELMORE"sv, "TELIA"sv};
constexpr std::array poland = {"ERA"sv,  "Heyah"sv,    "Idea"sv,     "Orange"sv,
                               "Play"sv, "Plus GSM"sv, "Sami Swoi"sv};
constexpr std::array portugal = {"Optimus"sv, "TMN"sv, "Vodafone"sv};
constexpr std::array romania = {"Connex-Vodafone"sv, "Orange"sv};
constexpr std::array russia = {"A Mobile"sv, "Beeline"sv, "Megafon"sv, "Motiv"sv, "Smarts"sv, "USI"sv};
// Not in alphabetical order, and neither is Slovenia's list; sorting this one would swap operator
// indexes 0 and 1.
constexpr std::array slovakia = {"T-Mobile"sv, "O2"sv};
constexpr std::array slovenia = {"Debitel"sv, "Mobitel"sv, "SiMobil"sv, "Tusmobil"sv,
                                 "T-2"sv,     "BOB"sv,     "Izimobil"sv};
constexpr std::array spain = {"MOVISTAR"sv, "ORANGE"sv, "VODAFONE"sv, "YOIGO"sv};
constexpr std::array sweden = {"Tele2"sv, "Telenor"sv, "Telia"sv, "Tre"sv, "Vodafone"sv};
constexpr std::array switzerland = {"Orange"sv, "Sunrise"sv, "Swisscom"sv};
constexpr std::array turkey = {"Turkcell"sv};
constexpr std::array ukraine = {"KYIVSTAR"sv, "MTC-Vodafone"sv, "LifeCell"sv};
constexpr std::array unitedKingdom = {"BT"sv,    "O2"sv,       "Orange"sv, "Tesco"sv,
                                      "Three"sv, "T-Mobile"sv, "Virgin"sv, "Vodafone"sv};

// Entry 0 is America and entry 31 the United Kingdom. PRESET_COUNTRY_CODES is indexed by the same
// countryIndex, so a country added here needs its code at the same position there. The CSV check
// takes its country count from this array's size, so the CSV must gain the matching rows too.
constexpr std::array catalogue = {
    ExpectedCountry{"America", america},
    ExpectedCountry{"Australia", australia},
    ExpectedCountry{"Austria", austria},
    ExpectedCountry{"Belgium", belgium},
    ExpectedCountry{"Bulgaria", bulgaria},
    ExpectedCountry{"Canada", canada},
    ExpectedCountry{"China", china},
    ExpectedCountry{"Czech", czech},
    ExpectedCountry{"Denmark", denmark},
    ExpectedCountry{"Estonia", estonia},
    ExpectedCountry{"Finland", finland},
    ExpectedCountry{"France", france},
    ExpectedCountry{"Germany", germany},
    ExpectedCountry{"Hungary", hungary},
    ExpectedCountry{"Ireland", ireland},
    ExpectedCountry{"Italy", italy},
    ExpectedCountry{"Lithuania", lithuania},
    ExpectedCountry{"Netherlands", netherlands},
    ExpectedCountry{"New Zealand", newZealand},
    ExpectedCountry{"Norway", norway},
    ExpectedCountry{"Poland", poland},
    ExpectedCountry{"Portugal", portugal},
    ExpectedCountry{"Romania", romania},
    ExpectedCountry{"Russia", russia},
    ExpectedCountry{"Slovakia", slovakia},
    ExpectedCountry{"Slovenia", slovenia},
    ExpectedCountry{"Spain", spain},
    ExpectedCountry{"Sweden", sweden},
    ExpectedCountry{"Switzerland", switzerland},
    ExpectedCountry{"Turkey", turkey},
    ExpectedCountry{"Ukraine", ukraine},
    ExpectedCountry{"United Kingdom", unitedKingdom},
};

} // namespace

// The array converts to a span over its 32 entries, which stays valid for the whole run of the
// program.
std::span<const ExpectedCountry> expectedCatalogue() {
    return catalogue;
}
