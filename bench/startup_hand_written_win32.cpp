// SPDX-License-Identifier: Apache-2.0
// The yardstick of the start-up on Windows with the main window's own content: a plain Win32 program
// written by hand, with no dialog layer, that shows the main window as a hand-written program would
// make it. An in-memory dialog template with the same 41 controls at the same places, in the same face
// (9 point "微软雅黑"), with the same caption, icon, system-menu item, list entries, selections, edit
// texts and checks, labels drawn black on the window's own colour; ended after its first paint, as the
// other start-up programs are. A plain Windows program: the project's own code reaches the Windows API
// through platform/win32 only, so nothing of it is used here.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

bool painted = false;

enum Kind : std::uint16_t { BUTTON = 0x0080, EDIT = 0x0081, STATIC = 0x0082, COMBOBOX = 0x0085 };

struct Item {
    int id;
    Kind kind;
    DWORD style;
    const wchar_t* text;
    short x, y, cx, cy;
};

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD PUSH = CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD LABEL = CHILD | WS_GROUP | SS_LEFT;
constexpr DWORD LIST = CHILD | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD NUMBER = CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER;
constexpr DWORD RADIO = CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON;

// The main window's controls, in its tab order.
const Item ITEMS[] = {
    {1116, BUTTON, PUSH | WS_GROUP, L"Load Config File", 104, 143, 70, 22},
    {1013, BUTTON, PUSH, L"Default Config", 14, 143, 55, 22},
    {1003, STATIC, LABEL, L"Language", 6, 39, 47, 8},
    {1015, COMBOBOX, LIST, L"", 58, 38, 69, 30},
    {1004, STATIC, LABEL, L"Image Size", 6, 63, 47, 8},
    {1016, COMBOBOX, LIST, L"", 58, 62, 69, 14},
    {1005, STATIC, LABEL, L"Video Size", 6, 88, 47, 8},
    {1017, COMBOBOX, LIST, L"", 58, 86, 69, 30},
    {1007, STATIC, LABEL, L"Video Length", 6, 112, 47, 8},
    {1035, EDIT, NUMBER, L"", 58, 113, 30, 12},
    {1042, STATIC, LABEL, L"(5sec-60sec)", 7, 120, 45, 8},
    {1008, STATIC, LABEL, L"Interval", 109, 111, 48, 8},
    {1040, EDIT, NUMBER, L"", 159, 112, 40, 12},
    {1020, COMBOBOX, LIST, L"", 200, 112, 26, 30},
    {1041, STATIC, LABEL, L" (3sec-60min)", 106, 119, 51, 8},
    {1009, STATIC, LABEL, L"PIR Sensitivity", 151, 42, 51, 8},
    {1021, COMBOBOX, LIST, L"", 206, 40, 48, 14},
    {1010, STATIC, LABEL, L"Date Stamp", 151, 65, 51, 8},
    {1022, COMBOBOX, LIST, L"", 206, 63, 48, 30},
    {1012, STATIC, LABEL, L"Record Audio", 151, 88, 51, 8},
    {1024, COMBOBOX, LIST, L"", 206, 86, 48, 30},
    {1095, STATIC, LABEL, L"Serial No.", 288, 41, 40, 8},
    {1105, BUTTON, RADIO | WS_GROUP, L"On", 333, 39, 25, 10},
    {1106, BUTTON, RADIO, L"Off", 358, 39, 24, 10},
    {1072, STATIC, LABEL, L"Time-lapse", 288, 65, 40, 8},
    {1107, BUTTON, RADIO | WS_GROUP, L"On", 333, 64, 25, 10},
    {1108, BUTTON, RADIO, L"Off", 358, 64, 24, 10},
    {1098, STATIC, LABEL, L"Org. Name", 288, 89, 40, 8},
    {1109, BUTTON, RADIO | WS_GROUP, L"On", 333, 88, 25, 10},
    {1110, BUTTON, RADIO, L"Off", 358, 88, 24, 10},
    {1031, BUTTON, PUSH, L"4G Setup", 323, 111, 56, 15},
    {1117, BUTTON, PUSH, L"Save Config File", 214, 143, 70, 22},
    {2, BUTTON, PUSH, L"Exit", 321, 143, 49, 22},
    {1002, STATIC, LABEL, L"Mode", 7, 17, 47, 8},
    {1000, COMBOBOX, LIST, L"", 58, 15, 69, 30},
    {1006, STATIC, LABEL, L"Shot Number", 151, 17, 51, 8},
    {1018, COMBOBOX, LIST, L"", 206, 15, 48, 14},
    {1065, STATIC, LABEL, L"Password", 288, 16, 40, 8},
    {1103, BUTTON, RADIO | WS_GROUP, L"On", 333, 15, 25, 10},
    {1104, BUTTON, RADIO, L"Off", 358, 15, 24, 10},
    {1026, BUTTON, PUSH, L"Timer", 248, 111, 56, 15},
};

