// SPDX-License-Identifier: Apache-2.0
#include "cellular/find_apn_dlg.h"

#include "language/translation.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "system/text.h"

#include <algorithm>
#include <cctype>

namespace {

// Fills three dependent lists, country, operator and plan, from the provider database and keeps
// the texts of the plan the user accepts. Opening selects a country, and the choice runs
// downwards: the country handler refills the operators and ends by calling the operator handler,
// which refills the plans. The vectors countries_, operators_ and plans_ run parallel to the
// lists, so a list position is the index into its vector. OK ends the window only with a plan
// whose texts pass the check.
bool sameLetters(std::string_view a, std::string_view b) {
    // The casts matter for UTF-8 names: a byte above 127 can be a negative char, which
    // std::tolower must not be given.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The database's country for the catalogue's name: the same name, or one that goes on after it ("Czech":
// "Czech Republic").
bool namesCountry(const ProviderCountry& c, std::string_view name) {
    if (name.empty()) return false;
    // The space after the prefix keeps whole words apart: "Niger" does not match "Nigeria", whose
    // character at index 5 is "i". The size test comes first so that this index is in range.
    return sameLetters(c.name, name) || (c.name.size() > name.size() && c.name[name.size()] == ' ' &&
                                         sameLetters(std::string_view(c.name).substr(0, name.size()), name));
}

} // namespace

FindApnStart userFindApnStart(std::string country) {
    return {std::move(country), userTerritory(), NameOrder::ofUser()};
}

// With country and territory both empty, neither search on opening matches and the first country
// is selected.
CFindApnDlg::CFindApnDlg(const ProviderDatabase& db, CDialogEx* parent)
    : CFindApnDlg(db, FindApnStart{}, parent) {}

CFindApnDlg::CFindApnDlg(const ProviderDatabase& db, FindApnStart start, CDialogEx* parent)
    : CDialogEx(dialogTemplate(IDD_FIND_APN), parent), db_(&db), start_(std::move(start)) {
    onCommand(IDOK, Notify::Clicked, &CFindApnDlg::OnOkClicked);
    onCommand(find_apn_ids::COUNTRY, Notify::SelChange, &CFindApnDlg::OnSelchangeCountry);
    onCommand(find_apn_ids::OPERATOR, Notify::SelChange, &CFindApnDlg::OnSelchangeOperator);
}

void CFindApnDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, find_apn_ids::COUNTRY, country_);
    DDX_Control(pDX, find_apn_ids::OPERATOR, operator_);
    DDX_Control(pDX, find_apn_ids::PLAN, plan_);
}

bool CFindApnDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // By name as the user sorts them, so that type-ahead finds a country as it is spelt; only countries
    // with an operator that has an APN.
    for (const ProviderCountry& c : db_->countries)
        if (std::any_of(c.providers.begin(), c.providers.end(),
                        [](const ProviderEntry& p) { return !providerPlans(p).empty(); }))
            countries_.push_back(&c);
    // Sorted before the list is filled, because the handlers use the list position as an index
    // into countries_.
    std::stable_sort(
        countries_.begin(), countries_.end(),
        [&](const ProviderCountry* a, const ProviderCountry* b) { return start_.order(a->name, b->name); });
    country_.ResetContent();
    for (const ProviderCountry* c : countries_)
        country_.AddString(fromUtf8(c->name));
    // The 4G setup's country, else the user's, else the first.
    auto at = std::find_if(countries_.begin(), countries_.end(),
                           [&](const ProviderCountry* c) { return namesCountry(*c, start_.country); });
    if (at == countries_.end())
        at = std::find_if(countries_.begin(), countries_.end(), [&](const ProviderCountry* c) {
            // An empty territory must not match an entry whose code is empty too.
            return !start_.territory.empty() && sameLetters(c->code, start_.territory);
        });
    country_.SetCurSel(at == countries_.end() ? 0 : static_cast<int>(at - countries_.begin()));
    OnSelchangeCountry();
    return true;
}

void CFindApnDlg::OnSelchangeCountry() {
    operators_.clear();
    operator_.ResetContent();
    const int country = country_.GetCurSel();
    if (country >= 0 && static_cast<std::size_t>(country) < countries_.size())
        for (const ProviderEntry& p : countries_[static_cast<std::size_t>(country)]->providers)
            if (!providerPlans(p).empty()) operators_.push_back(&p);
    std::stable_sort(
        operators_.begin(), operators_.end(),
        [&](const ProviderEntry* a, const ProviderEntry* b) { return start_.order(a->name(), b->name()); });
    for (const ProviderEntry* p : operators_)
        operator_.AddString(fromUtf8(p->name()));
    operator_.SetCurSel(0);
    // Called even when no operator was added, so that the plans of the previous country do not
    // remain.
    OnSelchangeOperator();
}

void CFindApnDlg::OnSelchangeOperator() {
    plans_.clear();
    plan_.ResetContent();
    const int op = operator_.GetCurSel();
    // Without a valid selection plans_ stays empty, and OK then refuses.
    if (op >= 0 && static_cast<std::size_t>(op) < operators_.size())
        plans_ = providerPlans(*operators_[static_cast<std::size_t>(op)]);
    for (const ProviderPlan& p : plans_)
        plan_.AddString(fromUtf8(p.label));
    plan_.SetCurSel(0);
}

void CFindApnDlg::OnOkClicked() {
    const int plan = plan_.GetCurSel();
    if (plan < 0 || static_cast<std::size_t>(plan) >= plans_.size()) {
        GotoDlgCtrl(find_apn_ids::OPERATOR);
        return;
    }
    PlanTexts texts = planTexts(plans_[static_cast<std::size_t>(plan)]);
    if (!texts.ok()) {
        showMessage(formatted(u"The camera cannot store this plan: %1.", {fromUtf8(texts.refusal)}),
                    MbIcon::Warning);
        GotoDlgCtrl(find_apn_ids::PLAN);
        return;
    }
    // Stored only after the check, so a refused plan leaves chosen_ as it was.
    chosen_ = std::move(texts);
    EndDialog(IDOK);
}
