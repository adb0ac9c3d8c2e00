// SPDX-License-Identifier: Apache-2.0
// Look-up of the program's dialog templates by resource id.
#pragma once

#include "platform/dialog_template.h"

#include <span>

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_TARNWICK_DIALOG = 102;
inline constexpr int IDD_TIMER = 130;
inline constexpr int IDD_PASSWORD = 131;
inline constexpr int IDD_SERIAL_NO = 132;
inline constexpr int IDD_TIME_LAPSE = 133;
inline constexpr int IDD_ORG_NAME = 134;
inline constexpr int IDD_MMS_SETUP = 135;
inline constexpr int IDD_FIND_APN = 136;
inline constexpr int IDD_SENDER_ACCOUNT = 137;

// nullptr when no template has this id.
const DialogTemplate* findDialogTemplate(int id);
// For ids the program is built with: an unknown id is a programming error and aborts.
const DialogTemplate& dialogTemplate(int id);
std::span<const DialogTemplate* const> allDialogTemplates();
