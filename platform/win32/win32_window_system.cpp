// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_window_system.h"

#include "platform/dialog.h"
#include "platform/program_icons.h"
#include "platform/win32/dialog_host.h"
#include "platform/win32/template_bytes.h"
#include "platform/win32/win32_paint.h"

#include <algorithm>

Win32WindowSystem::Win32WindowSystem(HINSTANCE instance) : instance_(instance) {}

Win32WindowSystem::~Win32WindowSystem() {
    for (auto& [key, handle] : icons_)
        if (handle) DestroyIcon(handle);
}

void Win32WindowSystem::runModal(CDialogEx& dlg) {
    DialogHost host(*this, dlg);
    // A template's bytes are made once for the process: its dialogs open again and again.
    std::vector<bool> ownerDrawn = host.ownerDrawnLists();
    std::vector<std::uint16_t>& words = templates_[{&dlg.templ(), ownerDrawn}];
    if (words.empty()) words = win32TemplateBytes(dlg.templ(), ownerDrawn);
    const INT_PTR result = DialogBoxIndirectParamW(instance_, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                                   windowOf(dlg.parent()), &DialogHost::dialogProc,
                                                   reinterpret_cast<LPARAM>(&host));
    // A window that could not be made cannot be answered: the run ends as cancelled.
    if (result == -1 && !dlg.isEnded()) dlg.EndDialog(IDCANCEL);
    detach(host);
}

void Win32WindowSystem::endModal(CDialogEx& dlg) {
    if (HWND hwnd = windowOf(&dlg)) EndDialog(hwnd, dlg.result());
}

void Win32WindowSystem::controlChanged(CDialogEx& dlg, Control& c) {
    if (DialogHost* host = hostOf(&dlg)) host->mirrorControl(c);
}

void Win32WindowSystem::dialogChanged(CDialogEx& dlg) {
    if (DialogHost* host = hostOf(&dlg)) host->mirrorDialog();
}

void Win32WindowSystem::focusReturned(CDialogEx& dlg) {
    HWND hwnd = windowOf(&dlg);
    if (!hwnd) return;
    // The platform activates a box's owner again as the box closes; this holds where it does not.
    if (GetForegroundWindow() != hwnd) SetForegroundWindow(hwnd);
    HWND control = dlg.focusId() != 0 ? ::GetDlgItem(hwnd, dlg.focusId()) : nullptr;
    // SetFocus, not WM_NEXTDLGCTL: an edit keeps its text unselected, as it was before the box.
    if (control && IsWindowEnabled(control) && GetFocus() != control) SetFocus(control);
}

CSize Win32WindowSystem::clientSize(const CDialogEx& dlg) const {
    RECT r;
    if (HWND hwnd = windowOf(&dlg); hwnd && GetClientRect(hwnd, &r))
        return {r.right - r.left, r.bottom - r.top};
    return WindowSystem::clientSize(dlg);
}

bool Win32WindowSystem::isIconic(const CDialogEx& dlg) const {
    HWND hwnd = windowOf(&dlg);
    return hwnd && IsIconic(hwnd);
}

HICON Win32WindowSystem::iconHandle(const Icon& icon, int size) {
    HICON& handle = icons_[{&icon, size}];
    // The program's icon is also the program file's icon resource, made from the same pixels at the
    // system's sizes when the program was built: loading it is cheaper than making it from the pixels.
    if (const int id = programFileIconId(icon); !handle && id != 0)
        handle = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!handle) handle = createIconHandle(icon, size);
    return handle;
}

DialogHost* Win32WindowSystem::hostOf(const CDialogEx* dlg) const {
    if (!dlg) return nullptr;
    for (DialogHost* host : hosts_)
        if (&host->dialog() == dlg) return host;
    return nullptr;
}

HWND Win32WindowSystem::windowOf(const CDialogEx* dlg) const {
    const DialogHost* host = hostOf(dlg);
    return host ? host->hwnd() : nullptr;
}

void Win32WindowSystem::attach(DialogHost& host) {
    if (std::find(hosts_.begin(), hosts_.end(), &host) == hosts_.end()) hosts_.push_back(&host);
}

void Win32WindowSystem::detach(DialogHost& host) {
    hosts_.erase(std::remove(hosts_.begin(), hosts_.end(), &host), hosts_.end());
}
