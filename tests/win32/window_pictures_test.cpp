// SPDX-License-Identifier: Apache-2.0
// Every window of tarnwick.exe under Wine, opened from its main window by window messages and saved as
// window_<template>.png beside the Qt pictures; each shows its own colour where no control covers it.
#include "four_g_setup_run.h"

#include <gtest/gtest.h>

#ifndef TARNWICK_PICTURES_DIR
#error "TARNWICK_PICTURES_DIR: where the pictures go"
#endif

namespace {

// A point of the client area that no control covers: the window's painted colour shows there.
::COLORREF clientPixel(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    const ::COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
}

struct Window {
    int templateId;
    int openedBy;      // a button of the main window, or 0 for the system menu's About item
    int oneOfItsIds;   // a control that only this window has
    ::COLORREF colour; // its background; 0xFFFFFFFF: the platform's dialog colour
};

const Window WINDOWS[] = {
    {100, 0, 0, 0xFFFFFFFF},       {130, 1026, 1131, 0x00F5DCD7}, {131, 1103, 1151, 0x00F5DCD7},
    {132, 1105, 0, 0x00F5DCD7},    {133, 1107, 0, 0x00F5DCD7},    {134, 1109, 0, 0x00F5DCD7},
    {135, 1031, 1122, 0x00EBD2C3},
};

TEST(WindowPictures, EveryWindowIsPicturedInItsColour) {
    const std::wstring folder = windowsPath(TARNWICK_PICTURES_DIR) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    RunningProgram program;
    ASSERT_TRUE(program.started());
    HWND main = program.waitForDialog(1117);
    ASSERT_NE(main, nullptr);
    paintNow(main);
    waitUntil([&] { return clientPixel(main, 2, 2) == 0x00F0DCD7u; });
    EXPECT_EQ(clientPixel(main, 2, 2), 0x00F0DCD7u);
    EXPECT_TRUE(saveWindowPicture(main, folder + L"window_102.png"));
    for (const Window& w : WINDOWS) {
        SCOPED_TRACE(w.templateId);
        HWND dlg = openFromMainWindow(program, main, w.openedBy, w.oneOfItsIds);
        ASSERT_NE(dlg, nullptr) << "nothing opened";
        paintNow(dlg);
        if (w.colour != 0xFFFFFFFF) {
            // The window belongs to another process, which paints when it gets to it: on a busy machine
            // the screen may still show the frame's grey for a moment.
            waitUntil([&] { return clientPixel(dlg, 2, 2) == w.colour; });
            EXPECT_EQ(clientPixel(dlg, 2, 2), w.colour);
        }
        EXPECT_TRUE(saveWindowPicture(dlg, folder + L"window_" + std::to_wstring(w.templateId) + L".png"));
        ASSERT_TRUE(cancelToMainWindow(dlg, main)) << "it did not close";
    }
    click(main, 2);
    EXPECT_TRUE(program.waitForExit(20000));
}

// Find APN opens from the 4G setup in Manual mode, over it. (Under Wine the system's provider database,
// a Linux path, is found on drive Z:, where Wine shows the Linux files.)
TEST(WindowPictures, TheFindApnWindowIsPictured) {
    const std::wstring folder = windowsPath(TARNWICK_PICTURES_DIR) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    FourGSetupRun run;
    ASSERT_NO_FATAL_FAILURE(openFourGSetupIn(run, L"Manual"));
    click(run.setup, 1149);
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(run.setup); })) << "nothing opened";
    HWND find = run.program.waitForDialog(1201);
    ASSERT_NE(find, nullptr) << "no Find APN window (is the provider database there?)";
    paintNow(find);
    EXPECT_TRUE(saveWindowPicture(find, folder + L"window_136.png"));
    PostMessageW(find, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(run.setup) != FALSE; }));
    ASSERT_NO_FATAL_FAILURE(cancelFourGSetupAndExit(run));
}

