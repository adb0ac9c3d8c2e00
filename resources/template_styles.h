// SPDX-License-Identifier: Apache-2.0
// Style sets the templates use, named after how the original resource compiler would style each
// control by default, so that the tables stay short and uniform.
#pragma once

#include "platform/dialog_template.h"

#include <cstdint>

namespace template_styles {

// Static texts and group boxes start a group and take no focus.
inline constexpr std::uint32_t kLabel = Group;
inline constexpr std::uint32_t kGroupBox = Group;
inline constexpr std::uint32_t kIcon = 0;
// Every input control is reached with the Tab key.
inline constexpr std::uint32_t kTab = TabStop;
inline constexpr std::uint32_t kTabGroup = TabStop | Group;
inline constexpr std::uint32_t kDefault = TabStop | DefaultButton;
inline constexpr std::uint32_t kPassword = TabStop | Password;
inline constexpr std::uint32_t kSunken = TabStop | SunkenEdge;

// Frames: the main window also minimises and shows in the taskbar.
inline constexpr std::uint32_t kSubDialogFrame = CaptionBar | SystemMenu | ModalFrame;
inline constexpr std::uint32_t kMainFrame =
    CaptionBar | SystemMenu | MinimizeBox | ModalFrame | ShownInTaskbar;

inline constexpr const char* kShellFont = "MS Shell Dlg";

} // namespace template_styles
