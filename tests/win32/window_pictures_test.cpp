// SPDX-License-Identifier: Apache-2.0
// Every window of tarnwick.exe under Wine, opened from its main window by window messages and saved as
// window_<template>.png beside the Qt pictures; each shows its own colour where no control covers it.
#include "window_driver.h"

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
        if (w.openedBy == 0)
            chooseSystemMenuItem(main, 16);
        else
            click(main, w.openedBy);
        ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(main); })) << "nothing opened";
        HWND dlg = program.waitForDialog(w.oneOfItsIds);
        ASSERT_NE(dlg, nullptr);
        ASSERT_NE(dlg, main);
        paintNow(dlg);
        if (w.colour != 0xFFFFFFFF) {
            // The window belongs to another process, which paints when it gets to it: on a busy machine
            // the screen may still show the frame's grey for a moment.
            waitUntil([&] { return clientPixel(dlg, 2, 2) == w.colour; });
            EXPECT_EQ(clientPixel(dlg, 2, 2), w.colour);
        }
        EXPECT_TRUE(saveWindowPicture(dlg, folder + L"window_" + std::to_wstring(w.templateId) + L".png"));
        PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; })) << "it did not close";
    }
    click(main, 2);
    EXPECT_TRUE(program.waitForExit(20000));
}

// Find APN opens from the 4G setup in Manual mode, over it. (Under Wine the system's provider database,
// a Linux path, is found on drive Z:, where Wine shows the Linux files.)
TEST(WindowPictures, TheFindApnWindowIsPictured) {
    const std::wstring folder = windowsPath(TARNWICK_PICTURES_DIR) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    RunningProgram program;
    ASSERT_TRUE(program.started());
    HWND main = program.waitForDialog(1117);
    ASSERT_NE(main, nullptr);
    HWND setup = openFourGSetup(program, main);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(pick(setup, 1122, L"Manual"));
    click(setup, 1149);
    ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(setup); })) << "nothing opened";
    HWND find = program.waitForDialog(1201);
    ASSERT_NE(find, nullptr) << "no Find APN window (is the provider database there?)";
    paintNow(find);
    EXPECT_TRUE(saveWindowPicture(find, folder + L"window_136.png"));
    PostMessageW(find, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(setup) != FALSE; }));
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    click(main, 2);
    EXPECT_TRUE(program.waitForExit(20000));
}

} // namespace
