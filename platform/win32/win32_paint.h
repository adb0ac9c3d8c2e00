// SPDX-License-Identifier: Apache-2.0
// Painting on a Windows device context, and the program's icons as icon handles.
#pragma once

#include "platform/paint.h"

#include "platform/win32/windows_api.h"

#include <functional>

class Win32DC : public CDC {
  public:
    // iconOf: the handle of an icon at the system's icon size.
    Win32DC(HDC hdc, std::function<HICON(const Icon&)> iconOf) : hdc_(hdc), iconOf_(std::move(iconOf)) {}
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void DrawIcon(int x, int y, const Icon& icon) override;

  private:
    HDC hdc_;
    std::function<HICON(const Icon&)> iconOf_;
};

// An icon handle of size x size pixels from the 32-bit picture, scaled by area averaging; nullptr for
// an empty picture. The caller destroys it (DestroyIcon).
HICON createIconHandle(const Icon& icon, int size);
