// SPDX-License-Identifier: Apache-2.0
// "Find APN": picks an operator of the provider database by country, operator and plan (each a list
// with type-ahead) for the 4G setup's Manual mode. OK checks that the camera can store the plan's texts
// (rules/provider_fill.h); a plan it cannot store is refused with the reason and the window stays.
// The 4G setup then shows the texts; its own OK stores them. It opens on the 4G setup's country, else on
// the user's; countries and operators are listed by name as the user sorts them.
#pragma once

#include "platform/ddx.h"
#include "platform/dialog.h"
#include "rules/provider_fill.h"
#include "system/user_locale.h"

#include <string>
#include <vector>

// Controls of the Find APN template that the window addresses.
namespace find_apn_ids {
inline constexpr int COUNTRY = 1201;
inline constexpr int OPERATOR = 1203;
inline constexpr int PLAN = 1205;
} // namespace find_apn_ids

// Where the window opens and how it sorts.
struct FindApnStart {
    std::string country;   // the 4G setup's country, as the camera's catalogue names it; may be empty
    std::string territory; // the user's country, ISO 3166 alpha-2 in lower case; may be empty
    NameOrder order;
};

// The user's: the territory and order of the user's locale, with the given country.
FindApnStart userFindApnStart(std::string country);

class CFindApnDlg : public CDialogEx {
  public:
    // db must outlive the window.
    explicit CFindApnDlg(const ProviderDatabase& db, CDialogEx* parent = nullptr);
    CFindApnDlg(const ProviderDatabase& db, FindApnStart start, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeCountry();
    void OnSelchangeOperator();
    void OnOkClicked();

    // The texts of the chosen plan, once OK ended the window.
    const PlanTexts& chosen() const { return chosen_; }

  private:
    const ProviderDatabase* db_;
    FindApnStart start_;
    std::vector<const ProviderCountry*> countries_; // by list position: by name
    std::vector<const ProviderEntry*> operators_;   // of the chosen country, those with a plan
    std::vector<ProviderPlan> plans_;
    PlanTexts chosen_;
    CComboBox country_;
    CComboBox operator_;
    CComboBox plan_;
};
