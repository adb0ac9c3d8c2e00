// Placeholder until the dialog is built: opens on its template and does nothing of its own.
#pragma once

#include "app/appearance.h"
#include "resources/dialog_templates.h"

class CTimeLapseDlg : public CFeatureDialog {
public:
    explicit CTimeLapseDlg(CDialogEx* parent = nullptr) : CFeatureDialog(dialogTemplate(IDD_TIME_LAPSE), parent) {}
};
