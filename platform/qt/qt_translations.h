// SPDX-License-Identifier: Apache-2.0
// Qt's own texts (the buttons of message boxes, the file dialog) in the language of the program's
// catalogue, from the translations the system's Qt comes with (Debian: qt6-translations-l10n).
#pragma once

#include <QTranslator>

// Where Qt has no translation for a language (Qt 6.4 has none for Swedish), the message boxes' buttons
// (OK, Cancel, Yes, No) come from the program's catalogue.
class CatalogueTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs Qt's translation for the catalogue in use (loaded into `translator`), else `buttons`; false, and
// nothing installed, for the sources' English and the English catalogue. Both must outlive their use.
bool installQtTranslations(QTranslator& translator, CatalogueTranslator& buttons);