// The text a window gives for WM_GETTEXT, which screen readers ask a list for its entry.
std::wstring textByMessage(HWND window) {
    wchar_t text[128] = {};
    const LRESULT got = SendMessageW(window, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    return std::wstring(text, static_cast<std::size_t>(got > 0 ? got : 0));
}

// The visible drop-down of a list of the program: a window of its own, on the desktop.
HWND shownDropDown(const RunningProgram& program) {
    HWND found = nullptr;
    EnumThreadWindows(
        program.threadId(),
        [](HWND hwnd, LPARAM lParam) {
            wchar_t name[32] = {};
            GetClassNameW(hwnd, name, 32);
            if (std::wstring(name) != L"ComboLBox" || !IsWindowVisible(hwnd)) return TRUE;
            *reinterpret_cast<HWND*>(lParam) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The 4G setup draws its lists' entries itself (so that a disabled one keeps a readable grey): an
// enabled list shows them as the system does, its entry in the window's colours, in the selection's
// colours while it has the focus, and each entry of its drop-down, the chosen one in the selection's
// colours; and it keeps its entries' texts, which screen readers read.
TEST(WindowPictures, TheFourGSetupsEnabledListsShowTheirEntriesAsTheSystemDoes) {
    FourGSetupRun run;
    ASSERT_NO_FATAL_FAILURE(openFourGSetupIn(run, L"Manual"));
    constexpr int MODE = 1122;
    HWND list = GetDlgItem(run.setup, MODE);
    EXPECT_EQ(itemText(run.setup, MODE), L"Manual");
    EXPECT_EQ(textByMessage(list), L"Manual");
    const auto face = [&] {
        paintNow(run.setup);
        return measureText(takePicture(list), textArea(list));
    };
    // Away from the list: the entry in the window's colours.
    focusControl(run.setup, 1149);
    ASSERT_TRUE(waitUntil([&] { return focusedWindow(run.program) == GetDlgItem(run.setup, 1149); }));
    EXPECT_TRUE(waitUntil([&] { return face().background == systemColour(COLOR_WINDOW); }));
    TextOnBackground shown = face();
    EXPECT_EQ(shown.background, systemColour(COLOR_WINDOW));
    EXPECT_EQ(shown.text, systemColour(COLOR_WINDOWTEXT));
    // On the list: the entry in the selection's colours.
    focusControl(run.setup, MODE);
    EXPECT_TRUE(waitUntil([&] { return face().background == systemColour(COLOR_HIGHLIGHT); }));
    shown = face();
    EXPECT_EQ(shown.background, systemColour(COLOR_HIGHLIGHT));
    EXPECT_EQ(shown.text, systemColour(COLOR_HIGHLIGHTTEXT));
    // The drop-down: every entry drawn, the chosen one in the selection's colours.
    const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    const int chosen = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
    const int height = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(count, 1);
    ASSERT_GE(chosen, 0);
    ASSERT_GT(height, 0);
    SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    HWND dropDown = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dropDown = shownDropDown(run.program)) != nullptr; }))
        << "no drop-down";
    const auto rowOf = [&](int i) {
        RECT r{};
        GetClientRect(dropDown, &r);
        r.top = i * height;
        r.bottom = r.top + height;
        MapWindowPoints(dropDown, nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    WindowPicture picture;
    EXPECT_TRUE(waitUntil([&] {
        picture = takePicture(dropDown);
        return measureText(picture, rowOf(chosen)).background == systemColour(COLOR_HIGHLIGHT);
    }));
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const TextOnBackground row = measureText(picture, rowOf(i));
        EXPECT_EQ(row.background, systemColour(i == chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        EXPECT_EQ(row.text, systemColour(i == chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    }
    SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_TRUE(waitUntil([&] { return shownDropDown(run.program) == nullptr; }));
    EXPECT_EQ(itemText(run.setup, MODE), L"Manual");
    ASSERT_NO_FATAL_FAILURE(cancelFourGSetupAndExit(run));
}

} // namespace
