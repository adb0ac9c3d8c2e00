// SPDX-License-Identifier: Apache-2.0
// One modal run's real window: the dialog procedure, the mirror of the dialog's state into the standard
// controls, and their notifications turned into the dialog's user* calls.
#pragma once

#include "platform/dialog.h"
#include "platform/mirror_guard.h"

#include "platform/win32/windows_api.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Win32WindowSystem;

class DialogHost {
  public:
    DialogHost(Win32WindowSystem& windows, CDialogEx& dlg) : windows_(windows), dlg_(dlg), guard_(dlg) {}
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    CDialogEx& dialog() const { return dlg_; }
    HWND hwnd() const { return hwnd_; }

    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // An edit's window procedure under the host's.
    static LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Every message the modal loops take from the queue, before it is dispatched: F1 on any control of a
    // host's window opens that window's help (the system's WM_HELP comes only from a key the user
    // pressed, not from one another program posts; both land in showHelp, once), and the mouse's
    // messages reach the tool tips. One hook for the thread instead of a subclass on every control: under
    // Wine a subclass costs a call into its server at every message the control gets.
    static LRESULT CALLBACK messageFilter(int code, WPARAM wParam, LPARAM lParam);

    // By control, in template order: the drop-down lists whose entries the window draws itself, those
    // whose disabled text takes the colour the dialog's answer gives (the system's combo box draws it in
    // its own grey, whatever the answer). Asked before the window is made: the style cannot change later.
    std::vector<bool> ownerDrawnLists();

    // Mirrors of the dialog's state; programmatic updates never come back as user input.
    void mirrorAll();
    void mirrorControl(const Control& c);
    void mirrorDialog();

  private:
    // A control's window and what it was last shown: a mirror sends only what changed. What the user
    // changes (a text typed, an entry picked, a button clicked) is noted as it arrives.
    struct Entry {
        HWND hwnd = nullptr;
        unsigned listResets = 0;
        bool listFilled = false;
        int listCount = 0;
        int selStart = 0;
        int selEnd = 0;
        std::u16string text;          // as made from the template
        std::optional<int> check = 0; // nullopt: unknown since a click
        int curSel = -1;
        bool enabled = true;
        std::optional<int> limit;             // nullopt: not set yet
        std::optional<char16_t> passwordChar; // nullopt: not read yet
        WNDPROC editProc = nullptr;           // an edit's own window procedure, under the host's
        std::u16string tip;                   // its tool tip, kept while the tool tip shows it
    };

    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void start(HWND hwnd);
    void finish();
    void onCommand(WPARAM wParam, LPARAM lParam);
    INT_PTR onCtlColor(UINT message, HDC hdc, HWND control);
    // The colour the dialog's answer gives the control's text while it is disabled, if any.
    std::optional<COLORREF> disabledTextColourOf(int index);
    void paint(HDC hdc);
    // An owner-drawn list's entry: the face shows the selected one, the drop-down each of them.
    void drawListEntry(const DRAWITEMSTRUCT& item);
    // The heights the system gives a list's face and entries in the window's font: an owner-drawn list is
    // measured while it is made, before the font is set, and keeps what it was told.
    static void measureListEntry(HWND dlg, MEASUREITEMSTRUCT& item);
    bool onSysCommand(WPARAM wParam);
    void onDpiChanged(int dpi, const RECT& suggested);
    // Each control's meaning as a tool tip: an input control's own; a static text, frame or icon, which
    // takes no mouse input, the dialog's over the control's rectangle (placed again after a move).
    void addTips();
    // The queued message `msg`, for this host's window: true if it was taken (F1).
    bool filter(const MSG& msg);
    void showHelp();
    void placeTips();
    // `about` is the control the input concerns: it has reported its own state.
    void deliver(const std::function<void()>& input, const Control* about = nullptr);
    void syncFocus();
    void takeUnreportedStates(const Control* except);
    void applyFocus();
    void applyIcons();
    void applySystemMenu();
    int indexOf(HWND control) const;

    Win32WindowSystem& windows_;
    CDialogEx& dlg_;
    MirrorGuard guard_;
    HWND hwnd_ = nullptr;
    std::vector<Entry> entries_; // in template order
    std::map<HWND, int> positions_;
    std::vector<bool> ownerDrawn_; // by control, as the window was made (ownerDrawnLists)
    std::vector<HWND> annotated_;  // controls given a screen-reader name of their own
    std::map<const CBrush*, HBRUSH> brushes_;
    bool inHelp_ = false;        // the help is open: another F1 or WM_HELP meanwhile opens none
    HWND tips_ = nullptr;        // the tooltip control, destroyed with the dialog it belongs to
    HFONT scaledFont_ = nullptr; // the template's font at a screen scale the window moved to
    int appliedFocus_ = 0;
    std::u16string shownCaption_; // set in start() from the template
    std::size_t menuItemsShown_ = 0;
    const Icon* shownBig_ = nullptr;
    const Icon* shownSmall_ = nullptr;
};
