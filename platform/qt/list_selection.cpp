// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/list_selection.h"

#include "platform/qt/dialog_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QItemSelectionModel>

namespace {

constexpr const char* FOLLOWED_PROPERTY = "tarnwickSelectionFollowed";

QComboBox* owningList(QObject* view) {
    for (QObject* p = view->parent(); p; p = p->parent())
        if (auto* combo = qobject_cast<QComboBox*>(p)) return combo;
    return nullptr;
}

// Asked first for every object that gets an accessibility interface; builds none itself. A list's view
// is asked for exactly when it is first reached that way, which is when it starts being followed.
QAccessibleInterface* followListView(const QString&, QObject* object) {
    auto* view = qobject_cast<QAbstractItemView*>(object);
    QComboBox* combo = view ? owningList(view) : nullptr;
    if (!combo || !view->selectionModel() || dialogControlIndex(combo) < 0 ||
        view->property(FOLLOWED_PROPERTY).toBool())
        return nullptr;
    view->setProperty(FOLLOWED_PROPERTY, true);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, combo, [view, combo] {
        // In the open list the selection follows the mouse and the arrow keys; a pick there ends with
        // the list's activation, not with a selection.
        if (view->isVisible()) return;
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        if (selected.size() == 1 && selected.first().row() != combo->currentIndex())
            combo->setCurrentIndex(selected.first().row());
    });
    return nullptr;
}

} // namespace

void followAccessibleListSelection() {
    static const bool installed = [] {
        QAccessible::installFactory(followListView);
        return true;
    }();
    (void)installed;
}
