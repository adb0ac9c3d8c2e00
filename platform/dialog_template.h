// SPDX-License-Identifier: Apache-2.0
// Dialog templates as data: what a dialog looks like before any logic touches it.
// Positions and sizes are in dialog units, as the templates were designed.
#pragma once

#include <cstdint>
#include <span>

enum class ControlKind {
    PushButton,  // plain or default push button (style DefaultButton)
    Label,       // left-aligned static text
    Edit,        // single-line edit, border, horizontal auto-scroll
    DropList,    // combo box of the drop-down-list kind, never sorted; cy is the dropped-down height
    RadioButton, // automatic radio button
    CheckBox,    // automatic check box
    GroupBox,
    Icon, // static picture of an icon resource; text holds the resource id in decimal
};

enum ControlStyle : std::uint32_t {
    TabStop = 1u << 0,
    Group = 1u << 1, // starts a group (radio groups end at the next control that starts one)
    Password = 1u << 2,
    DefaultButton = 1u << 3,
    SunkenEdge = 1u << 4,
};

struct ControlTemplate {
    int id; // IDC_STATIC (-1) for controls no logic addresses
    ControlKind kind;
    const char* text; // UTF-8
    int x, y, cx, cy;
    std::uint32_t styles;
    // What a screen reader says for a control that no label of the template names (the minutes box
    // beside an hours box, the unit list beside a number); nullptr: named from the template.
    const char* spokenName = nullptr;
};

enum FrameStyle : std::uint32_t {
    CaptionBar = 1u << 0,
    SystemMenu = 1u << 1,
    MinimizeBox = 1u << 2,
    ModalFrame = 1u << 3,
    ShownInTaskbar = 1u << 4,
};

struct DialogTemplate {
    int id;
    int cx, cy;
    const char* caption;  // UTF-8; empty when the window sets its title itself
    const char* fontName; // UTF-8
    int fontPoints;
    std::uint32_t frame;
    std::span<const ControlTemplate> controls;
};
