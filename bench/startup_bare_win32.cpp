// SPDX-License-Identifier: Apache-2.0
// The yardstick of the start-up on Windows: a bare Win32 program showing one dialog made from an
// in-memory template with one line of text in the main window's face (9 point "微软雅黑"), the common
// controls of the same manifest started, ended after its first paint. A plain Windows program: the
// project's own code reaches the Windows API through platform/win32 only.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace {

bool painted = false;

INT_PTR CALLBACK endsAfterFirstPaint(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_PAINT) return FALSE;
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    painted = true;
    EndDialog(hwnd, IDCANCEL);
    return TRUE;
}

void text(std::vector<std::uint16_t>& t, const wchar_t* s) {
    do
        t.push_back(static_cast<std::uint16_t>(*s));
    while (*s++);
}

} // namespace

int wmain(int, wchar_t**) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // DLGTEMPLATEEX of the main window's size, caption bar and face, with one static text.
    std::vector<std::uint16_t> t = {1, 0xFFFF, 0, 0, 0, 0};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME | DS_CENTER;
    t.push_back(LOWORD(style));
    t.push_back(HIWORD(style));
    t.insert(t.end(), {1, 0, 0, 389, 173, 0, 0});
    text(t, L"Tarnwick");
    t.insert(t.end(), {9, FW_NORMAL, GB2312_CHARSET << 8});
    text(t, L"\u5FAE\u8F6F\u96C5\u9ED1");
    if (t.size() % 2) t.push_back(0);
    const DWORD label = WS_CHILD | WS_VISIBLE | SS_LEFT;
    t.insert(t.end(),
             {0, 0, 0, 0, LOWORD(label), HIWORD(label), 104, 143, 70, 10, 0xFFFF, 0xFFFF, 0xFFFF, 0x0082});
    text(t, L"Load Config File");
    t.push_back(0);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr,
                            endsAfterFirstPaint, 0);
    return painted ? 0 : 1; // a run without a window (no display) is no start-up
}
