// SPDX-License-Identifier: Apache-2.0
// The About box: the template's icon and two lines, in the platform's own dialog colours.
#pragma once

#include "platform/dialog.h"
#include "resources/dialog_templates.h"

class CAboutDlg : public CDialogEx {
  public:
    explicit CAboutDlg(CDialogEx* parent = nullptr) : CDialogEx(dialogTemplate(IDD_ABOUTBOX), parent) {}
};
