// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/dialog_host.h"

#include "platform/control_meaning.h"
#include "platform/program_icons.h"
#include "platform/win32/win32_paint.h"
#include "platform/win32/win32_window_system.h"
#include "system/text.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The hosts whose windows are open on this thread, innermost last, and the one message filter for them.
std::vector<DialogHost*>& hosts() {
    thread_local std::vector<DialogHost*> open;
    return open;
}

HHOOK& hook() {
    thread_local HHOOK filter = nullptr;
    return filter;
}

const wchar_t* wide(const std::u16string& s) {
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

std::u16string windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    const int got = GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

void setTextIfChanged(HWND hwnd, std::u16string& shown, const std::u16string& text) {
    if (shown == text) return;
    SetWindowTextW(hwnd, wide(text));
    shown = text;
}

CtlColor categoryOf(UINT message) {
    switch (message) {
    case WM_CTLCOLORMSGBOX:
        return CtlColor::MsgBox;
    case WM_CTLCOLOREDIT:
        return CtlColor::Edit;
    case WM_CTLCOLORLISTBOX:
        return CtlColor::ListBox;
    case WM_CTLCOLORBTN:
        return CtlColor::Button;
    case WM_CTLCOLORDLG:
        return CtlColor::Dialog;
    case WM_CTLCOLORSCROLLBAR:
        return CtlColor::ScrollBar;
    default:
        return CtlColor::Static;
    }
}

// A dialog opened over a window centres on it, within the work area of the owner's monitor; the template's
// DS_CENTER centres on the monitor, which is right only for the main window.
void centreOnOwner(HWND hwnd) {
    HWND owner = GetWindow(hwnd, GW_OWNER);
    if (!owner || !IsWindowVisible(owner) || IsIconic(owner)) return;
    RECT over{}, own{};
    if (!GetWindowRect(owner, &over) || !GetWindowRect(hwnd, &own)) return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& work = monitor.rcWork;
    const int width = own.right - own.left, height = own.bottom - own.top;
    int x = over.left + (over.right - over.left - width) / 2;
    int y = over.top + (over.bottom - over.top - height) / 2;
    x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
    y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

INT_PTR CALLBACK DialogHost::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* host = reinterpret_cast<DialogHost*>(lParam);
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        host->start(hwnd);
        // The dialog has put the focus where it wants it.
        return FALSE;
    }
    if (message == WM_MEASUREITEM) {
        // Sent while the controls are made, before WM_INITDIALOG: no host yet.
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_COMBOBOX) return FALSE;
        measureListEntry(hwnd, item);
        SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    auto* host = reinterpret_cast<DialogHost*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!host) return FALSE;
    if (message == WM_NCDESTROY) {
        host->finish();
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        return FALSE;
    }
    return host->handle(message, wParam, lParam);
}

void DialogHost::start(HWND hwnd) {
    hwnd_ = hwnd;
    shownCaption_ = fromUtf8(dlg_.templ().caption ? dlg_.templ().caption : "");
    // The controls were made in template order, which is the order of the children.
    const auto& controls = dlg_.controls();
    entries_.resize(controls.size());
    HWND child = GetWindow(hwnd, GW_CHILD);
    for (std::size_t i = 0; i < controls.size() && child; ++i, child = GetWindow(child, GW_HWNDNEXT)) {
        entries_[i].hwnd = child;
        positions_[child] = static_cast<int>(i);
        const ControlTemplate& t = controls[i]->templ();
        // The texts the template gave the windows (win32TemplateBytes): none for edits, lists and icons.
        if (t.kind != ControlKind::Edit && t.kind != ControlKind::DropList && t.kind != ControlKind::Icon &&
            t.text)
            entries_[i].text = fromUtf8(t.text);
        if (!(t.styles & Password)) entries_[i].passwordChar = u'\0';
        if (t.kind == ControlKind::Edit) {
            // Subclassed by its window procedure, the host in its user data: the common controls'
            // subclassing keeps its state in a window property, which under Wine costs a call into its
            // server at every message the edit gets.
            SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            entries_[i].editProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogHost::editProc)));
        }
        if (const Icon* icon = iconOfControl(t))
            SendMessageW(
                child, STM_SETICON,
                reinterpret_cast<WPARAM>(windows_.iconHandle(*icon, GetSystemMetrics(WIN32_SM_CXICON))), 0);
    }
    std::vector<HWND> windows(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        windows[i] = entries_[i].hwnd;
    annotated_ = windows_.annotation().annotate(dlg_.templ(), windows);
    addTips();
    if (hosts().empty())
        hook() = SetWindowsHookExW(WH_MSGFILTER, &DialogHost::messageFilter, nullptr, GetCurrentThreadId());
    hosts().push_back(this);
    windows_.attach(*this);
    centreOnOwner(hwnd);
    {
        // The window is not shown yet: what the initialisation changes is mirrored once, after it, rather
        // than at every step (the lists are filled an entry at a time).
        const auto mirroring = guard_.mirroring();
        dlg_.initialize();
    }
    if (dlg_.isEnded()) {
        EndDialog(hwnd_, dlg_.result());
        return;
    }
    mirrorAll();
}

