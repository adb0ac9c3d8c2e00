// SPDX-License-Identifier: Apache-2.0
// A dialog's edit as assistive technology sees it: Qt's own, except that its text is one run of
// attributes. Qt's reports an empty run at every offset, and a reader that splits a line at the runs
// says only its first character ("6 selected" for a box holding 60).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility interface of one of the dialogs' edits; nullptr for any other object.
QAccessibleInterface* accessibleDialogEdit(const QString& className, QObject* object);
