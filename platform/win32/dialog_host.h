// SPDX-License-Identifier: Apache-2.0
// One modal run's real window: the dialog procedure, the mirror of the dialog's state into the standard
// controls, and their notifications turned into the dialog's user* calls.
#pragma once

#include "platform/dialog.h"

#include "platform/win32/windows_api.h"

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

class Win32WindowSystem;

class DialogHost {
  public:
    DialogHost(Win32WindowSystem& windows, CDialogEx& dlg) : windows_(windows), dlg_(dlg) {}
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    CDialogEx& dialog() const { return dlg_; }
    HWND hwnd() const { return hwnd_; }
    // The window of the control at this template position, or nullptr.
    HWND controlWindow(int index) const;

    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Mirrors of the dialog's state; programmatic updates never come back as user input.
    void mirrorAll();
    void mirrorControl(const Control& c);
    void mirrorDialog();

  private:
    struct Entry {
        HWND hwnd = nullptr;
        unsigned listResets = 0;
        bool listFilled = false;
        int selStart = 0;
        int selEnd = 0;
    };

    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void start(HWND hwnd);
    void finish();
    void onCommand(WPARAM wParam, LPARAM lParam);
    INT_PTR onCtlColor(UINT message, HDC hdc, HWND control);
    void paint(HDC hdc);
    bool onSysCommand(WPARAM wParam);
    void deliver(const std::function<void()>& input);
    void syncFocus();
    void applyFocus();
    void applyIcons();
    void applySystemMenu();
    int indexOf(HWND control) const;

    Win32WindowSystem& windows_;
    CDialogEx& dlg_;
    HWND hwnd_ = nullptr;
    std::vector<Entry> entries_; // in template order
    std::map<HWND, int> positions_;
    std::vector<HWND> annotated_; // controls given a screen-reader name of their own
    std::map<const CBrush*, HBRUSH> brushes_;
    int mirroring_ = 0;
    bool deferred_ = false; // while the dialog initialises, before the window is shown
    int appliedFocus_ = 0;
    std::size_t menuItemsShown_ = 0;
    const Icon* shownBig_ = nullptr;
    const Icon* shownSmall_ = nullptr;
};
