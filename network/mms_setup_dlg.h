// Placeholder until the dialog is built: opens on its template and does nothing of its own.
#pragma once

#include "app/appearance.h"
#include "resources/dialog_templates.h"

class CMmsSetupDlg : public CFeatureDialog {
public:
    explicit CMmsSetupDlg(CDialogEx* parent = nullptr) : CFeatureDialog(dialogTemplate(IDD_MMS_SETUP), parent) {}
};
