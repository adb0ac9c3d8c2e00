// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/accessible_edit.h"

#include "platform/qt/dialog_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Presents a dialog's line edit to assistive technology as editable text. The factory at the end
// creates one adapter per edit; the adapter keeps no text of its own and asks the widget on each
// call. Text given out passes through shown(), which substitutes the display text when the edit is
// masked, while inserted, replaced or newly set text passes through fitted(), which cuts it to the
// edit's limit. Ranges are half-open: the end offset is the first one not included.
class AccessibleDialogEdit : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleDialogEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The result is a void pointer and each base has its own address within the object, so the
    // cast to the exact interface must come first.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.passwordEdit = masked();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        // The accessible name is the one nameControlsForScreenReaders put on the widget.
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        edit()->setText(fitted(text));
    }

    // What the edit shows: a masked text is never given out.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        // Offsets 2 and 5 on "abcdef" take three characters from 2: "cde".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The outputs are already zero here, so a wrong index or no selection reports an empty
        // range.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // The edit wants a start and a length: 2 to 5 becomes start 2, length 3.
        if (index == 0) edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override {
        // Measured from the caret, whose box the edit gives: the text left of each differs by its width.
        const QString t = shown();
        if (offset < 0 || offset >= t.size()) return {};
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With the caret at 2 in "abcd", offset 3 lies the width of "abc" less that of "ab" to its
        // right. Starting from the caret takes in any scrolling of the edit.
        const int x = caret.center().x() + fm.horizontalAdvance(t.left(offset)) -
                      fm.horizontalAdvance(t.left(edit()->cursorPosition()));
        const QRect r(x, caret.top(), fm.horizontalAdvance(t.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // The edit scrolls to keep its caret visible, so the caret itself moves to the start; the end
    // is ignored.
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    // One run over the whole text: the edit has no formatting.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = offset < 0 ? 0 : characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        // Edits the real text, not the shown one, so a masked edit keeps its content. Removal
        // cannot exceed the limit.
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        // The cut falls at the end: with a limit of 5, "XY" inserted at 1 into "abcd" leaves
        // "aXYbc".
        edit()->setText(fitted(edit()->text().insert(offset, text)));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit()->setText(fitted(edit()->text().replace(startOffset, endOffset - startOffset, text)));
    }

  private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool masked() const { return edit()->echoMode() != QLineEdit::Normal; }
    QString shown() const { return masked() ? edit()->displayText() : edit()->text(); }
    // Typed text is bound by the edit's limit, whoever types it.
    QString fitted(const QString& text) const { return text.left(edit()->maxLength()); }
};

} // namespace

QAccessibleInterface* accessibleDialogEdit(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // Null declines the object, leaving Qt to find another interface for edits outside a dialog.
    if (!edit || dialogControlIndex(edit) < 0) return nullptr;
    return new AccessibleDialogEdit(edit);
}
