// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/accessible_annotation.h"

#include "platform/annotated_names.h"
#include "platform/control_meaning.h"
#include "system/text.h"

#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

// Gives controls names and descriptions through a COM service that is created on first use and
// released with this object. Annotating sets the template's names and descriptions first, then
// fills in meanings where no description was given. The list it returns must be handed to clear
// while those windows still exist.
AccessibleAnnotation::~AccessibleAnnotation() {
    if (services_) services_->Release();
}

IAccPropServices* AccessibleAnnotation::services() {
    // One attempt only: after a failure later calls return null at once, and annotate then returns
    // an empty list.
    if (!tried_) {
        tried_ = true;
        // Without COM on this thread or without the service, the controls keep the system's own names.
        void* object = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &object)))
            services_ = static_cast<IAccPropServices*>(object);
    }
    return services_;
}

std::vector<HWND> AccessibleAnnotation::annotate(const DialogTemplate& t, const std::vector<HWND>& controls) {
    std::vector<HWND> annotated;
    if (!services()) return annotated;
    const auto setText = [&](HWND control, MSAAPROPID prop, const std::u16string& text) {
        // Windows' wchar_t is 16 bits wide like char16_t, so the text passes without conversion.
        return SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                   prop, reinterpret_cast<const wchar_t*>(text.c_str())));
    };
    // By template index: which controls the first pass gave a description, so that the second does
    // not replace it.
    std::vector<bool> described(controls.size());
    for (const AnnotatedName& n : annotatedNames(t)) {
        if (n.index >= controls.size() || !controls[n.index]) continue;
        HWND control = controls[n.index];
        // Becomes true if either text was accepted, so a control goes on the list once even when
        // it gets both.
        bool set = false;
        if (!n.name.empty()) set |= setText(control, PROPID_ACC_NAME, fromUtf8(n.name));
        if (!n.description.empty()) {
            set |= setText(control, PROPID_ACC_DESCRIPTION, fromUtf8(n.description));
            described[n.index] = true;
        }
        if (set) annotated.push_back(control);
    }
    // Where no titled frame describes a control, what it does (its tool tip) does, as the Qt windows have
    // it.
    const auto meanings = controlMeanings(t);
    for (std::size_t i = 0; i < controls.size() && i < meanings.size(); ++i) {
        const ControlKind kind = t.controls[i].kind;
        if (described[i] || !controls[i] || meanings[i].empty() || kind == ControlKind::Label ||
            kind == ControlKind::GroupBox || kind == ControlKind::Icon)
            continue;
        // A control that got only a name above may get its meaning here; the search keeps it from
        // being listed twice.
        if (setText(controls[i], PROPID_ACC_DESCRIPTION, std::u16string(meanings[i])) &&
            std::find(annotated.begin(), annotated.end(), controls[i]) == annotated.end())
            annotated.push_back(controls[i]);
    }
    return annotated;
}

void AccessibleAnnotation::clear(const std::vector<HWND>& annotated) {
    // Reads the member rather than calling services(), so clearing never creates the service.
    if (!services_) return;
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (HWND control : annotated)
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
}
