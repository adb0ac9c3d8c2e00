// SPDX-License-Identifier: Apache-2.0
// The 4G setup's "Find APN…" button: in Manual mode, the nine network texts from an operator of the
// provider database. The edits show them; the setup's OK stores them like typed texts.
#include "cellular/find_apn_dlg.h"
#include "cellular/mms_setup_dlg.h"
#include "platform/message_box.h"
#include "system/text.h"

void CMmsSetupDlg::OnFindApnClicked() {
    const ProviderDatabase& db = providerDatabase();
    if (!db.loaded()) {
        showMessage(fromUtf8("The provider database cannot be used: " + providerDatabaseMessage(db) + "."),
                    MbIcon::Warning);
        return;
    }
    CFindApnDlg find(db, this);
    if (find.DoModal() != IDOK) return;
    applyPlanTexts(held_, find.chosen());
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) SetDlgItemText(row.id, held_.*row.held);
}
