#include "platform/qt/name_filter.h"
#include "platform/qt/qt_window_system.h"
#include "platform/qt/qt_window_system_impl.h"

#include <QFileDialog>
#include <QUrl>

namespace {

QString qs(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

std::optional<std::string> QtWindowSystem::fileDialog(const FileDialogRequest& request) {
    if (impl_->fileDialogAnswer) return impl_->fileDialogAnswer(request);
    QFileDialog dialog(ownerWindow(*impl_, request.owner),
                       request.open ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const FileFilter& f : request.filters)
        filters << qs(qtNameFilter(f));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int selected = request.selectedFilter >= 0 && request.selectedFilter < filters.size()
                                 ? request.selectedFilter
                                 : 0;
        dialog.selectNameFilter(filters.at(selected));
    }
    // The removable volumes (the camera's card) join the side panel; with exactly one the dialog starts
    // in its root, so that menu.cfg lands where the camera reads it.
    if (!request.places.empty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        for (const FileDialogPlace& place : request.places)
            places << QUrl::fromLocalFile(QString::fromStdString(place.folder));
        dialog.setSidebarUrls(places);
    }
    if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(qs(request.defaultExtension));
    if (!request.initialName.empty()) dialog.selectFile(qs(request.initialName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first().toStdString();
}
