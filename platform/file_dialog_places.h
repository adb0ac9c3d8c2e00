// SPDX-License-Identifier: Apache-2.0
// The camera's card in the Open and Save dialogs: every mounted removable volume in the side panel, and
// the start in its root when exactly one is mounted (with several the user picks; with none the dialog
// starts where it always did).
#pragma once

#include "platform/file_dialog.h"
#include "system/removable_volumes.h"

#include <vector>

void addRemovableVolumes(FileDialogRequest& request, const std::vector<RemovableVolume>& volumes);
