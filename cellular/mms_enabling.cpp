// SPDX-License-Identifier: Apache-2.0
#include "cellular/mms_enabling.h"

#include "cellular/mms_commit_rules.h"

namespace {

// Works out the state of each control group by replaying the steps of the Mode, Send Via and Type
// handlers. A step function returns a state only for the groups it switches, and
// MmsEnabling::apply overlays those on what earlier steps left. Where two steps name the same
// group, the later one decides, so the order of the apply calls matters.
constexpr std::size_t MMS = groupIndex(MmsGroup::Mms);
constexpr std::size_t NET = groupIndex(MmsGroup::Net);
constexpr std::size_t PHONE = groupIndex(MmsGroup::Phone);
constexpr std::size_t MAILBOX = groupIndex(MmsGroup::Mailbox);
constexpr std::size_t SMTP = groupIndex(MmsGroup::Smtp);

constexpr GroupState onOr(bool on, GroupState off) {
    return on ? GroupState::Enabled : off;
}

// The position a stored value selects in a list of n entries.
int position(std::uint32_t stored, std::size_t n) {
    return stored < n ? static_cast<int>(stored) : NO_SELECTION;
}

} // namespace

GroupSteps modeSteps(int mode, int sendVia) {
    GroupSteps steps;
    if (mode == APN_MODE_AUTO) {
        steps[MMS] = steps[NET] = GroupState::OffInAutoMode;
        return steps;
    }
    // Manual, and a Mode list without a selection: only enabling, nothing is disabled here.
    if (sendVia != SEND_VIA_MMS) steps[NET] = GroupState::Enabled;
    if (sendVia != SEND_VIA_SMTP) steps[MMS] = GroupState::Enabled;
    return steps;
}

GroupSteps sendViaSteps(int mode, int sendVia) {
    GroupSteps steps;
    // A Send Via list without a selection is handled like "BOTH".
    steps[PHONE] = onOr(sendVia != SEND_VIA_SMTP, GroupState::OffBySendVia);
    steps[MAILBOX] = onOr(sendVia != SEND_VIA_MMS, GroupState::OffBySendVia);
    // Only a selected Manual: without a selection the Mode list counts as not Manual here.
    if (mode == APN_MODE_MANUAL) {
        steps[NET] = onOr(sendVia != SEND_VIA_MMS, GroupState::OffBySendVia);
        steps[MMS] = onOr(sendVia != SEND_VIA_SMTP, GroupState::OffBySendVia);
    }
    return steps;
}

GroupSteps typeSteps(int type) {
    GroupSteps steps;
    // A Type list without a selection also turns the group off.
    steps[SMTP] = onOr(type == OTHER_PROVIDER_INDEX, GroupState::OffByType);
    return steps;
}

void MmsEnabling::apply(const GroupSteps& steps) {
    // An empty step must not reset the group: it keeps the state an earlier step gave it.
    for (std::size_t g = 0; g < steps.size(); ++g)
        if (steps[g]) groups_[g] = *steps[g];
}

// With Manual and SMTP, Net and Mailbox end enabled, Phone and Mms OffBySendVia. With no Mode
// selection and SMTP, Mms stays enabled, because neither step switches it off.
MmsEnabling enablingAtOpening(int mode, int sendVia, int type) {
    MmsEnabling e;
    e.apply(modeSteps(mode, sendVia));
    e.apply(sendViaSteps(mode, sendVia));
    e.apply(typeSteps(type));
    return e;
}

MmsEnabling enablingOfImage(const CameraSettings& s) {
    return enablingAtOpening(position(s.get(fields::apnMode), MODE_ENTRIES.size()),
                             position(s.get(fields::sendVia), SEND_VIA_ENTRIES.size()),
                             position(s.get(fields::smtpType), MAIL_PROVIDER_COUNT));
}
