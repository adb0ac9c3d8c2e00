// SPDX-License-Identifier: Apache-2.0
// Checks that hold in every window at every moment, and the session every script works in.
#pragma once

#include "fuzz_support.h"

#include "platform/dialog.h"
#include "platform/paint.h"
#include "platform/scripted/scripted_window_system.h"

#include <cstddef>
#include <string>

struct Session {
    ScriptedWindowSystem& ws;
    Choices& choose;
};

// Every list shows an entry it has or none; with limitedEdits, no edit shows more than its limit (the
// 4G setup puts only texts that fit into its edits; the digit dialogs may open with a longer text).
inline void checkControls(const CDialogEx& d, bool limitedEdits) {
    for (const auto& c : d.controls()) {
        if (c->kind() == ControlKind::DropList)
            FUZZ_REQUIRE(c->curSel() >= -1 && c->curSel() < static_cast<int>(c->items().size()));
        if (limitedEdits && c->kind() == ControlKind::Edit && c->limitText() > 0)
            FUZZ_REQUIRE(c->text().size() <= static_cast<std::size_t>(c->limitText()));
    }
}

// Paints the window and asks the colour of each control, as a real window system would.
inline void paintAndColour(CDialogEx& d) {
    RecordingDC dc;
    d.OnPaint(dc);
    for (auto& c : d.controls()) {
        CtlColorDC cdc;
        BrushRef brush = d.ctlColorFor(*c, cdc);
        if (brush.kind == BrushRef::Kind::Solid) FUZZ_REQUIRE(brush.brush != nullptr);
    }
}

// The newest message box, which must be the only one since `before` messages.
inline const ScriptedWindowSystem::Message& onlyNewMessage(const Session& s, std::size_t before) {
    FUZZ_REQUIRE(s.ws.messages.size() == before + 1);
    return s.ws.messages.back();
}

// A refusal of the data exchange: warning icon, the program's name as caption, the dialog as owner.
inline bool isExchangeRefusal(const ScriptedWindowSystem::Message& m, int templateId) {
    return m.icon == MbIcon::Warning && m.caption == programName() && m.ownerTemplate == templateId;
}
// One of the system's own messages: caption " ", no owner.
inline bool isOwnMessage(const ScriptedWindowSystem::Message& m, MbIcon icon) {
    return m.icon == icon && m.caption == u" " && m.ownerTemplate == 0 && m.buttons == MbButtons::Ok;
}
