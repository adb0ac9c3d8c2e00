// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/plain_file_dialog.h"
#include "platform/qt/qt_text.h"

#include "platform/qt/name_filter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

QStringList qtPatterns(std::u16string_view pattern) {
    QStringList patterns;
    for (const QString& part : toQString(pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (p.isEmpty()) continue;
        patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
    return patterns;
}

PlainFileDialog::PlainFileDialog(QWidget* parent, bool open)
    : QFileDialog(parent, open ? QStringLiteral("Open") : QStringLiteral("Save As")) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Not ExistingFile: that form refuses a missing name with a message of its own.
    setFileMode(QFileDialog::AnyFile);
    // Qt reads the patterns from the label and, in the save form, puts the filter's extension on the
    // typed name; after each choice of filter the patterns are ours and the name is the user's again.
    auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (types && name)
        connect(types, &QComboBox::currentIndexChanged, this, [this, name] { typedName_ = name->text(); });
    connect(this, &QFileDialog::filterSelected, this, [this, name] {
        applyPatterns();
        if (name && acceptMode() == QFileDialog::AcceptSave && name->text() != typedName_)
            name->setText(typedName_);
    });
}

void PlainFileDialog::setFilters(const std::vector<FileFilter>& filters, int selected) {
    filters_ = filters;
    if (filters_.empty()) return;
    QStringList labels;
    for (const FileFilter& f : filters_)
        labels << toQString(qtNameFilter(f));
    setNameFilters(labels);
    selectNameFilter(labels.at(selected >= 0 && selected < labels.size() ? selected : 0));
    applyPatterns();
}

void PlainFileDialog::applyPatterns() {
    const qsizetype index = nameFilters().indexOf(selectedNameFilter());
    if (index < 0 || index >= static_cast<qsizetype>(filters_.size())) return;
    if (auto* model = findChild<QFileSystemModel*>())
        model->setNameFilters(qtPatterns(filters_[static_cast<std::size_t>(index)].pattern));
}

void PlainFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return;
    if (QFileInfo(files.first()).isDir()) {
        QFileDialog::accept(); // goes into the folder
        return;
    }
    QDialog::accept();
}
