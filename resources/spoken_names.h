// SPDX-License-Identifier: Apache-2.0
// Names for the few controls whose templates hold no label that says what they are (the minutes box
// beside an hours box, the unit list beside a number): what a screen reader says for them.
#pragma once

// nullptr: the control is named from its template.
const char* spokenNameOverride(int templateId, int controlId);
