// SPDX-License-Identifier: Apache-2.0
#include "platform/file_dialog_places.h"

// Appends to the places the request already has; with no volume or several, initialFolder keeps
// its earlier value.
void addRemovableVolumes(FileDialogRequest& request, const std::vector<RemovableVolume>& volumes) {
    for (const RemovableVolume& volume : volumes)
        request.places.push_back({volume.label, volume.root.string()});
    if (volumes.size() == 1) request.initialFolder = volumes.front().root.string();
}
