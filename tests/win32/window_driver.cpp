// SPDX-License-Identifier: Apache-2.0
#include "window_driver.h"

#include "png_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#ifndef TARNWICK_EXE_PATH
#error "TARNWICK_EXE_PATH: the tarnwick.exe under test"
#endif

namespace {

// Runs the program under test as a separate process and operates its windows from outside, with
// window messages and copies of the screen. Dialog searches share one polling loop, which
// enumerates the top-level windows and lets a caller's predicate choose among that process's
// visible dialogs. Clicks, keys and cancels are posted and return at once, so a caller has to wait
// for their effect (a dialog opened, a window enabled again) before the next step. The picture
// functions read pixels from the screen and work out which colours a piece of text is drawn in.
constexpr int FILE_NAME_COMBO = 0x047C; // cmb13 of the common file dialogs
constexpr int FILE_NAME_EDIT = 0x0480;  // edt1

// "#32770" is the system's class for dialogs, so message boxes and the common file dialogs match
// as well as the program's own.
bool isDialogClass(HWND hwnd) {
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    return std::wstring(name) == L"#32770";
}

// Carries one search through EnumWindows, whose callback gets a single LPARAM. A plain function
// pointer with an untyped argument lets each caller bring its own test; the argument must outlive
// the search.
struct Search {
    DWORD process;
    bool (*accept)(HWND, const void*);
    const void* arg;
    HWND found = nullptr;
};

// Returning TRUE goes on to the next window and FALSE ends the enumeration, so the first accepted
// window wins. The process check comes first, which keeps other programs' dialogs away from the
// predicate.
BOOL CALLBACK visit(HWND hwnd, LPARAM lParam) {
    auto* s = reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != s->process || !IsWindowVisible(hwnd) || !isDialogClass(hwnd)) return TRUE;
    if (!s->accept(hwnd, s->arg)) return TRUE;
    s->found = hwnd;
    return FALSE;
}

// Enumerates afresh every 50 ms, since the window may not exist yet. The deadline is tested after
// a search, so even a wait of 0 ms looks once.
HWND waitFor(DWORD process, DWORD milliseconds, bool (*accept)(HWND, const void*), const void* arg) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        Search s{process, accept, arg};
        EnumWindows(visit, reinterpret_cast<LPARAM>(&s));
        if (s.found) return s.found;
        if (GetTickCount64() > deadline) return nullptr;
        Sleep(50);
    }
}

struct TextSearch {
    const std::wstring* text;
    bool found = false;
};

BOOL CALLBACK visitChild(HWND child, LPARAM lParam) {
    auto* s = reinterpret_cast<TextSearch*>(lParam);
    if (textOf(child).find(*s->text) != std::wstring::npos) {
        s->found = true;
        return FALSE;
    }
    return TRUE;
}

// Gathers the non-empty static texts in enumeration order, one per line; the separator is added
// only once there is text before it.
BOOL CALLBACK collectStatic(HWND child, LPARAM lParam) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (std::wstring(name) == L"Static") {
        auto* text = reinterpret_cast<std::wstring*>(lParam);
        const std::wstring t = textOf(child);
        if (!t.empty()) text->append(text->empty() ? L"" : L"\n").append(t);
    }
    return TRUE;
}

} // namespace

RunningProgram::RunningProgram() {
    // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
    // its command line, hence the mutable string.
    std::wstring command = L"\"" + windowsPath(TARNWICK_EXE_PATH) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return;
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
    thread_ = pi.dwThreadId; // the program's one user-interface thread
    // Waits until the program is idle for input, or 20 seconds at most; the window itself still
    // has to be awaited with waitForDialog.
    WaitForInputIdle(process_, 20000);
}

// A test that stops early leaves the program running, so it is ended here by force, with exit code
// 3. A program that has already exited keeps its own code.
RunningProgram::~RunningProgram() {
    if (!process_) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 3);
    CloseHandle(process_);
}

bool RunningProgram::waitForExit(DWORD milliseconds) {
    return process_ && WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

// Only an enabled dialog counts, which passes over a window that a modal dialog has disabled.
// Control id 0 accepts the first enabled dialog, whatever its controls.
HWND RunningProgram::waitForDialog(int controlId, DWORD milliseconds) const {
    return waitFor(
        id_, milliseconds,
        [](HWND hwnd, const void* arg) {
            const int id = *static_cast<const int*>(arg);
            return IsWindowEnabled(hwnd) && (id == 0 || GetDlgItem(hwnd, id) != nullptr);
        },
        &controlId);
}

// Looks for the text as a substring, first in the dialog's title and then in its child windows.
// Unlike waitForDialog, it also accepts a disabled dialog.
HWND RunningProgram::waitForWindowWithText(const std::wstring& text, DWORD milliseconds) const {
    return waitFor(
        id_, milliseconds,
        [](HWND hwnd, const void* arg) {
            TextSearch s{static_cast<const std::wstring*>(arg)};
            if (textOf(hwnd).find(*s.text) != std::wstring::npos) return true;
            EnumChildWindows(hwnd, visitChild, reinterpret_cast<LPARAM>(&s));
            return s.found;
        },
        &text);
}

// Tests the condition before the clock, so one that already holds succeeds even with a wait of 0
// ms.
bool waitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > deadline) return false;
        Sleep(20);
    }
    return true;
}

