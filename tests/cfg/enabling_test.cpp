// Where `set` takes a 4G setup text it must be where the 4G setup itself lets one be typed: the tool's
// rule against the dialog's enabled edits, for every mode, Send Via and mail-provider kind.
#include "cfg/field_edit.h"
#include "network/mms_setup_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"
#include "settings/defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const std::pair<const char*, int> TEXT_EDITS[] = {
    {"mmsApn", IDC_MMS_APN},
    {"mmsAccount", IDC_MMS_ACCOUNT},
    {"mmsPassword", IDC_MMS_PASSWORD},
    {"netApn", IDC_NET_APN},
    {"netAccount", IDC_NET_ACCOUNT},
    {"netPassword", IDC_NET_PASSWORD},
    {"mmsUrl", IDC_MMS_URL},
    {"mmsProxyIp", IDC_MMS_PROXY_IP},
    {"mmsProxyPort", IDC_MMS_PROXY_PORT},
    {"phone[0]", IDC_PHONE1},
    {"phone[1]", IDC_PHONE2},
    {"phone[2]", IDC_PHONE3},
    {"mailbox[0]", IDC_MAILBOX1},
    {"mailbox[1]", IDC_MAILBOX2},
    {"mailbox[2]", IDC_MAILBOX3},
    {"smtpServer", IDC_SMTP_SERVER},
    {"smtpPort", IDC_SMTP_PORT},
    {"smtpEmail", IDC_SMTP_EMAIL},
    {"smtpPassword", IDC_SMTP_PASSWORD},
    {"smtpEncrypt", IDC_SMTP_ENCRYPT},
};

TEST(Enabling, SetTakesATextExactlyWhereTheSetupEnablesItsEdit) {
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    for (int mode : {0, 1})
        for (int via : {0, 1, 2})
            for (int type : {0, 4}) {
                CameraSettings& s = cameraSettings();
                std::ranges::fill(s.bytes(), std::uint8_t{0});
                applyDefaults();
                s.set(fields::apnMode, static_cast<std::uint8_t>(mode));
                s.set(fields::sendVia, static_cast<std::uint8_t>(via));
                s.set(fields::smtpType, static_cast<std::uint8_t>(type));

                std::map<int, bool> enabled;
                ws.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
                    for (const auto& [name, id] : TEXT_EDITS)
                        enabled[id] = d.item(id).isEnabled();
                });
                CMmsSetupDlg dlg;
                dlg.DoModal(); // cancelled by the script's end: the image stays as set above

                for (const auto& [name, id] : TEXT_EDITS) {
                    CameraSettings copy = s;
                    Editor editor(copy);
                    const bool taken = !editor.assign(name, id == IDC_SMTP_ENCRYPT ? "SSL" : "1").has_value();
                    EXPECT_EQ(taken, enabled.at(id))
                        << name << " with mode " << mode << ", Send Via " << via << ", type " << type;
                }
            }
}

} // namespace
