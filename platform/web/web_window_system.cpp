// SPDX-License-Identifier: Apache-2.0
#include "platform/web/web_window_system.h"

#include "platform/dialog.h"
#include "platform/web/dialog_page.h"

#include <algorithm>

// Runs each dialog's modal loop and passes the dialogs' change notices to the pages that show
// them. Open pages are kept in a list, so a nested dialog adds its own and a notice finds its page
// by the dialog's address; without one, it is ignored.
WebEvent nextEventOf(int token) {
    for (;;) {
        WebEvent event = nextWebEvent();
        if (event.token == token || event.token == 0) return event;
    }
}

void WebWindowSystem::runModal(CDialogEx& dlg) {
    DialogPage page(dlg);
    pages_.push_back(&page);
    // Takes the page off the list on every way out, before the page itself is destroyed.
    struct Leave {
        std::vector<DialogPage*>& pages;
        DialogPage* page;
        ~Leave() { pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end()); }
    } leave{pages_, &page};
    // The page is already listed, so changes made while initialising reach it. A dialog that ends
    // here is never shown.
    dlg.initialize();
    if (dlg.isEnded()) return;
    page.show();
    while (!dlg.isEnded())
        page.handle(nextEventOf(page.token()));
}

DialogPage* WebWindowSystem::pageOf(const CDialogEx* dlg) const {
    for (DialogPage* page : pages_)
        if (&page->dialog() == dlg) return page;
    return nullptr;
}

void WebWindowSystem::controlChanged(CDialogEx& dlg, Control& c) {
    if (DialogPage* page = pageOf(&dlg)) page->mirrorControl(c);
}

void WebWindowSystem::dialogChanged(CDialogEx& dlg) {
    if (DialogPage* page = pageOf(&dlg)) page->mirrorDialog();
}

void WebWindowSystem::focusReturned(CDialogEx& dlg) {
    if (DialogPage* page = pageOf(&dlg)) page->takeKeyboardBack();
}

CSize WebWindowSystem::clientSize(const CDialogEx& dlg) const {
    if (const DialogPage* page = pageOf(&dlg)) return page->clientSize();
    return WindowSystem::clientSize(dlg);
}
