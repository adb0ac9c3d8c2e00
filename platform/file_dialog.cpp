// SPDX-License-Identifier: Apache-2.0
#include "platform/file_dialog.h"

#include "platform/file_dialog_places.h"

#include "language/translation.h"
#include "platform/types.h"
#include "platform/window_system.h"
#include "system/file.h"
#include "system/text.h"

#include <algorithm>
#include <filesystem>

std::vector<FileFilter> parseFileFilter(std::u16string_view filter) {
    // Pairs of label and pattern; the "||" at the end leaves an empty label, which closes the list. Taken
    // apart in place, as every file dialog parses its filter anew.
    std::vector<FileFilter> filters;
    filters.reserve(static_cast<std::size_t>(std::count(filter.begin(), filter.end(), u'|')) / 2);
    auto next = [&filter]() {
        const std::size_t bar = filter.find(u'|');
        const std::u16string_view part = filter.substr(0, bar);
        filter.remove_prefix(bar == std::u16string_view::npos ? filter.size() : bar + 1);
        return part;
    };
    while (!filter.empty()) {
        const std::u16string_view label = next();
        if (label.empty() || filter.empty()) break;
        filters.push_back({label, next()});
    }
    return filters;
}

std::string withDefaultExtension(const std::string& path, std::u16string_view ext) {
    if (ext.empty()) return path;
    std::size_t slash = path.find_last_of(FOLDER_SEPARATORS);
    std::size_t dot = path.find_last_of('.');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? path : path + "." + toUtf8(ext);
}

CFileDialog::CFileDialog(bool open, std::u16string defaultExtension, std::u16string initialName,
                         std::u16string_view filter, CDialogEx* owner) {
    request_.open = open;
    request_.defaultExtension = std::move(defaultExtension);
    request_.initialName = std::move(initialName);
    request_.filters = parseFileFilter(filter);
    for (FileFilter& f : request_.filters)
        f.label = translated(f.label);
    request_.selectedFilter = 0;
    request_.owner = owner;
    // The last folder used, unless one card is mounted: then its root comes first.
    request_.initialFolder = lastFileDialogFolder();
    addRemovableVolumes(request_, listRemovableVolumes(fileDialogVolumeSources()));
}

// The open form, as the platforms' own Open dialogs do: a name without an extension that names no file,
// while the name with the default extension does, opens that file ("menu" opens menu.cfg).
std::string existingWithDefaultExtension(const std::string& path, std::u16string_view ext) {
    const std::string extended = withDefaultExtension(path, ext);
    FileStatus status;
    if (extended == path || fileOps().status(path, status) == 0 || fileOps().status(extended, status) != 0)
        return path;
    return extended;
}

int CFileDialog::DoModal() {
    std::optional<std::string> chosen = windowSystem().fileDialog(request_);
    if (!chosen || chosen->empty()) return IDCANCEL;
    path_ = request_.open ? existingWithDefaultExtension(*chosen, request_.defaultExtension)
                          : withDefaultExtension(*chosen, request_.defaultExtension);
    rememberFileDialogChoice(path_);
    return IDOK;
}

SavedFileHandOver handOverSavedFile(const std::string& path) {
    return windowSystem().handOverSavedFile(path);
}
