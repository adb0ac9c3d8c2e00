// SPDX-License-Identifier: Apache-2.0
// The template objects, one per source file, gathered by dialog_templates.cpp.
#pragma once

#include "platform/dialog_template.h"

// Declares the dialog templates as extern: a const object at namespace scope has internal linkage
// by default, so each defining file must include these declarations for its object to be reachable
// elsewhere. The trailing numbers are template ids.
extern const DialogTemplate aboutBoxTemplate;      // 100
extern const DialogTemplate mainWindowTemplate;    // 102
extern const DialogTemplate timerTemplate;         // 130
extern const DialogTemplate passwordTemplate;      // 131
extern const DialogTemplate serialNoTemplate;      // 132
extern const DialogTemplate timeLapseTemplate;     // 133
extern const DialogTemplate orgNameTemplate;       // 134
extern const DialogTemplate mmsSetupTemplate;      // 135
extern const DialogTemplate findApnTemplate;       // 136
extern const DialogTemplate senderAccountTemplate; // 137
