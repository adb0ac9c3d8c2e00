// Placeholder until the dialogs are built: open on their templates and do nothing of their own.
#pragma once

#include "app/appearance.h"
#include "resources/dialog_templates.h"

class CPasswordDlg : public CFeatureDialog {
public:
    explicit CPasswordDlg(CDialogEx* parent = nullptr) : CFeatureDialog(dialogTemplate(IDD_PASSWORD), parent) {}
};

class CSerialNoDlg : public CFeatureDialog {
public:
    explicit CSerialNoDlg(CDialogEx* parent = nullptr) : CFeatureDialog(dialogTemplate(IDD_SERIAL_NO), parent) {}
};
