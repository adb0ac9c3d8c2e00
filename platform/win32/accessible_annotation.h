// SPDX-License-Identifier: Apache-2.0
// Screen-reader names on the standard controls, in Windows' own way for them: dynamic annotation of the
// controls' accessible objects (IAccPropServices), only where the system's own name falls short
// (platform/annotated_names.h), and each input control's meaning as its description where no titled
// frame gives one (platform/control_meaning.h). The annotation service is made at the first window.
#pragma once

#include "platform/dialog_template.h"

#include "platform/win32/windows_api.h"

#include <vector>

struct IAccPropServices;

class AccessibleAnnotation {
  public:
    AccessibleAnnotation() = default;
    ~AccessibleAnnotation();
    AccessibleAnnotation(const AccessibleAnnotation&) = delete;
    AccessibleAnnotation& operator=(const AccessibleAnnotation&) = delete;

    // Annotates the controls of a window made from t (controls: their windows in template order); returns
    // the windows annotated, for clear().
    std::vector<HWND> annotate(const DialogTemplate& t, const std::vector<HWND>& controls);
    // Takes the annotations off these windows (before they go: the system keeps them by window).
    void clear(const std::vector<HWND>& annotated);

  private:
    IAccPropServices* services();

    IAccPropServices* services_ = nullptr;
    bool tried_ = false;
};