void setText(HWND dlg, int id, const std::wstring& text) {
    SendMessageW(GetDlgItem(dlg, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// CB_SETCURSEL sends the parent no notification, so CBN_SELCHANGE is sent by hand, as if a user
// had chosen the entry. An index out of range returns CB_ERR, which differs from the index asked
// for, and nothing is notified.
bool pickIndex(HWND dlg, int id, int index) {
    HWND list = GetDlgItem(dlg, id);
    if (!list || SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0) != index) return false;
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    return true;
}

bool selectWithoutNotice(HWND dlg, int id, int index) {
    HWND list = GetDlgItem(dlg, id);
    return list && SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == index;
}

void checkWithoutNotice(HWND dlg, int id, bool checked) {
    SendMessageW(GetDlgItem(dlg, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The -1 starts the search at the first entry, and the whole text has to match, though not its
// case. If the control is missing, SendMessageW returns 0, which looks like entry 0; pickIndex
// then fails on the null handle.
bool pick(HWND dlg, int id, const std::wstring& entry) {
    const LRESULT index = SendMessageW(GetDlgItem(dlg, id), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(entry.c_str()));
    return index != CB_ERR && pickIndex(dlg, id, static_cast<int>(index));
}

// Posted, not sent: a click that opens a modal dialog does not return until that dialog closes,
// and a sent one would block the test for as long.
void click(HWND dlg, int id) {
    PostMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0);
}

void chooseSystemMenuItem(HWND dlg, unsigned command) {
    PostMessageW(dlg, WM_SYSCOMMAND, command, 0);
}

// Posted to the focused window so that the keys pass through the program's message loop, where
// dialog navigation is handled. The scan code sits from bit 16 and the repeat count 1 in the low
// bits; the release adds bits 30 (was down) and 31 (going up). For a scan code of 0x0F that gives
// 0x000F0001, then 0xC00F0001.
void pressKey(const RunningProgram& program, WPARAM key) {
    HWND target = focusedWindow(program);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(target, WM_KEYDOWN, key, scan | 1);
    PostMessageW(target, WM_KEYUP, key, scan | 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31));
}

// SetFocus does not reach another process's windows, so the dialog is asked to move the focus
// itself. TRUE says that wParam is the control's handle, not a direction.
void focusControl(HWND dlg, int id) {
    SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, id)), TRUE);
}

// GetFocus knows only the calling thread's focus; GetGUIThreadInfo can ask about the program's
// thread, and needs cbSize set beforehand.
HWND focusedWindow(const RunningProgram& program) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(program.threadId(), &info) ? info.hwndFocus : nullptr;
}

void paintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The file name control may be a combo box or a plain edit, depending on the dialog's style, so
// either id identifies the dialog. The name is sent, and so in place, before the click on OK is
// posted.
bool answerFileDialog(const RunningProgram& program, const std::wstring& path) {
    HWND dlg = waitFor(
        program.id(), 20000,
        [](HWND hwnd, const void*) {
            return GetDlgItem(hwnd, FILE_NAME_COMBO) != nullptr ||
                   GetDlgItem(hwnd, FILE_NAME_EDIT) != nullptr;
        },
        nullptr);
    if (!dlg) return false;
    HWND name = GetDlgItem(dlg, FILE_NAME_COMBO);
    if (!name) name = GetDlgItem(dlg, FILE_NAME_EDIT);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageW(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
    return true;
}

std::wstring answerMessageBox(const RunningProgram& program, int button) {
    HWND box = waitFor(
        program.id(), 20000,
        [](HWND hwnd, const void* arg) {
            const int b = *static_cast<const int*>(arg);
            // Not the program's own dialogs: a message box has no control of the templates' ids.
            return GetDlgItem(hwnd, b) != nullptr && GetDlgItem(hwnd, 1116) == nullptr &&
                   GetDlgItem(hwnd, FILE_NAME_COMBO) == nullptr &&
                   GetDlgItem(hwnd, FILE_NAME_EDIT) == nullptr && IsWindowEnabled(hwnd);
        },
        &button);
    if (!box) return {};
    std::wstring text;
    // The text is read before the button is posted, because the box and its controls go away once
    // it is answered.
    EnumChildWindows(box, collectStatic, reinterpret_cast<LPARAM>(&text));
    PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
    return text;
}

std::wstring textOf(HWND window) {
    // Room for the terminating null is added for the call; the string is then cut to the length
    // actually copied, which can be less than the length announced.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A combo box gives the text of its selected list entry, or an empty string with nothing selected;
// other controls give their window text.
std::wstring itemText(HWND dlg, int id) {
    HWND item = GetDlgItem(dlg, id);
    wchar_t name[32] = {};
    GetClassNameW(item, name, 32);
    if (std::wstring(name) == L"ComboBox") {
        const LRESULT index = SendMessageW(item, CB_GETCURSEL, 0, 0);
        if (index == CB_ERR) return {};
        std::wstring text(static_cast<std::size_t>(SendMessageW(item, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(item, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }
    return textOf(item);
}

HWND openFromMainWindow(const RunningProgram& program, HWND main, int openedBy, int oneOfItsIds) {
    // The low four bits of a WM_SYSCOMMAND value belong to the system, and 16 leaves them clear.
    constexpr unsigned ABOUT_COMMAND = 16;
    if (openedBy == 0)
        chooseSystemMenuItem(main, ABOUT_COMMAND);
    else
        click(main, openedBy);
    // A modal dialog disables its owner, so this shows that one has opened. Without the wait, a
    // search with id 0 could find the main window, still enabled, instead of the new dialog.
    if (!waitUntil([&] { return !IsWindowEnabled(main); })) return nullptr;
    HWND dlg = program.waitForDialog(oneOfItsIds);
    return dlg != main ? dlg : nullptr;
}

HWND openFourGSetup(const RunningProgram& program, HWND main) {
    return openFromMainWindow(program, main, 1031, 1149);
}

bool cancelToMainWindow(HWND dlg, HWND main) {
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return waitUntil([&] { return IsWindowEnabled(main) != FALSE; });
}

bool isChecked(HWND dlg, int id) {
    return SendMessageW(GetDlgItem(dlg, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Copies from the screen, so whatever covers the window is in the picture too. On failure the
// pixels stay empty, which saveWindowPicture tests for.
WindowPicture takePicture(HWND window) {
    WindowPicture picture;
    RECT r;
    if (!GetWindowRect(window, &r)) return picture;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    picture.left = r.left;
    picture.top = r.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first. At 32 bits a pixel the rows have no padding, so
    // the bits can be copied as one run of width * height values.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        const bool ok = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != FALSE;
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(memory, old);
        if (ok) {
            const auto* p = static_cast<const std::uint32_t*>(bits);
            picture.width = width;
            picture.height = height;
            picture.pixels.assign(p, p + width * height);
        }
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

bool saveWindowPicture(HWND window, const std::wstring& path) {
    const WindowPicture picture = takePicture(window);
    return !picture.pixels.empty() && writePng(path, picture.width, picture.height, picture.pixels);
}

// Wine maps drive Z: to the Unix root, so "/tmp/a" becomes "Z:\tmp\a"; a path without a leading
// slash only has its slashes turned.
std::wstring windowsPath(const std::string& path) {
    std::wstring wide;
    for (unsigned char c : path)
        wide.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c)); // the build's paths are ASCII
    return !path.empty() && path[0] == '/' ? L"Z:" + wide : wide;
}

// The WCAG contrast ratio, the same in either order: 1 for equal colours, and 1.05 / 0.05 = 21 for
// black and white.
double contrast(std::uint32_t a, std::uint32_t b) {
    const auto luminance = [](std::uint32_t rgb) {
        const auto channel = [](unsigned v) {
            const double c = v / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
               0.0722 * channel(rgb & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes the rectangle in screen coordinates and clips it to the picture. The commonest colour is
// the background; the one contrasting most with it is the text, since smoothed letter edges lie in
// between. On a tie for commonest, the lower colour value wins, as the map is ordered and the
// comparison strict.
TextOnBackground measureText(const WindowPicture& picture, const RECT& r) {
    std::map<std::uint32_t, int> counts;
    for (int y = std::max(r.top, static_cast<LONG>(picture.top));
         y < std::min(r.bottom, static_cast<LONG>(picture.top + picture.height)); ++y)
        for (int x = std::max(r.left, static_cast<LONG>(picture.left));
             x < std::min(r.right, static_cast<LONG>(picture.left + picture.width)); ++x)
            ++counts[picture.at(x - picture.left, y - picture.top) & 0xFFFFFF];
    TextOnBackground found;
    found.colours = counts.size();
    if (counts.empty()) return found;
    found.background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[found.background]) found.background = colour;
    found.text = found.background;
    for (const auto& [colour, count] : counts)
        if (const double ratio = contrast(colour, found.background); ratio > found.ratio) {
            found.ratio = ratio;
            found.text = colour;
        }
    return found;
}

// GetSysColor gives 0x00BBGGRR while the pictures hold 0x00RRGGBB, so red and blue change places:
// 0x00D77800 becomes 0x000078D7.
std::uint32_t systemColour(int index) {
    const DWORD bgr = GetSysColor(index);
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

RECT textArea(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    wchar_t name[32] = {};
    GetClassNameW(control, name, 32);
    if (std::wstring(name) == L"ComboBox") {
        // Inside the frame (two pixels), the face's margin and the line of its focus rectangle.
        InflateRect(&r, -4, -4);
        // Leaves out the drop-down arrow, which is as wide as a vertical scroll bar, so that its
        // colours are not counted as text.
        r.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    // Two points map the whole rectangle to screen coordinates, the ones measureText expects.
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}
