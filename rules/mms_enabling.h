// SPDX-License-Identifier: Apache-2.0
// Which groups of the 4G setup can be typed into, and why a group cannot. The dialog enables its
// controls from these steps, and tarnwick-cfg explains a refusal from the same answer.
//
// What is enabled depends on the order of the handlers, not on the selections alone: no control starts
// disabled, the Mode handler enables or disables only some groups, and a Mode list without a selection
// is Manual to the Mode handler but not to the Send Via handler. So the rules are the steps of the
// handlers, each saying which groups it switches, and the state after opening is those steps in the
// order the opening runs them.
//
//   GroupState                      enabled, or disabled and by which selection
//   GroupSteps                      what one handler switches: a state per group, or none (left alone)
//   modeSteps(mode, sendVia)        the Mode handler (Auto: the network groups off)
//   sendViaSteps(mode, sendVia)     the Send Via handler (recipients; in Manual the network groups)
//   typeSteps(type)                 the Type handler (the SMTP group only for "Other")
//   MmsEnabling                     every group's state, all enabled as the template opens
//   enablingAtOpening(mode, sendVia, type)
//                                   after the opening's Mode, Send Via and Type steps (list positions)
//   enablingOfImage(s)              the same for the selections the image's stored values give
#pragma once

#include "rules/mms_texts.h"
#include "settings/camera_settings.h"

#include <array>
#include <cstdint>
#include <optional>

enum class GroupState : std::uint8_t {
    Enabled,
    OffInAutoMode, // the operator preset fills the network texts
    OffBySendVia,  // the sending channel does not use the group
    OffByType,     // only the mail provider "Other" is typed in
};

// By MmsGroup; a group without a value is left as it is.
using GroupSteps = std::array<std::optional<GroupState>, MMS_GROUP_COUNT>;

GroupSteps modeSteps(int mode, int sendVia);
GroupSteps sendViaSteps(int mode, int sendVia);
GroupSteps typeSteps(int type);

constexpr std::size_t groupIndex(MmsGroup g) {
    return static_cast<std::size_t>(g);
}

class MmsEnabling {
  public:
    GroupState state(MmsGroup g) const { return groups_[groupIndex(g)]; }
    bool enabled(MmsGroup g) const { return state(g) == GroupState::Enabled; }
    void apply(const GroupSteps& steps);

  private:
    std::array<GroupState, MMS_GROUP_COUNT> groups_{}; // all Enabled: no control starts disabled
};

// List positions, NO_SELECTION for a list without one.
MmsEnabling enablingAtOpening(int mode, int sendVia, int type);
MmsEnabling enablingOfImage(const CameraSettings& s);
