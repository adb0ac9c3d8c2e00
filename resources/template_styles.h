// SPDX-License-Identifier: Apache-2.0
// Style sets the templates use, named after how the original resource compiler would style each
// control by default, so that the tables stay short and uniform.
#pragma once

#include "platform/dialog_template.h"

#include <cstdint>

namespace template_styles {

// Static texts and group boxes start a group and take no focus.
inline constexpr std::uint32_t LABEL = Group;
inline constexpr std::uint32_t GROUP_BOX = Group;
inline constexpr std::uint32_t ICON = 0;
// Every input control is reached with the Tab key.
inline constexpr std::uint32_t TAB = TabStop;
inline constexpr std::uint32_t TAB_GROUP = TabStop | Group;
inline constexpr std::uint32_t DEFAULT = TabStop | DefaultButton;
inline constexpr std::uint32_t PASSWORD = TabStop | Password;
inline constexpr std::uint32_t SUNKEN = TabStop | SunkenEdge;

// Frames: the main window also minimises and shows in the taskbar.
inline constexpr std::uint32_t SUB_DIALOG_FRAME = CaptionBar | SystemMenu | ModalFrame;
inline constexpr std::uint32_t MAIN_FRAME =
    CaptionBar | SystemMenu | MinimizeBox | ModalFrame | ShownInTaskbar;

inline constexpr const char* SHELL_FONT = "MS Shell Dlg";

} // namespace template_styles
