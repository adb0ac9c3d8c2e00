// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_window_system.h"

#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_window_system_impl.h"

#include <algorithm>
#include <memory>

// Ties each open dialog to its window. runModal puts the window in the list, and the other calls
// look it up by the dialog's address and pass the request on. For a dialog with no window in the
// list the notifications do nothing, and clientSize falls back to the base class. The list holds
// plain pointers; runModal owns the windows.
DialogWindow* QtWindowSystem::Impl::windowOf(const CDialogEx* dlg) const {
    if (!dlg) return nullptr;
    for (DialogWindow* w : windows)
        if (&w->dialog() == dlg) return w;
    return nullptr;
}

QWidget* ownerWindow(const QtWindowSystem::Impl& impl, const CDialogEx* owner) {
    return impl.windowOf(owner);
}

QtWindowSystem::QtWindowSystem() : impl_(std::make_unique<Impl>()) {}

QtWindowSystem::~QtWindowSystem() = default;

void QtWindowSystem::runModal(CDialogEx& dlg) {
    auto window = std::make_unique<DialogWindow>(dlg, impl_->windowOf(dlg.parent()));
    impl_->windows.push_back(window.get());
    // Declared after the window, so destroyed before it: the pointer leaves the list before the
    // window is deleted, also when an exception passes through.
    struct Forget {
        Impl& impl;
        DialogWindow* w;
        ~Forget() {
            impl.windows.erase(std::remove(impl.windows.begin(), impl.windows.end(), w), impl.windows.end());
        }
    } forget{*impl_, window.get()};
    dlg.initialize();
    // The window is listed before initialize(), so changes made there already find it; a dialog
    // that ended itself there gets no modal loop.
    if (dlg.isEnded()) return;
    window->mirrorAll();
    window->runModal();
}

void QtWindowSystem::endModal(CDialogEx& dlg) {
    if (DialogWindow* w = impl_->windowOf(&dlg)) w->quitModal();
}

void QtWindowSystem::controlChanged(CDialogEx& dlg, Control& c) {
    if (DialogWindow* w = impl_->windowOf(&dlg)) w->mirrorControl(c);
}

void QtWindowSystem::dialogChanged(CDialogEx& dlg) {
    if (DialogWindow* w = impl_->windowOf(&dlg)) w->mirrorDialog();
}

void QtWindowSystem::focusReturned(CDialogEx& dlg) {
    if (DialogWindow* w = impl_->windowOf(&dlg)) w->takeKeyboardBack();
}

CSize QtWindowSystem::clientSize(const CDialogEx& dlg) const {
    if (const DialogWindow* w = impl_->windowOf(&dlg)) return {w->width(), w->height()};
    return WindowSystem::clientSize(dlg);
}

bool QtWindowSystem::isIconic(const CDialogEx& dlg) const {
    const DialogWindow* w = impl_->windowOf(&dlg);
    return w && w->isMinimized();
}
