// SPDX-License-Identifier: Apache-2.0
// Script for the 4G setup dialog: checks what it shows over the image as it is (stored positions outside
// the preset tables included), lets the input pick list entries and type texts, and ends with OK or
// Cancel. OK must store exactly the normalised texts the edits showed, each within its field, and the
// lists' selections; Cancel nothing at all; neither anything outside the dialog's own fields.
#pragma once

#include "window_checks.h"

void expectMmsDialog(Session& s);
