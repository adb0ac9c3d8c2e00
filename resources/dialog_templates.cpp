// SPDX-License-Identifier: Apache-2.0
#include "resources/dialog_templates.h"

#include "resources/template_list.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Looks templates up by scanning a fixed pointer table; dialogTemplate uses the same scan and
// aborts when it finds nothing. A new template needs an entry here and a larger count: a count
// above the entries leaves null pointers, which the scan would dereference.
const std::array<const DialogTemplate*, 10> templates = {
    &aboutBoxTemplate,  &mainWindowTemplate, &timerTemplate,    &passwordTemplate, &serialNoTemplate,
    &timeLapseTemplate, &orgNameTemplate,    &mmsSetupTemplate, &findApnTemplate,  &senderAccountTemplate,
};

} // namespace

const DialogTemplate* findDialogTemplate(int id) {
    for (const DialogTemplate* t : templates)
        if (t->id == id) return t;
    return nullptr;
}

const DialogTemplate& dialogTemplate(int id) {
    const DialogTemplate* t = findDialogTemplate(id);
    if (t == nullptr) {
        std::fprintf(stderr, "no dialog template %d\n", id);
        std::abort();
    }
    return *t;
}

// The span views the static table, so it stays valid for the whole run.
std::span<const DialogTemplate* const> allDialogTemplates() {
    return templates;
}
