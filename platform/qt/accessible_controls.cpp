// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/accessible_controls.h"

#include "platform/control_names.h"
#include "platform/qt/accessible_edit.h"
#include "platform/qt/accessible_list.h"
#include "platform/qt/dialog_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A button of a dialog as assistive technology sees it. The radio buttons keep their group's checks in
// the dialog, not in Qt, so Qt's own interface would call them check boxes. Pressing or toggling posts
// the click: a handler that runs a modal dialog would otherwise hold the caller (a screen reader) until
// that dialog ends.
class AccessibleDialogButton : public QAccessibleWidget {
  public:
    AccessibleDialogButton(QAbstractButton* b, QAccessible::Role role) : QAccessibleWidget(b, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        if (b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        if (const auto* push = qobject_cast<const QPushButton*>(b)) s.defaultButton = push->isDefault();
        s.pressed = b->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            // A caption's mnemonic marker is not said ("&Go" is "Go").
            return name.isEmpty()
                       ? QString::fromStdString(withoutMnemonic(button()->text().toUtf8().constData()))
                       : name;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
            if (button()->isCheckable()) names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled()) return;
        QAbstractButton* b = button();
        QMetaObject::invokeMethod(
            b, [b] { b->click(); }, Qt::QueuedConnection);
    }

  private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* dialogButton(const QString&, QObject* object) {
    auto* b = qobject_cast<QAbstractButton*>(object);
    if (!b || dialogControlIndex(b) < 0) return nullptr;
    const QAccessible::Role role = qobject_cast<QRadioButton*>(b) ? QAccessible::RadioButton
                                   : qobject_cast<QCheckBox*>(b)  ? QAccessible::CheckBox
                                                                  : QAccessible::Button;
    return new AccessibleDialogButton(b, role);
}

} // namespace

void nameControlsForScreenReaders(const DialogTemplate& t, const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 0; i < t.controls.size() && i < widgets.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        if (c.kind != ControlKind::Edit && c.kind != ControlKind::DropList &&
            c.kind != ControlKind::RadioButton && c.kind != ControlKind::CheckBox)
            continue;
        const SpokenName spoken = spokenNameOf(t, i);
        QWidget* w = widgets[i];
        w->setAccessibleName(QString::fromStdString(spoken.name));
        if (!spoken.group.empty()) w->setAccessibleDescription(QString::fromStdString(spoken.group));
        // The labelled-by relation: a label names one control, the first that it labels.
        if (spoken.label >= 0)
            if (auto* label = qobject_cast<QLabel*>(widgets[static_cast<std::size_t>(spoken.label)]);
                label && !label->buddy())
                label->setBuddy(w);
    }
}

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(dialogButton);
        QAccessible::installFactory(accessibleDialogList);
        QAccessible::installFactory(accessibleDialogEdit);
        return true;
    }();
    (void)installed;
}
