// SPDX-License-Identifier: Apache-2.0
// The 4G setup's APN mode and its carrier lists: in Auto the nine network edits show the chosen
// operator's preset and cannot be edited; in Manual the user types them.
//
// A config file can hold any byte in countryIndex and operatorIndex. A position outside the catalogue
// selects nothing in its list and applies no preset: the nine edits keep what they had (at opening,
// the stored texts), and OK stores the lists' missing selection as 255. Nothing outside the catalogue is
// ever read.
#include "cellular/find_apn_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "language/translation.h"
#include "presets/carrier_catalogue.h"
#include "settings/camera_settings.h"

namespace {

// The country at a list position, or nullptr when the position is outside the catalogue.
const CountryEntry* countryAt(int position) {
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    if (position < 0 || static_cast<std::size_t>(position) >= countries.size()) return nullptr;
    return &countries[static_cast<std::size_t>(position)];
}

} // namespace

void CMmsSetupDlg::OnSelchangeMode() {
    const int mode = list(MmsList::Mode).GetCurSel();
    // The provider database fills the texts the user types: only where the user types them.
    EnableDlgItem(mms_ids::FIND_APN, !modeFillsFromPreset(mode));
    const GroupSteps steps = modeSteps(mode, list(MmsList::SendVia).GetCurSel());
    if (modeFillsFromPreset(mode)) {
        showNetworkSteps(steps);
        FillCarrierLists();
        return;
    }
    // Manual, and also a Mode list without a selection: the user may type the network settings.
    FillManualLists();
    showNetworkSteps(steps);
}

void CMmsSetupDlg::FillCarrierLists() {
    country_.ResetContent();
    operator_.ResetContent();
    for (const CountryEntry& country : carrierCatalogue().countries)
        country_.AddStaticString(country.name);
    // The committed choice, not what was picked earlier while the dialog was open.
    const CameraSettings& s = image_;
    const int country = s.get(fields::countryIndex);
    country_.SetCurSel(country);
    FillOperatorList(country, s.get(fields::operatorIndex));
}

void CMmsSetupDlg::FillManualLists() {
    for (CComboBox* list : {&country_, &operator_}) {
        list->ResetContent();
        list->AddStaticString(translated(MANUAL_CARRIER_ENTRY));
        list->SetCurSel(0);
    }
    // Only the shown texts: the held ones still hold what was read or applied.
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) SetDlgItemText(row.id, u"");
}

void CMmsSetupDlg::OnSelchangeCountry() {
    if (modeTypedByUser(list(MmsList::Mode).GetCurSel())) return;
    operator_.ResetContent();
    FillOperatorList(country_.GetCurSel(), 0);
}

void CMmsSetupDlg::FillOperatorList(int country, int op) {
    const CountryEntry* entry = countryAt(country);
    if (!entry || entry->operators.empty()) return;
    for (const OperatorPreset& preset : entry->operators)
        operator_.AddStaticString(preset.name);
    operator_.SetCurSel(op);
    ApplyOperatorPreset(country, op);
}

void CMmsSetupDlg::OnSelchangeOperator() {
    if (modeTypedByUser(list(MmsList::Mode).GetCurSel())) return;
    ApplyOperatorPreset(country_.GetCurSel(), operator_.GetCurSel());
}

void CMmsSetupDlg::ApplyOperatorPreset(int country, int op) {
    // Also an operator position past the country's rows applies nothing.
    const OperatorPreset* preset = operatorPreset(country, op);
    if (!preset) return;
    setNetworkTextsFrom(held_, *preset);
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) SetDlgItemText(row.id, held_.*row.held);
}