void DialogHost::finish() {
    windows_.detach(*this);
    auto& open = hosts();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    if (open.empty() && hook()) {
        UnhookWindowsHookEx(hook());
        hook() = nullptr;
    }
    tips_ = nullptr; // owned by the dialog: gone with it
    for (auto& [brush, handle] : brushes_)
        DeleteObject(handle);
    brushes_.clear();
    // The controls went before the dialog: nothing uses the font any more.
    if (scaledFont_) DeleteObject(scaledFont_);
    scaledFont_ = nullptr;
    hwnd_ = nullptr;
}

int DialogHost::indexOf(HWND control) const {
    const auto it = positions_.find(control);
    return it == positions_.end() ? -1 : it->second;
}

INT_PTR DialogHost::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return TRUE;
    case WM_DESTROY:
        // The controls still exist: the names given them go with them.
        windows_.annotation().clear(annotated_);
        annotated_.clear();
        return FALSE;
    case WM_HELP:
        // F1 anywhere in the window (the system sends it up from the focused control).
        showHelp();
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_CLOSE:
        // The close box and Alt+F4: the dialog decides whether it ends.
        deliver([this] { dlg_.userCancel(); });
        return TRUE;
    case WM_SYSCOMMAND:
        if (!onSysCommand(wParam)) return FALSE;
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd_, &ps);
        // A minimised window's background is erased by the system before the icon is drawn.
        if (IsIconic(hwnd_)) SendMessageW(hwnd_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        paint(hdc);
        EndPaint(hwnd_, &ps);
        return TRUE;
    }
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_COMBOBOX) return FALSE;
        drawListEntry(item);
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_PRINTCLIENT:
        // Themed controls ask for the window's colour behind their transparent parts.
        paint(reinterpret_cast<HDC>(wParam));
        return TRUE;
    case WM_QUERYDRAGICON: {
        const Icon* icon = dlg_.icon(true);
        return icon ? reinterpret_cast<INT_PTR>(windows_.iconHandle(*icon, GetSystemMetrics(WIN32_SM_CXICON)))
                    : FALSE;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return onCtlColor(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    default:
        return FALSE;
    }
}

