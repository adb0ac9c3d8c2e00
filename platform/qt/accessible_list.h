// SPDX-License-Identifier: Apache-2.0
// A dialog's drop-down list as assistive technology sees it: named by its label, not by its entry, and
// with its current entry as its value and its text, which is where screen readers look for it when the
// platform's bridge offers no selection of the list's entries.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility interface of one of the dialogs' lists; nullptr for any other object.
QAccessibleInterface* accessibleDialogList(const QString& className, QObject* object);
