// SPDX-License-Identifier: Apache-2.0
// Entries of a drop-down list chosen through the accessibility interface: a screen reader or a test
// robot selects a row of the list's (hidden) view; Qt leaves the box's own entry unchanged.
#pragma once

// Makes such a selection the list's current entry, for the lists of our dialogs (widgets carrying the
// control-index property). Installed once per process; costs nothing until a list's view is first
// reached through the accessibility interface.
void followAccessibleListSelection();
