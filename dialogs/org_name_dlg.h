// Placeholder until the dialog is built: opens on its template and does nothing of its own.
#pragma once

#include "app/appearance.h"
#include "resources/dialog_templates.h"

class COrgNameDlg : public CFeatureDialog {
public:
    explicit COrgNameDlg(CDialogEx* parent = nullptr) : CFeatureDialog(dialogTemplate(IDD_ORG_NAME), parent) {}
};
