// SPDX-License-Identifier: Apache-2.0
#include "dialogs/org_name_dlg.h"

#include "platform/control_names.h"
#include "platform/ddx.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "rules/org_name_rules.h"
#include "settings/camera_settings.h"
#include "settings/text_field.h"

// Edits one text of the settings image through the working copy name_: opening fills it from the
// field, and OK takes the box's text back, checks it and writes the field last, so a refused name
// leaves the image untouched and the dialog open. The image is held by reference and must outlive
// the dialog.
COrgNameDlg::COrgNameDlg(CameraSettings& image, CDialogEx* parent)
    : CFeatureDialog(dialogTemplate(IDD_ORG_NAME), parent), image_(image) {
    onCommand(IDOK, Notify::Clicked, &COrgNameDlg::OnOkClicked);
}

bool COrgNameDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    name_ = image_.readText(fields::orgName);
    // Runs DoDataExchange towards the controls, so name_ has to be read first.
    UpdateData(false);
    return true;
}

void COrgNameDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, org_name_ids::NAME, name_);
    // Comes after DDX_Text because it measures the text that call has just fetched.
    DDV_MaxChars(pDX, name_, ORG_NAME_MAX_CHARS);
}

void COrgNameDlg::OnOkClicked() {
    if (!UpdateData(true)) return;
    // A character the field would give back as another one is refused before anything is stored.
    if (const std::u16string_view c = firstUnheldCharacter(name_); !c.empty()) {
        showMessage(cannotHoldMessage(fieldNameForMessages(templ(), org_name_ids::NAME), c), MbIcon::Warning);
        GotoDlgCtrl(org_name_ids::NAME);
        return;
    }
    const OrgName checked = checkOrgName(name_);
    switch (checked.verdict) {
    case OrgNameVerdict::Accepted:
        break;
    case OrgNameVerdict::TooLong: // the exchange has refused it already
        return;
    case OrgNameVerdict::Empty:
        showMessage(std::u16string(EMPTY_NAME_MESSAGE), MbIcon::Warning);
        return;
    }
    // Only an accepted verdict gets here; what is stored is the name the check returned, not
    // name_.
    image_.writeText(fields::orgName, checked.name);
    EndDialog(IDOK);
}
