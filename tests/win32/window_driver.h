// SPDX-License-Identifier: Apache-2.0
// Drives tarnwick.exe from outside, as automation and assistive tools do: its windows are found by
// process, class and control id, and operated with window messages only (WM_SETTEXT, CB_SETCURSEL with
// the notification a pick sends, posted BM_CLICK, the file dialog's name box and OK button).
#pragma once

#include "platform/types.h" // IDOK, BST_CHECKED: the layer keeps the values the Windows API has
#include "platform/win32/windows_api.h"
#include "tests/support/whole_file.h" // fileBytes: a file's bytes, empty when it cannot be read

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// tarnwick.exe, started for one test and ended (if still running) when the object goes.
class RunningProgram {
  public:
    RunningProgram();
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return process_ != nullptr; }
    DWORD id() const { return id_; }
    DWORD threadId() const { return thread_; }
    // Waits for the program to end by itself; false if it is still running at the deadline.
    bool waitForExit(DWORD milliseconds);

    // The enabled, visible dialog window of the program (the innermost modal run), once one is shown
    // that has a control with this id (0: any); nullptr at the deadline.
    HWND waitForDialog(int controlId, DWORD milliseconds = 20000) const;
    // The program's window of the standard dialog class whose texts include this one; nullptr at the
    // deadline.
    HWND waitForWindowWithText(const std::wstring& text, DWORD milliseconds = 20000) const;

  private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    DWORD thread_ = 0;
};

// --- operations, by window messages only ---
void setText(HWND dlg, int id, const std::wstring& text);
// Picks the entry with this text: CB_SETCURSEL, then the notification the list sends for a user's pick.
bool pick(HWND dlg, int id, const std::wstring& entry);
bool pickIndex(HWND dlg, int id, int index);
// Sets the selection alone, with no notification, as another program may (CB_SETCURSEL).
bool selectWithoutNotice(HWND dlg, int id, int index);
// Sets a button's check alone, with no notification (BM_SETCHECK).
void checkWithoutNotice(HWND dlg, int id, bool checked);
void click(HWND dlg, int id); // posted: the click may open a modal window
void chooseSystemMenuItem(HWND dlg, unsigned command);
// A key pressed and released where the program's keyboard focus is (posted, as the keyboard's input is).
void pressKey(const RunningProgram& program, WPARAM key);
// Moves the focus as the dialog's own keyboard navigation does.
void focusControl(HWND dlg, int id);
// Answers the file dialog that is open: the full name into its name box, then OK.
bool answerFileDialog(const RunningProgram& program, const std::wstring& path);
// Reads the message box that is open and presses its button (IDOK, IDYES, IDNO); its text, or "".
std::wstring answerMessageBox(const RunningProgram& program, int button);

// Opens a window of the main window's: presses the button openedBy (0: chooses the system menu's About
// item), then waits for the window that has a control of the id oneOfItsIds; nullptr when none opened.
HWND openFromMainWindow(const RunningProgram& program, HWND main, int openedBy, int oneOfItsIds);
// Presses the main window's "4G Setup" and waits for the setup; nullptr when it did not open.
HWND openFourGSetup(const RunningProgram& program, HWND main);
// Cancels the window and waits until the main window takes input again; false when it does not.
bool cancelToMainWindow(HWND dlg, HWND main);

// Asks until the answer is yes; false if it is still no at the deadline.
bool waitUntil(const std::function<bool()>& condition, DWORD milliseconds = 10000);

// --- reading back ---
std::wstring textOf(HWND window);
std::wstring itemText(HWND dlg, int id);
// The control of the program that has the keyboard focus, or nullptr.
HWND focusedWindow(const RunningProgram& program);
// Has the window and its controls painted at once (sent, so it is done when this returns).
void paintNow(HWND window);
bool isChecked(HWND dlg, int id);
// The window's pixels from the screen: 0x00RRGGBB, rows from the top; none when they cannot be taken.
struct WindowPicture {
    int left = 0; // where the window is on the screen
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
WindowPicture takePicture(HWND window);
// The contrast of two colours (0x00RRGGBB) by their relative luminance, from 1 to 21.
double contrast(std::uint32_t a, std::uint32_t b);
// A text on its background in a rectangle of the screen that the picture holds: the background is the
// commonest colour there, the text the colour that stands out most from it.
struct TextOnBackground {
    std::uint32_t background = 0;
    std::uint32_t text = 0;  // the colour that stands out most (the background when there is no other)
    double ratio = 1;        // 1: one colour only, no text
    std::size_t colours = 0; // how many colours the rectangle has
};
TextOnBackground measureText(const WindowPicture& picture, const RECT& onScreen);
// Where a control shows its text, on the screen: an edit's or a label's client area, where no frame is;
// a drop-down list's face inside its frame, without its button.
RECT textArea(HWND control);
// A system colour (GetSysColor) as the pictures hold colours, 0x00RRGGBB.
std::uint32_t systemColour(int index);
// The window's pixels from the screen, as a PNG file; false when it cannot be taken or written.
bool saveWindowPicture(HWND window, const std::wstring& path);

// A path from the build (Linux, "/…") as Wine shows it ("Z:\…"); a Windows path stays as it is.
std::wstring windowsPath(const std::string& path);
