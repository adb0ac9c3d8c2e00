// SPDX-License-Identifier: Apache-2.0
// A dialog template of the program as the in-memory template Windows builds dialogs from
// (DLGTEMPLATEEX): dialog units, the template's font, styles and ids, the standard control classes.
#pragma once

#include "platform/dialog_template.h"

#include <cstdint>
#include <vector>

// The template in words (DLGTEMPLATEEX asks for WORD and DWORD alignment; a vector of WORDs keeps it).
// The title is left empty when the window sets its own; icon statics get their picture after creation.
// ownerDrawn: by control, in template order, the drop-down lists whose window draws their entries itself
// (keeping their strings, so that screen readers still read them); missing ones are drawn by Windows.
std::vector<std::uint16_t> win32TemplateBytes(const DialogTemplate& tmpl,
                                              const std::vector<bool>& ownerDrawn = {});

// The window styles of one control, as the template gives it to Windows.
std::uint32_t win32ControlStyle(const ControlTemplate& c, bool ownerDrawn = false);
std::uint32_t win32ControlExStyle(const ControlTemplate& c);
// The character set of the template's font: the simplified Chinese one for a face named in Chinese.
int win32FontCharset(const DialogTemplate& tmpl);
