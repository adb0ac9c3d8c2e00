// SPDX-License-Identifier: Apache-2.0
// The Qt file dialog made to behave as the program expects of the common Open/Save dialog: it hands
// over whatever name the user chose and leaves every judgement of it to the program.
#pragma once

#include "platform/file_dialog.h"

#include <QFileDialog>

#include <vector>

class PlainFileDialog : public QFileDialog {
  public:
    PlainFileDialog(QWidget* parent, bool open);

    // Shows the filters under their own labels; each lists the files its patterns match as the
    // original platform matches them ("*.*" is every file, names without a dot included).
    void setFilters(const std::vector<FileFilter>& filters, int selected);

    // A folder opens; any other name ends the dialog with that name, existing or not, without a
    // question or a message of the toolkit's own.
    void accept() override;

  private:
    void applyPatterns();

    std::vector<FileFilter> filters_;
    QString typedName_; // the name box as it was before the filter changed
};

// The patterns of a filter as Qt matches names: "*.*" becomes "*".
QStringList qtPatterns(std::u16string_view pattern);
