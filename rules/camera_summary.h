// SPDX-License-Identifier: Apache-2.0
// What the camera will do with a settings image, in plain words, and what will not work, each with how
// to mend it. One model for the windows ("What the camera will do...", the 4G setup's OK) and for
// tarnwick-cfg (explain, check); its texts are those of rules/meanings.h.
//
//   summariseCamera(s)        the facts, in the order the camera meets them, and the warnings
//   sendingWarnings(s)        the warnings about sending alone (the 4G setup's OK)
//   summaryText(summary)      the facts, one a line, then the warnings under their heading
#pragma once

#include "settings/camera_settings.h"

#include <string>
#include <string_view>
#include <vector>

struct SummaryFact {
    std::string_view topic; // capture, interval, timers, timeLapse, stamps, password, language, network,
                            // sending
    std::u16string text;
};

struct SummaryWarning {
    // noSender, noSmtpServer, noNetApn, noMailbox, noMmsServer, noMmsApn, noPhone, outOfRange,
    // videoLength, interval, timer, timeLapse, digits
    std::string_view code;
    // A value the camera does not know at all, which tarnwick-cfg check reports as out of range.
    bool outOfRange = false;
    std::u16string text;
};

struct CameraSummary {
    std::vector<SummaryFact> facts;
    std::vector<SummaryWarning> warnings;
};

CameraSummary summariseCamera(const CameraSettings& s);
std::vector<SummaryWarning> sendingWarnings(const CameraSettings& s);
std::u16string summaryText(const CameraSummary& summary);
