// SPDX-License-Identifier: Apache-2.0
// The removable volumes on Windows: the drives the system calls removable (card readers, USB sticks).
#include "system/removable_volumes.h"

#include "system/wide_text.h"

#include <windows.h>

std::vector<RemovableVolume> listRemovableVolumes(const VolumeSources& sources) {
    std::vector<RemovableVolume> volumes;
    if (sources.mountTable.empty()) return volumes;
    // An empty card reader must not bring up the system's "insert a disk" box.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if ((drives & (1u << letter)) == 0) continue;
        const wchar_t root[] = {static_cast<wchar_t>(L'A' + letter), L':', L'\\', L'\0'};
        if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
        wchar_t label[MAX_PATH + 1] = {};
        wchar_t fileSystem[MAX_PATH + 1] = {};
        DWORD flags = 0;
        if (!GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, &flags, fileSystem,
                                   MAX_PATH + 1))
            continue; // no medium in the drive
        RemovableVolume volume;
        volume.root = std::filesystem::path(std::wstring(root));
        volume.device = utf8FromWide(std::wstring_view(root, 2));
        volume.label = label[0] != L'\0' ? utf8FromWide(label) : volume.device;
        volume.fileSystem = utf8FromWide(fileSystem);
        volume.readOnly = (flags & FILE_READ_ONLY_VOLUME) != 0;
        volume.holdsConfig = holdsCameraConfig(volume.root);
        volume.saveLeftovers = countSaveLeftovers(volume.root);
        volumes.push_back(std::move(volume));
    }
    SetErrorMode(oldMode);
    return volumes;
}
