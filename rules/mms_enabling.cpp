// SPDX-License-Identifier: Apache-2.0
#include "rules/mms_enabling.h"

#include "rules/mms_commit_rules.h"

namespace {

constexpr std::size_t MMS = groupIndex(MmsGroup::Mms);
constexpr std::size_t NET = groupIndex(MmsGroup::Net);
constexpr std::size_t PHONE = groupIndex(MmsGroup::Phone);
constexpr std::size_t MAILBOX = groupIndex(MmsGroup::Mailbox);
constexpr std::size_t SMTP = groupIndex(MmsGroup::Smtp);

constexpr GroupState onOr(bool on, GroupState off) {
    return on ? GroupState::Enabled : off;
}

} // namespace

GroupSteps modeSteps(int mode, int sendVia) {
    GroupSteps steps;
    if (modeFillsFromPreset(mode)) {
        steps[MMS] = steps[NET] = GroupState::OffInAutoMode;
        return steps;
    }
    // Typed by the user, and a Mode list without a selection: only enabling, nothing is disabled here.
    const GroupSet channels = sendViaChannels(sendVia);
    for (MmsGroup g : {MmsGroup::Net, MmsGroup::Mms})
        if (channels.has(g)) steps[groupIndex(g)] = GroupState::Enabled;
    return steps;
}

GroupSteps sendViaSteps(int mode, int sendVia) {
    GroupSteps steps;
    const GroupSet channels = sendViaChannels(sendVia);
    steps[PHONE] = onOr(channels.has(MmsGroup::Phone), GroupState::OffBySendVia);
    steps[MAILBOX] = onOr(channels.has(MmsGroup::Mailbox), GroupState::OffBySendVia);
    // Only a selected entry typed by the user: without a selection the Mode list does not count as one.
    if (modeTypedByUser(mode)) {
        steps[NET] = onOr(channels.has(MmsGroup::Net), GroupState::OffBySendVia);
        steps[MMS] = onOr(channels.has(MmsGroup::Mms), GroupState::OffBySendVia);
    }
    return steps;
}

GroupSteps typeSteps(int type) {
    GroupSteps steps;
    steps[SMTP] = onOr(type == OTHER_PROVIDER_INDEX, GroupState::OffByType);
    return steps;
}

void MmsEnabling::apply(const GroupSteps& steps) {
    for (std::size_t g = 0; g < steps.size(); ++g)
        if (steps[g]) groups_[g] = *steps[g];
}

MmsEnabling enablingAtOpening(int mode, int sendVia, int type) {
    MmsEnabling e;
    e.apply(modeSteps(mode, sendVia));
    e.apply(sendViaSteps(mode, sendVia));
    e.apply(typeSteps(type));
    return e;
}

MmsEnabling enablingOfImage(const CameraSettings& s) {
    const int type = s.get(fields::smtpType) < MAIL_PROVIDER_COUNT ? s.get(fields::smtpType) : NO_SELECTION;
    return enablingAtOpening(storedPosition(s, mmsList(MmsList::Mode)),
                             storedPosition(s, mmsList(MmsList::SendVia)), type);
}
