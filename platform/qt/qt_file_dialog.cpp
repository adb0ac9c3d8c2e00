#include "platform/qt/qt_window_system.h"
#include "platform/qt/qt_window_system_impl.h"

#include <QFileDialog>

namespace {

QString qs(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// "Config file(*.cfg)" with "*.cfg" stays as it is: the label already names its pattern the way Qt
// reads filters. Other labels get the pattern appended; ";" separates patterns on the other platform.
QString qtFilter(const FileFilter& f) {
    const QString label = qs(f.label).trimmed();
    const QString pattern = qs(f.pattern).trimmed();
    if (label.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) return label;
    QString patterns = pattern;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return label + QStringLiteral(" (") + patterns + QLatin1Char(')');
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
        filters << qtFilter(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int selected = request.selectedFilter >= 0 && request.selectedFilter < filters.size()
                                 ? request.selectedFilter
                                 : 0;
        dialog.selectNameFilter(filters.at(selected));
    }
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(qs(request.defaultExtension));
    if (!request.initialName.empty()) dialog.selectFile(qs(request.initialName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first().toStdString();
}
