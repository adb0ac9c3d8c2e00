// SPDX-License-Identifier: Apache-2.0
// The event loop the application object runs: Qt's own, not GLib's. Every event posted to GLib's loop
// writes to its wake-up descriptor, some eighty system calls while the main window is built; Qt's loop
// is woken once until it runs. No library the windows use needs GLib's loop (the file dialogs are Qt's
// own). A user who wants GLib's loop sets QT_NO_GLIB to nothing.
#pragma once

// Called right before the application object is made; true when it chose Qt's loop.
bool chooseQtsOwnEventLoop();
// Called right after: the choice is not passed on to anything started later.
void forgetEventLoopChoice(bool chosen);