// The window as the dialog manager would have made it on the new monitor: the template's font at that
// scale, and every control placed again from its dialog units in that font's base units.
void DialogHost::onDpiChanged(int dpi, const RECT& suggested) {
    const DialogTemplate& t = dlg_.templ();
    LOGFONTW font{};
    font.lfHeight = -MulDiv(t.fontPoints > 0 ? t.fontPoints : 8, dpi, 72);
    font.lfWeight = FW_NORMAL;
    // As the dialog manager asks for the template's face: the face decides, not the character set.
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    const std::u16string face = fromUtf8(t.fontName ? t.fontName : "MS Shell Dlg");
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    HFONT scaled = CreateFontIndirectW(&font);
    if (!scaled) return;
    // The base units as the dialog manager takes them: the font's height, and the mean width of the
    // 52 Latin letters, rounded.
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, scaled);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE letters{};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    const int baseX = (letters.cx / 26 + 1) / 2;
    const int baseY = metrics.tmHeight;
    const auto& controls = dlg_.controls();
    for (std::size_t i = 0; i < entries_.size() && i < controls.size(); ++i) {
        HWND child = entries_[i].hwnd;
        if (!child) continue;
        const ControlTemplate& c = controls[i]->templ();
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(scaled), FALSE);
        // An owner-drawn list keeps the heights it was measured with: it is told the new ones (the face's
        // as the measure gives it, see measureListEntry).
        if (i < ownerDrawn_.size() && ownerDrawn_[i]) {
            SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), metrics.tmHeight + 2);
            SendMessageW(child, CB_SETITEMHEIGHT, 0, metrics.tmHeight);
        }
        // An icon keeps the size its picture gave it.
        const UINT keep = c.kind == ControlKind::Icon ? SWP_NOSIZE : 0;
        SetWindowPos(child, nullptr, MulDiv(c.x, baseX, 4), MulDiv(c.y, baseY, 8), MulDiv(c.cx, baseX, 4),
                     MulDiv(c.cy, baseY, 8), SWP_NOZORDER | SWP_NOACTIVATE | keep);
    }
    if (scaledFont_) DeleteObject(scaledFont_);
    scaledFont_ = scaled;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    placeTips();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

std::vector<bool> DialogHost::ownerDrawnLists() {
    const auto& controls = dlg_.controls();
    ownerDrawn_.assign(controls.size(), false);
    for (std::size_t i = 0; i < controls.size(); ++i)
        ownerDrawn_[i] = controls[i]->kind() == ControlKind::DropList &&
                         disabledTextColourOf(static_cast<int>(i)).has_value();
    return ownerDrawn_;
}

void DialogHost::measureListEntry(HWND dlg, MEASUREITEMSTRUCT& item) {
    HDC dc = GetDC(dlg);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (old) SelectObject(dc, old);
    ReleaseDC(dlg, dc);
    // A list the system draws: entries of the font's height, a face 4 pixels taller, of which the face's
    // measure leaves out 6.
    item.itemHeight = static_cast<UINT>(
        std::max(1L, item.itemID == static_cast<UINT>(-1) ? metrics.tmHeight - 2 : metrics.tmHeight));
}

