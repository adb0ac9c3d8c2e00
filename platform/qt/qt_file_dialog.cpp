// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/plain_file_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_system.h"
#include "platform/qt/qt_window_system_impl.h"

#include <QUrl>

std::optional<std::string> QtWindowSystem::fileDialog(const FileDialogRequest& request) {
    PlainFileDialog dialog(ownerWindow(*impl_, request.owner), request.open);
    dialog.setFilters(request.filters, request.selectedFilter);
    // The removable volumes (the camera's card) join the side panel; with exactly one the dialog starts
    // in its root, so that menu.cfg lands where the camera reads it.
    if (!request.places.empty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        for (const FileDialogPlace& place : request.places)
            places << QUrl::fromLocalFile(QString::fromStdString(place.folder));
        dialog.setSidebarUrls(places);
    }
    if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
    // The default extension is the program's to add (to a name typed without one, in the save form).
    if (!request.initialName.empty()) dialog.selectFile(toQString(request.initialName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first().toStdString();
}
