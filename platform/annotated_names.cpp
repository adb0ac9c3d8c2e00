// SPDX-License-Identifier: Apache-2.0
#include "platform/annotated_names.h"

#include "platform/control_names.h"

namespace {

// Only these kinds can take their spoken name from another control, so only they are compared with
// the system's name. An override for another kind is never asked for.
bool isNamedByTemplate(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::DropList || kind == ControlKind::RadioButton ||
           kind == ControlKind::CheckBox;
}

} // namespace

std::string systemDerivedName(const DialogTemplate& t, std::size_t index) {
    if (index >= t.controls.size()) return {};
    const ControlTemplate& c = t.controls[index];
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
    case ControlKind::Label:
        return withoutMnemonic(c.text);
    case ControlKind::Edit:
    case ControlKind::DropList:
        // The window just before it in tab order, when that is a static text.
        if (index > 0 && t.controls[index - 1].kind == ControlKind::Label)
            return withoutMnemonic(t.controls[index - 1].text);
        // With no label just before it the control has no system name, so whatever name
        // spokenNameOf finds will differ and be handed over.
        return {};
    case ControlKind::Icon:
        break;
    }
    return {};
}

std::vector<AnnotatedName> annotatedNames(const DialogTemplate& t) {
    std::vector<AnnotatedName> names;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        if (!isNamedByTemplate(c.kind)) continue;
        const SpokenName spoken = spokenNameOf(t, i);
        AnnotatedName annotated{i, {}, spoken.group};
        if (!spoken.name.empty() && spoken.name != systemDerivedName(t, i)) annotated.name = spoken.name;
        if (!annotated.name.empty() || !annotated.description.empty()) names.push_back(std::move(annotated));
    }
    return names;
}
