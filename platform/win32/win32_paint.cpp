// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_paint.h"

#include "platform/icon.h"
#include "platform/win32/icon_scale.h"

#include <cstdint>
#include <cstring>
#include <vector>

// Draws solid rectangles and icons on a device context, and turns a program picture into an icon
// handle. Drawing takes its handles from the iconOf_ callback, while createIconHandle scales the
// pixels, copies them into a bitmap and has Windows build the icon from it.
void Win32DC::FillSolidRect(const CRect& rect, COLORREF colour) {
    // As the original framework fills: an opaque empty text over the rectangle, no brush to make.
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    const ::COLORREF previous = SetBkColor(hdc_, colour);
    ExtTextOutW(hdc_, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    SetBkColor(hdc_, previous);
}

// Draws nothing when the callback yields no handle, and leaves the handle alive for later calls.
void Win32DC::DrawIcon(int x, int y, const Icon& icon) {
    if (HICON h = iconOf_(icon))
        DrawIconEx(hdc_, x, y, h, GetSystemMetrics(WIN32_SM_CXICON), GetSystemMetrics(WIN32_SM_CYICON), 0,
                   nullptr, DI_NORMAL);
}

HICON createIconHandle(const Icon& icon, int size) {
    const std::vector<std::uint32_t> pixels = scaledIconPixels(icon, size);
    if (pixels.empty()) return nullptr;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = size;
    header.bV5Height = -size; // top-down, as the picture's rows come
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    // The masks match pixels held as 0xAARRGGBB: 0x80FF0000 is red at about half opacity.
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return nullptr;
    // One copy is enough because 32-bit rows are always a multiple of four bytes, so the bitmap
    // has no row padding.
    std::memcpy(bits, pixels.data(), pixels.size() * sizeof(std::uint32_t));
    // The alpha channel decides; the mask only has to exist.
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask;
    info.hbmColor = colour;
    HICON handle = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it
    // succeeded.
    DeleteObject(mask);
    DeleteObject(colour);
    return handle;
}
