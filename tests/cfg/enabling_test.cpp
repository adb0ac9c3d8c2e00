// SPDX-License-Identifier: Apache-2.0
// What the 4G setup lets be typed is answered once, by its enabling model. The model is checked here
// against the setup's rules for every mode, Send Via and mail provider, selections outside the lists
// included; then both front ends against the model: the dialog, opened on the same image, enables
// exactly those controls, and `set` takes a text exactly there and names the cause when it does not.
#include "cellular/mms_setup_dlg.h"
#include "cfg/field_edit.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"
#include "rules/mms_enabling.h"
#include "settings/defaults.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// The states of the MMS, 4G, phone and mailbox groups: '+' enabled, 'A' off in Auto mode, 'V' off by
// Send Via. Stored values past the lists open without a selection: Mode is then Manual to its own
// handler but not to Send Via's, and no control starts disabled.
struct NetworkCase {
    int mode; // stored apnMode
    int via;  // stored sendVia
    const char* states;
};
constexpr int AUTO = APN_MODE_AUTO, MANUAL = APN_MODE_MANUAL, NO_MODE = MODE_ENTRIES.size();
constexpr int SMTP = SEND_VIA_SMTP, MMS = SEND_VIA_MMS, BOTH = SEND_VIA_BOTH,
              NO_VIA = SEND_VIA_ENTRIES.size();
constexpr NetworkCase NETWORK_CASES[] = {
    {AUTO, SMTP, "AAV+"},    {AUTO, MMS, "AA+V"},    {AUTO, BOTH, "AA++"},    {AUTO, NO_VIA, "AA++"},
    {MANUAL, SMTP, "V+V+"},  {MANUAL, MMS, "+V+V"},  {MANUAL, BOTH, "++++"},  {MANUAL, NO_VIA, "++++"},
    {NO_MODE, SMTP, "++V+"}, {NO_MODE, MMS, "+++V"}, {NO_MODE, BOTH, "++++"}, {NO_MODE, NO_VIA, "++++"},
};
// Stored smtpType: the SMTP group is typed in only for "Other" (4); 5 is outside the table.
constexpr int TYPES[] = {0, 3, 4, 5};

GroupState stateOf(char c) {
    switch (c) {
    case 'A':
        return GroupState::OffInAutoMode;
    case 'V':
        return GroupState::OffBySendVia;
    default:
        return GroupState::Enabled;
    }
}

// Part of the reason `set` gives, by cause.
std::string reasonFor(GroupState state) {
    switch (state) {
    case GroupState::OffInAutoMode:
        return "set apnMode=Manual first";
    case GroupState::OffBySendVia:
        return "disabled while Send Via is";
    case GroupState::OffByType:
        return "set smtpType=Other first";
    case GroupState::Enabled:
        break;
    }
    return {};
}

// The name `set` knows a text by: its field, with the element of an array field.
std::string elementName(const MmsTextRow& row) {
    for (const FieldElement& e : fieldElements())
        if (e.offset == row.offset()) return e.name;
    ADD_FAILURE() << "no element at offset " << row.offset();
    return {};
}

int position(int stored, std::size_t entries) {
    return stored < static_cast<int>(entries) ? stored : NO_SELECTION;
}

TEST(Enabling, TheModelFollowsTheSetupsRulesAndBothFrontEndsFollowTheModel) {
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    for (const NetworkCase& c : NETWORK_CASES)
        for (int type : TYPES) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + ", Send Via " + std::to_string(c.via) +
                         ", type " + std::to_string(type));
            CameraSettings& s = testImage();
            std::ranges::fill(s.bytes(), std::uint8_t{0});
            applyDefaults(testImage());
            s.set(fields::apnMode, static_cast<std::uint8_t>(c.mode));
            s.set(fields::sendVia, static_cast<std::uint8_t>(c.via));
            s.set(fields::smtpType, static_cast<std::uint8_t>(type));

            // The model, from list positions and from the image alike.
            const MmsEnabling model = enablingAtOpening(position(c.mode, MODE_ENTRIES.size()),
                                                        position(c.via, SEND_VIA_ENTRIES.size()),
                                                        position(type, MAIL_PROVIDER_COUNT));
            const MmsGroup network[] = {MmsGroup::Mms, MmsGroup::Net, MmsGroup::Phone, MmsGroup::Mailbox};
            for (std::size_t g = 0; g < std::size(network); ++g)
                EXPECT_EQ(model.state(network[g]), stateOf(c.states[g])) << "group " << g;
            EXPECT_EQ(model.state(MmsGroup::Smtp),
                      type == OTHER_PROVIDER_INDEX ? GroupState::Enabled : GroupState::OffByType);
            for (MmsGroup g :
                 {MmsGroup::Mms, MmsGroup::Net, MmsGroup::Phone, MmsGroup::Mailbox, MmsGroup::Smtp})
                EXPECT_EQ(enablingOfImage(s).state(g), model.state(g));

            // The dialog opened on this image.
            std::map<int, bool> enabled;
            ws.expectDialog(IDD_MMS_SETUP, [&](CDialogEx& d) {
                for (const MmsTextRow& row : MMS_TEXTS)
                    enabled[row.id] = d.item(row.id).isEnabled();
                enabled[mms_ids::SMTP_ENCRYPT] = d.item(mms_ids::SMTP_ENCRYPT).isEnabled();
            });
            CMmsSetupDlg dlg(testImage());
            dlg.DoModal(); // cancelled by the script's end: the image stays as set above
            for (const MmsTextRow& row : MMS_TEXTS)
                EXPECT_EQ(enabled.at(row.id), model.enabled(row.group)) << "edit " << row.id;
            EXPECT_EQ(enabled.at(mms_ids::SMTP_ENCRYPT), model.enabled(MmsGroup::Smtp));

            // `set` on the same image.
            auto assign = [&](const std::string& name, MmsGroup group, std::string_view value) {
                CameraSettings copy = s;
                Editor editor(copy);
                const std::optional<Refusal> refused = editor.assign(name, value);
                EXPECT_EQ(!refused.has_value(), model.enabled(group)) << name;
                if (refused) {
                    EXPECT_NE(refused->reason.find(reasonFor(model.state(group))), std::string::npos)
                        << name << ": " << refused->reason;
                }
            };
            for (const MmsTextRow& row : MMS_TEXTS)
                assign(elementName(row), row.group, "1");
            assign("smtpEncrypt", MmsGroup::Smtp, "SSL");
        }
}

} // namespace
