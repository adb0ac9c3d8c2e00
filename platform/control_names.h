// SPDX-License-Identifier: Apache-2.0
// What a screen reader should say for a control, worked out from the dialog template alone: a static text
// to the left of a control on its row (else just above it) names it; a radio button is named by the
// label of its group's row ("Org. Name: On"); a check box without a label by its titled group box. The
// same for every window system.
#pragma once

#include "platform/dialog_template.h"

#include <cstddef>
#include <string>

struct SpokenName {
    std::string name;  // UTF-8; empty when nothing names the control
    int label = -1;    // template position of the static text that labels the control, or -1
    std::string group; // the title of the titled group box around the control, or empty
};

// A control's spokenName, where its template gives one, stands for the name; the label and the group
// are still taken from the template.
SpokenName spokenNameOf(const DialogTemplate& t, std::size_t index);

// How a message names the field of a control: its name in quotes, then its group's title in brackets
// ("\"Account\" (4G Network Settings)"); the control's id when nothing names it.
std::u16string fieldNameForMessages(const DialogTemplate& t, int controlId);

// A static text's words without the blanks around them and without its mnemonic's marker; empty when
// it says nothing (a bare ":").
std::string spokenText(const char* text);

// A caption as shown: each '&' that marks a mnemonic removed, "&&" shown as one '&'.
std::string withoutMnemonic(const char* caption);
// The key a caption's '&' makes its mnemonic, in lower case ("About(&A)..." gives 'a'); 0 for none.
char mnemonicOf(const char* caption);