struct List {
    int id;
    int selected;
    std::initializer_list<const wchar_t*> entries;
};

// The lists as a fresh settings image shows them.
const List LISTS[] = {
    {1000, 0, {L"Picture", L"Video", L"Picture+Video"}},
    {1015,
     0,
     {L"English", L"French", L"Spanish", L"Portugues", L"Dutch", L"Italian", L"Chinese", L"Russian",
      L"Japenese", L"Hungarian", L"Swedish"}},
    {1016, 2, {L"12M 4032x3024", L"8M  3264x2448", L"5M  2592x1944", L"1.3M 1280x960"}},
    {1017, 0, {L"FHD 1920x1080", L"HD  1280x720", L"VGA 640x480"}},
    {1018, 0, {L"1 Photo", L"2 Photos", L"3 Photos"}},
    {1021, 1, {L"High", L"Medium", L"Low"}},
    {1022, 1, {L"Off", L"Date", L"Date/Time"}},
    {1020, 0, {L"sec", L"min"}},
    {1024, 1, {L"Off", L"On"}},
};

void text(std::vector<std::uint16_t>& t, const wchar_t* s) {
    do
        t.push_back(static_cast<std::uint16_t>(*s));
    while (*s++);
}

void dword(std::vector<std::uint16_t>& t, DWORD d) {
    t.push_back(LOWORD(d));
    t.push_back(HIWORD(d));
}

std::vector<std::uint16_t> mainWindowTemplate() {
    std::vector<std::uint16_t> t = {1, 0xFFFF, 0, 0};
    dword(t, WS_EX_APPWINDOW);
    dword(t, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT | DS_MODALFRAME | DS_CENTER);
    t.insert(t.end(), {static_cast<std::uint16_t>(std::size(ITEMS)), 0, 0, 389, 173, 0, 0});
    text(t, L"Fernhollow-Pellador V2.10");
    t.insert(t.end(), {9, FW_NORMAL, GB2312_CHARSET << 8});
    text(t, L"\u5FAE\u8F6F\u96C5\u9ED1");
    for (const Item& c : ITEMS) {
        if (t.size() % 2) t.push_back(0);
        dword(t, 0); // helpID
        dword(t, 0); // extended style
        dword(t, c.style);
        t.insert(t.end(), {static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y),
                           static_cast<std::uint16_t>(c.cx), static_cast<std::uint16_t>(c.cy)});
        dword(t, static_cast<DWORD>(c.id));
        t.insert(t.end(), {0xFFFF, c.kind});
        text(t, c.text);
        t.push_back(0); // no creation data
    }
    return t;
}

HICON programIcon(int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
}

void initialise(HWND hwnd) {
    SendMessageW(hwnd, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(programIcon(GetSystemMetrics(SM_CXICON))));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(programIcon(GetSystemMetrics(SM_CXSMICON))));
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 16, L"About(&A)...");
    for (const List& list : LISTS) {
        HWND box = GetDlgItem(hwnd, list.id);
        for (const wchar_t* entry : list.entries)
            SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(list.selected), 0);
    }
    SetDlgItemTextW(hwnd, 1035, L"60");
    SetDlgItemTextW(hwnd, 1040, L"10");
    for (int off : {1104, 1106, 1108, 1110})
        CheckDlgButton(hwnd, off, BST_CHECKED);
}

INT_PTR CALLBACK endsAfterFirstPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        initialise(hwnd);
        return TRUE; // the focus to the first tab stop
    case WM_CTLCOLORSTATIC: {
        // Labels and switches: black, on the window's own colour.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        SetBkColor(dc, RGB(215, 220, 240));
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
        EndPaint(hwnd, &ps);
        painted = true;
        EndDialog(hwnd, IDCANCEL);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

} // namespace

int wmain(int, wchar_t**) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const std::vector<std::uint16_t> t = mainWindowTemplate();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr,
                            endsAfterFirstPaint, 0);
    return painted ? 0 : 1; // a run without a window (no display) is no start-up
}
