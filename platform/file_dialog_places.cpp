// SPDX-License-Identifier: Apache-2.0
#include "platform/file_dialog_places.h"

namespace {

std::string& lastFolder() {
    static std::string folder;
    return folder;
}

} // namespace

// Appends to the places the request already has; with no volume or several, initialFolder keeps
// its earlier value.
void addRemovableVolumes(FileDialogRequest& request, const std::vector<RemovableVolume>& volumes) {
    for (const RemovableVolume& volume : volumes)
        request.places.push_back({volume.label, volume.root.string()});
    if (volumes.size() == 1) request.initialFolder = volumes.front().root.string();
}

const std::string& lastFileDialogFolder() {
    return lastFolder();
}

void rememberFileDialogChoice(const std::string& path) {
    // On the UTF-8 text itself: a path from the window system is whole, the folder is what comes before
    // its last separator (the root keeps its own: "/", "C:\").
    const std::size_t last = path.find_last_of(FOLDER_SEPARATORS);
    if (last == std::string::npos) return;
    const bool root = last == 0 || path[last - 1] == ':';
    lastFolder() = path.substr(0, root ? last + 1 : last);
}

void forgetFileDialogFolder() {
    lastFolder().clear();
}
