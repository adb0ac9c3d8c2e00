// SPDX-License-Identifier: Apache-2.0
// The window system behind the dialog layer: real windows (platform/qt) or a scripted stand-in
// (platform/scripted). It mirrors the controls' state and delivers the user's input; it holds none
// of that state itself.
#pragma once

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/types.h"

#include <optional>
#include <string>

class CDialogEx;
class Control;

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // Creates the window, calls dlg.initialize(), and runs until dlg.isEnded().
    virtual void runModal(CDialogEx& dlg) = 0;
    // EndDialog was called: leave the modal loop of dlg.
    virtual void endModal(CDialogEx& dlg) { (void)dlg; }

    // Mirrors of state.
    virtual void controlChanged(CDialogEx& dlg, Control& c) { (void)dlg, (void)c; }
    virtual void dialogChanged(CDialogEx& dlg) { (void)dlg; } // title, icon, menu, focus, repaint
    // Another window had the keyboard: activate dlg's window and put the keyboard on dlg.focusId().
    virtual void focusReturned(CDialogEx& dlg) { (void)dlg; }

    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // The chosen full path (UTF-8), or nothing when cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    // The file the save form chose has been written to its path (handOverSavedFile).
    virtual SavedFileHandOver handOverSavedFile(const std::string& path) { return (void)path, SavedFileHandOver{}; }

    virtual CSize clientSize(const CDialogEx& dlg) const;
    virtual bool isIconic(const CDialogEx& dlg) const { return (void)dlg, false; }
};

WindowSystem& windowSystem();
// Installs the window system; returns the previous one. Not owned.
WindowSystem* setWindowSystem(WindowSystem* ws);

// The program file's name without its extension ("tarnwick"): the caption of the exchange's refusals.
const std::u16string& programName();
void setProgramName(std::u16string name);
// Sets programName from argv[0].
void setProgramNameFromPath(const char* argv0);
