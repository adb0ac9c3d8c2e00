// SPDX-License-Identifier: Apache-2.0
// Scripts for the five feature dialogs, queued just before the main window opens one. Each checks what
// the dialog shows over the image as it is, types what the input chooses, tries OK, and when OK is
// refused checks the refusal and takes a way out (fixing the fields, or Cancel). Throughout, the dialog
// may change its own fields of the image and nothing else, and what it stores is in range.
#pragma once

#include "window_checks.h"

void expectTimerDialog(Session& s);
void expectDigitDialog(Session& s, bool password);
void expectTimeLapseDialog(Session& s);
void expectOrgNameDialog(Session& s);
