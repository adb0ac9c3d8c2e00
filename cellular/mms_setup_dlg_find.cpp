// SPDX-License-Identifier: Apache-2.0
// The 4G setup's "Find APN…" button: in Manual mode, the nine network texts from an operator of the
// provider database. The edits show them; the setup's OK stores them like typed texts.
#include "cellular/find_apn_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "language/translation.h"
#include "platform/message_box.h"
#include "presets/carrier_catalogue.h"
#include "settings/camera_settings.h"
#include "system/text.h"

void CMmsSetupDlg::OnFindApnClicked() {
    const ProviderDatabase& db = providerDatabase();
    if (!db.loaded()) {
        showMessage(formatted(u"The provider database cannot be used: %1.",
                              {fromUtf8(providerDatabaseMessage(db))}),
                    MbIcon::Warning);
        return;
    }
    // The committed carrier choice names the 4G setup's country (in Manual mode its list shows none).
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    const std::size_t stored = image_.get(fields::countryIndex);
    const std::string country =
        stored < countries.size() ? toUtf8(std::u16string(countries[stored].name)) : "";
    CFindApnDlg find(db, userFindApnStart(country), this);
    if (find.DoModal() != IDOK) return;
    applyPlanTexts(held_, find.chosen());
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) SetDlgItemText(row.id, held_.*row.held);
}
