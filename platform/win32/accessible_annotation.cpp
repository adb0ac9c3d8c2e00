// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/accessible_annotation.h"

#include "platform/annotated_names.h"
#include "system/text.h"

#include <objbase.h>
#include <oleacc.h>

#include <string>

AccessibleAnnotation::~AccessibleAnnotation() {
    if (services_) services_->Release();
}

IAccPropServices* AccessibleAnnotation::services() {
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
    const std::vector<AnnotatedName> names = annotatedNames(t);
    if (names.empty() || !services()) return annotated;
    for (const AnnotatedName& n : names) {
        if (n.index >= controls.size() || !controls[n.index]) continue;
        HWND control = controls[n.index];
        bool set = false;
        if (!n.name.empty()) {
            const std::u16string name = fromUtf8(n.name);
            set |= SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                       CHILDID_SELF, PROPID_ACC_NAME,
                                                       reinterpret_cast<const wchar_t*>(name.c_str())));
        }
        if (!n.description.empty()) {
            const std::u16string description = fromUtf8(n.description);
            set |= SUCCEEDED(services_->SetHwndPropStr(
                control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                reinterpret_cast<const wchar_t*>(description.c_str())));
        }
        if (set) annotated.push_back(control);
    }
    return annotated;
}

void AccessibleAnnotation::clear(const std::vector<HWND>& annotated) {
    if (!services_) return;
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (HWND control : annotated)
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
}
