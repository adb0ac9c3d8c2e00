// SPDX-License-Identifier: Apache-2.0
// Where the Open and Save dialogs start, for every window system alike:
//  - in the camera's card: every mounted removable volume is in the side panel, and the dialog starts in
//    its root when exactly one is mounted (with several the user picks);
//  - else in the folder of the last file chosen in one of them in this run, as Windows' common dialog
//    does (also for a path typed in whole, which the window systems' own memory misses);
//  - else where the window system starts.
#pragma once

#include "platform/file_dialog.h"
#include "system/removable_volumes.h"

#include <string>
#include <vector>

void addRemovableVolumes(FileDialogRequest& request, const std::vector<RemovableVolume>& volumes);

// The folder of the last file chosen (UTF-8), empty before the first; the chosen file's path, as given.
const std::string& lastFileDialogFolder();
void rememberFileDialogChoice(const std::string& path);
// Back to no folder (a test's fresh start).
void forgetFileDialogFolder();
