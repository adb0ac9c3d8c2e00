#include "platform/file_dialog.h"

#include "platform/file_dialog_places.h"

#include "platform/text.h"
#include "platform/types.h"
#include "platform/window_system.h"

std::vector<FileFilter> parseFileFilter(std::u16string_view filter) {
    std::vector<std::u16string> parts;
    std::u16string current;
    for (char16_t c : filter) {
        if (c == u'|') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(current);
    std::vector<FileFilter> filters;
    // Pairs of label and pattern; the "||" at the end leaves an empty label, which closes the list.
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
        filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

std::string withDefaultExtension(const std::string& path, std::u16string_view ext) {
    if (ext.empty()) return path;
    std::size_t slash = path.find_last_of('/');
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
    request_.selectedFilter = 0;
    request_.owner = owner;
    addRemovableVolumes(request_, listRemovableVolumes(fileDialogVolumeSources()));
}

int CFileDialog::DoModal() {
    std::optional<std::string> chosen = windowSystem().fileDialog(request_);
    if (!chosen || chosen->empty()) return IDCANCEL;
    path_ = request_.open ? *chosen : withDefaultExtension(*chosen, request_.defaultExtension);
    return IDOK;
}
