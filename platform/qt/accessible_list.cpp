// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/accessible_list.h"

#include "platform/qt/dialog_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// Qt's own list interface gives the current entry as the list's name on Linux and nothing as its text,
// so a reader says the entry where the setting belongs ("sec combo box") and never says the entry when
// Tab arrives. Here the name is the control's own, and the entry is the value and a read-only text.
class AccessibleDialogList : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleDialogList(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The dropped-down list, whose entries are the list's children.
    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view())
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            // A list that nothing names says its entry, as Qt's own does.
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? entry() : name;
        }
        case QAccessible::Value:
            return entry();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled()) return;
        if (combo()->view() && combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

    // The current entry as a text that cannot be edited.
    QString text(int startOffset, int endOffset) const override {
        return entry().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(entry().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // While the list has the focus its entry is shown selected, as the original platform draws it; a
    // reader then says a new entry as the selection it is.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = index == 0 && selectionCount() == 1 ? characterCount() : 0;
    }
    int selectionCount() const override { return widget()->hasFocus() && !entry().isEmpty() ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset < 0 ? 0 : offset;
        *endOffset = characterCount();
        return {};
    }

  private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString entry() const { return combo()->currentText(); }
};

} // namespace

QAccessibleInterface* accessibleDialogList(const QString&, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    if (!combo || dialogControlIndex(combo) < 0) return nullptr;
    // The entry shown is the list's text. A new one is told as inserted before the old one, which is then
    // removed: the new entry, selected, is what a reader hears, not the old one going.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo, shown = combo->currentText()](const QString& text) mutable {
                         QAccessibleTextInsertEvent inserted(combo, 0, text);
                         QAccessible::updateAccessibility(&inserted);
                         QAccessibleTextRemoveEvent removed(combo, static_cast<int>(text.size()), shown);
                         QAccessible::updateAccessibility(&removed);
                         shown = text;
                     });
    return new AccessibleDialogList(combo);
}