// As the system draws a list's entries, in the colours the control-colour answer put in the device
// context (the system's own unless the dialog gives others), but for a disabled face: its text takes the
// disabled colour of the dialog's answer, where the system would take its own grey.
void DialogHost::drawListEntry(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (item.itemAction == ODA_FOCUS) {
        DrawFocusRect(dc, &r);
        return;
    }
    // The list by its id: an entry of the drop-down may come with the drop-down's own window.
    HWND list = GetDlgItem(hwnd_, static_cast<int>(item.CtlID));
    std::u16string text;
    if (const auto length = item.itemID == static_cast<UINT>(-1)
                                ? CB_ERR
                                : SendMessageW(list, CB_GETLBTEXTLEN, item.itemID, 0);
        length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        const auto got = SendMessageW(list, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    const bool face = (item.itemState & ODS_COMBOBOXEDIT) != 0;
    const int saved = SaveDC(dc);
    if (item.itemState & ODS_DISABLED) {
        const int index = indexOf(list);
        if (const auto disabled = index >= 0 ? disabledTextColourOf(index) : std::nullopt; disabled)
            SetTextColor(dc, *disabled);
    } else if (item.itemState & ODS_SELECTED) {
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    // The face's text sits a pixel lower than the drop-down's, as the system places them.
    ExtTextOutW(dc, r.left + 1, r.top + (face ? 1 : 0), ETO_OPAQUE | ETO_CLIPPED, &r,
                reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<UINT>(text.size()), nullptr);
    RestoreDC(dc, saved);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
}

namespace {

bool takesNoMouse(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::GroupBox || kind == ControlKind::Icon;
}

RECT rectInDialog(HWND dialog, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

} // namespace

void DialogHost::addTips() {
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (!tips_) return;
    // Several lines rather than one as wide as the screen.
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, 360);
    const auto meanings = controlMeanings(dlg_.templ());
    const auto& controls = dlg_.controls();
    for (std::size_t i = 0; i < entries_.size() && i < meanings.size(); ++i) {
        if (meanings[i].empty() || !entries_[i].hwnd) continue;
        entries_[i].tip = std::u16string(meanings[i]);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = hwnd_;
        tool.lpszText = const_cast<wchar_t*>(wide(entries_[i].tip));
        // The mouse's messages are relayed by the message filter, not by the tool tip's own subclass of
        // each control (a window property, a call into Wine's server at every message).
        if (takesNoMouse(controls[i]->templ().kind)) {
            tool.uId = i + 1;
            tool.rect = rectInDialog(hwnd_, entries_[i].hwnd);
        } else {
            tool.uFlags = TTF_IDISHWND;
            tool.uId = reinterpret_cast<UINT_PTR>(entries_[i].hwnd);
        }
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void DialogHost::showHelp() {
    if (inHelp_) return;
    inHelp_ = true;
    deliver([this] { dlg_.userHelp(); });
    inHelp_ = false;
}

LRESULT CALLBACK DialogHost::messageFilter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && lParam) {
        const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        for (DialogHost* host : hosts())
            if (root && host->hwnd_ == root) {
                if (host->filter(msg)) return TRUE;
                break;
            }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool DialogHost::filter(const MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1 && GetKeyState(VK_SHIFT) >= 0 &&
        GetKeyState(VK_CONTROL) >= 0) {
        showHelp();
        return true;
    }
    // The moves and the buttons, as the tool tip's own subclass would pass them.
    if (tips_ && msg.message >= WM_MOUSEMOVE && msg.message <= WM_MBUTTONDBLCLK)
        SendMessageW(tips_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    return false;
}

void DialogHost::placeTips() {
    if (!tips_) return;
    const auto& controls = dlg_.controls();
    for (std::size_t i = 0; i < entries_.size() && i < controls.size(); ++i) {
        if (entries_[i].tip.empty() || !takesNoMouse(controls[i]->templ().kind)) continue;
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = hwnd_;
        tool.uId = i + 1;
        tool.rect = rectInDialog(hwnd_, entries_[i].hwnd);
        SendMessageW(tips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void DialogHost::paint(HDC hdc) {
    Win32DC dc(hdc, [this](const Icon& icon) {
        return windows_.iconHandle(icon, GetSystemMetrics(WIN32_SM_CXICON));
    });
    dlg_.OnPaint(dc);
}

// A text another program sets (WM_SETTEXT, which UI Automation's SetValue sends too) reaches the dialog
// as the sender gave it, not as the edit would keep it (cut to its limit): the exchange then refuses it
// whole. The dialog's own texts pass, as they arrive while mirroring.
LRESULT CALLBACK DialogHost::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = reinterpret_cast<DialogHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const int index = host ? host->indexOf(hwnd) : -1;
    if (index < 0) return DefWindowProcW(hwnd, message, wParam, lParam); // not one of the host's edits
    const WNDPROC original = host->entries_[static_cast<std::size_t>(index)].editProc;
    if (message == WM_ENABLE && host->hwnd_ && host->disabledTextColourOf(index)) {
        // A disabled edit draws its text in the system's grey whatever colour its window gives, and that
        // grey fades on a window's own colour. Where the window fixes its texts' colour, the edit is told
        // only that it is read-only: it stays disabled (no input, no focus) and takes the colours of
        // WM_CTLCOLORSTATIC, with the disabled text's colour (onCtlColor).
        CallWindowProcW(original, hwnd, EM_SETREADONLY, wParam ? FALSE : TRUE, 0);
        if (!wParam) {
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
    }
    if (message != WM_SETTEXT || host->guard_.isMirroring() || !host->hwnd_ || !lParam)
        return CallWindowProcW(original, hwnd, message, wParam, lParam);
    Control& c = *host->dlg_.controls()[static_cast<std::size_t>(index)];
    std::u16string text(reinterpret_cast<const char16_t*>(lParam));
    host->deliver([host, &c, &text] { host->dlg_.userSetText(c.id(), std::move(text)); }, &c);
    // The edit shows what the dialog took (mirrored by deliver).
    return c.text() == reinterpret_cast<const char16_t*>(lParam);
}

// Each notification is the user's input, whatever made it: the mouse, the keyboard, paste, undo, an
// input method, UI Automation or another program's window messages. The dialog's own changes arrive while
// mirroring and are not input.
void DialogHost::onCommand(WPARAM wParam, LPARAM lParam) {
    if (guard_.isMirroring()) return;
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    const int index = indexOf(reinterpret_cast<HWND>(lParam));
    // Escape, and Cancel from anywhere: the platform's cancel command.
    if (id == IDCANCEL && code == BN_CLICKED) {
        deliver([this] { dlg_.userCancel(); });
        return;
    }
    if (index < 0) {
        // Enter with the focus away from any push button: the platform's OK command.
        if (id == IDOK && code == BN_CLICKED) deliver([this] { dlg_.userEnter(); });
        return;
    }
    Control& c = *dlg_.controls()[static_cast<std::size_t>(index)];
    Entry& e = entries_[static_cast<std::size_t>(index)];
    HWND control = e.hwnd;
    switch (c.kind()) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
        if (code == BN_CLICKED) {
            // An automatic button checks itself, and a radio button clears the others of its group.
            for (Entry& other : entries_)
                other.check.reset();
            deliver([this, &c] { dlg_.userClick(c.id()); }, &c);
        }
        break;
    case ControlKind::Edit:
        if (code == EN_CHANGE) {
            e.text = windowText(control);
            std::u16string text = e.text;
            deliver([this, &c, &text] { dlg_.userType(c.id(), std::move(text)); }, &c);
        }
        break;
    case ControlKind::DropList:
        if (code == CBN_SELCHANGE) {
            const int selected = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
            e.curSel = selected;
            deliver([this, &c, selected] { dlg_.userSelect(c.id(), selected); }, &c);
        }
        break;
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        break;
    }
}

bool DialogHost::onSysCommand(WPARAM wParam) {
    // The items the dialog appended are its own; every other command is the system's.
    const unsigned command = static_cast<unsigned>(wParam & 0xFFF0);
    for (const SystemMenuItem& item : dlg_.GetSystemMenu()->items())
        if (!item.separator && (item.id & 0xFFF0) == command) {
            deliver([this, wParam] { dlg_.userSystemCommand(static_cast<unsigned>(wParam)); });
            return true;
        }
    return false;
}

INT_PTR DialogHost::onCtlColor(UINT message, HDC hdc, HWND control) {
    const int index = indexOf(control);
    if (index < 0) return FALSE; // the window itself, a list's drop-down, a message box: the platform's
    Control& c = *dlg_.controls()[static_cast<std::size_t>(index)];
    CtlColorDC dc;
    const BrushRef brush = dlg_.OnCtlColor(dc, c, categoryOf(message));
    // The platform's own answer: its colours and brush, untouched.
    if (brush.kind == BrushRef::Kind::Default) return FALSE;
    if (dc.bkMode == TRANSPARENT) SetBkMode(hdc, WIN32_TRANSPARENT);
    if (dc.textColourSet) SetTextColor(hdc, dc.textColour);
    if (const auto disabled = disabledTextColour(dc); disabled && !IsWindowEnabled(control))
        SetTextColor(hdc, *disabled);
    if (brush.kind == BrushRef::Kind::Hollow) return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
    if (!brush.brush) return FALSE;
    // One brush of the platform per brush of the dialog, for as long as this window lives.
    HBRUSH& handle = brushes_[brush.brush];
    if (!handle) handle = CreateSolidBrush(brush.brush->colour());
    SetBkColor(hdc, brush.brush->colour());
    return reinterpret_cast<INT_PTR>(handle);
}

std::optional<COLORREF> DialogHost::disabledTextColourOf(int index) {
    CtlColorDC dc;
    dlg_.OnCtlColor(dc, *dlg_.controls()[static_cast<std::size_t>(index)], CtlColor::Static);
    return disabledTextColour(dc);
}

void DialogHost::deliver(const std::function<void()>& input, const Control* about) {
    if (!guard_.takesInput()) return;
    syncFocus();
    takeUnreportedStates(about);
    input();
    // The dialog may have changed state that it did not report (a radio button clicked while checked
    // stays checked): mirror everything, so the controls show the dialog's truth.
    if (hwnd_) mirrorAll();
}

// Another program can pick a list's entry (CB_SETCURSEL) or check a button (BM_SETCHECK) without the
// notification a user's pick sends. The control shows it, so the dialog takes it before any input is
// handled, as a dialog that reads its controls would, and Save writes what the window shows. As on any
// Windows dialog, no handler runs for such a change.
void DialogHost::takeUnreportedStates(const Control* except) {
    if (!hwnd_ || !guard_.showsChanges()) return;
    const auto mirroring = guard_.mirroring();
    for (Control* c : dlg_.controls()) {
        const int at = guard_.positionOf(*c);
        if (c == except || at < 0) continue;
        Entry& e = entries_[static_cast<std::size_t>(at)];
        if (!e.hwnd) continue;
        switch (c->kind()) {
        case ControlKind::RadioButton:
        case ControlKind::CheckBox: {
            const int shown =
                SendMessageW(e.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
            e.check = shown;
            if (c->check() != shown) c->setCheck(shown);
            break;
        }
        case ControlKind::DropList: {
            const int shown = static_cast<int>(SendMessageW(e.hwnd, CB_GETCURSEL, 0, 0));
            e.curSel = shown;
            if (c->curSel() != shown) c->setCurSel(shown);
            break;
        }
        default:
            break; // an edit reports every change of its text (EN_CHANGE), whoever made it
        }
    }
}

void DialogHost::syncFocus() {
    HWND focus = GetFocus();
    // The inner edit of a control (none here, but a combo box may have one) counts as the control.
    while (focus && GetParent(focus) != hwnd_)
        focus = GetParent(focus);
    const int index = focus ? indexOf(focus) : -1;
    if (index < 0) return;
    const int id = dlg_.controls()[static_cast<std::size_t>(index)]->id();
    dlg_.userFocus(id);
    appliedFocus_ = id;
}

void DialogHost::mirrorAll() {
    guard_.mirrorAll([this](const Control& c) { mirrorControl(c); }, [this] { mirrorDialog(); });
}

void DialogHost::mirrorControl(const Control& c) {
    const int at = guard_.positionOf(c);
    if (!hwnd_ || at < 0) return;
    Entry& e = entries_[static_cast<std::size_t>(at)];
    if (!e.hwnd) return;
    const auto mirroring = guard_.mirroring();
    switch (c.kind()) {
    case ControlKind::PushButton:
    case ControlKind::Label:
    case ControlKind::GroupBox:
        setTextIfChanged(e.hwnd, e.text, c.text());
        break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        setTextIfChanged(e.hwnd, e.text, c.text());
        const int check = c.check() == BST_CHECKED ? 1 : 0;
        if (!e.check) e.check = static_cast<int>(SendMessageW(e.hwnd, BM_GETCHECK, 0, 0));
        if (*e.check != check) {
            SendMessageW(e.hwnd, BM_SETCHECK, static_cast<WPARAM>(check), 0);
            e.check = check;
        }
        break;
    }
    case ControlKind::Edit: {
        // A limit of 0 asks for the platform's largest; a programmatic text is never bound by it.
        if (e.limit != c.limitText()) {
            SendMessageW(e.hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(c.limitText()), 0);
            e.limit = c.limitText();
        }
        if (!e.passwordChar)
            e.passwordChar = static_cast<char16_t>(SendMessageW(e.hwnd, EM_GETPASSWORDCHAR, 0, 0));
        if (*e.passwordChar != c.passwordChar()) {
            SendMessageW(e.hwnd, EM_SETPASSWORDCHAR, c.passwordChar(), 0);
            e.passwordChar = c.passwordChar();
            InvalidateRect(e.hwnd, nullptr, TRUE);
        }
        setTextIfChanged(e.hwnd, e.text, c.text());
        if (c.selStart() != e.selStart || c.selEnd() != e.selEnd) {
            e.selStart = c.selStart();
            e.selEnd = c.selEnd();
            // An empty selection is where the dialog left the caret after a text change: the control's
            // own caret is the better one then.
            if (e.selEnd > e.selStart || e.selEnd < 0)
                SendMessageW(e.hwnd, EM_SETSEL, static_cast<WPARAM>(e.selStart), e.selEnd);
        }
        break;
    }
    case ControlKind::DropList: {
        // Lists grow an entry at a time while a dialog fills them: as long as the list was not reset
        // since the control was filled, only the new entries are added.
        const auto& items = c.items();
        if (!e.listFilled || e.listResets != c.resetCount() || e.listCount > static_cast<int>(items.size())) {
            if (e.listFilled) SendMessageW(e.hwnd, CB_RESETCONTENT, 0, 0);
            e.listResets = c.resetCount();
            e.listFilled = true;
            e.listCount = 0;
            e.curSel = -1;
        }
        for (std::size_t i = static_cast<std::size_t>(e.listCount); i < items.size(); ++i) {
            const std::u16string item(items[i]);
            SendMessageW(e.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item)));
        }
        e.listCount = static_cast<int>(items.size());
        if (e.curSel != c.curSel()) {
            SendMessageW(e.hwnd, CB_SETCURSEL, static_cast<WPARAM>(c.curSel()), 0);
            e.curSel = c.curSel();
        }
        break;
    }
    case ControlKind::Icon:
        break;
    }
    if (e.enabled != c.isEnabled()) {
        EnableWindow(e.hwnd, c.isEnabled());
        e.enabled = c.isEnabled();
    }
}

void DialogHost::mirrorDialog() {
    if (!hwnd_ || !guard_.showsChanges()) return;
    const auto mirroring = guard_.mirroring();
    setTextIfChanged(hwnd_, shownCaption_, dlg_.windowText());
    applyIcons();
    applySystemMenu();
    applyFocus();
}

void DialogHost::applyIcons() {
    const Icon* big = dlg_.icon(true);
    const Icon* small_ = dlg_.icon(false);
    if (big != shownBig_ && big)
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(windows_.iconHandle(*big, GetSystemMetrics(WIN32_SM_CXICON))));
    if (small_ != shownSmall_ && small_)
        SendMessageW(
            hwnd_, WM_SETICON, ICON_SMALL,
            reinterpret_cast<LPARAM>(windows_.iconHandle(*small_, GetSystemMetrics(WIN32_SM_CXSMICON))));
    shownBig_ = big;
    shownSmall_ = small_;
}

void DialogHost::applySystemMenu() {
    const auto& items = dlg_.GetSystemMenu()->items();
    if (menuItemsShown_ >= items.size()) return;
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    if (!menu) return;
    for (; menuItemsShown_ < items.size(); ++menuItemsShown_) {
        const SystemMenuItem& item = items[menuItemsShown_];
        if (item.separator)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING, item.id, wide(item.text));
    }
}

void DialogHost::applyFocus() {
    // Only where the dialog moved the focus itself: the user's moves are the dialog's already.
    const int id = dlg_.focusId();
    if (id == appliedFocus_) return;
    const Control* c = dlg_.GetDlgItem(id);
    if (!c) return;
    HWND control = entries_[static_cast<std::size_t>(c->index())].hwnd;
    if (!control || !IsWindowEnabled(control)) return;
    appliedFocus_ = id;
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}
