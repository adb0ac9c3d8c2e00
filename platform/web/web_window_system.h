// SPDX-License-Identifier: Apache-2.0
// The window system in the browser: each dialog a modal <dialog> of the page (dialog_page.h), message
// boxes and the system menu as the page's own modal elements, the browser's file pickers for the file
// dialogs. The modal loops wait in C++ for the page's next input (Asyncify) while the page goes on.
#pragma once

#include "platform/web/web_page.h"
#include "platform/window_system.h"

#include <optional>
#include <string>
#include <vector>

class DialogPage;

class WebWindowSystem : public WindowSystem {
  public:
    // accountsFile: where the program reads the user's sender accounts (web_main.h).
    explicit WebWindowSystem(std::string accountsFile) : accountsFile_(std::move(accountsFile)) {}
    // Fills the accounts file from a file the user picks; a message says what became of it.
    void openAccountsFile();
    void runModal(CDialogEx& dlg) override;
    void controlChanged(CDialogEx& dlg, Control& c) override;
    void dialogChanged(CDialogEx& dlg) override;
    void focusReturned(CDialogEx& dlg) override;
    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    SavedFileHandOver handOverSavedFile(const std::string& path) override;
    CSize clientSize(const CDialogEx& dlg) const override;

  private:
    DialogPage* pageOf(const CDialogEx* dlg) const;

    std::string accountsFile_;
    std::vector<DialogPage*> pages_; // the modal windows, the one on top last
    // Where the last save form's file goes: a save picker's handle, or a download.
    std::optional<val> saveTarget_;
};

// Waits for an input of the window with this token, or of the page itself (token 0: a new size); inputs
// of the windows under it are dropped, as the page keeps them inert meanwhile.
WebEvent nextEventOf(int token);

// The page's own item of every window's menu, after the dialog's items.
inline constexpr unsigned OPEN_ACCOUNTS_FILE_ITEM = 0xFF10;

// The system menu's items at the place asked for, then the page's own; the chosen item's id, or nothing.
std::optional<unsigned> runSystemMenu(const std::vector<struct SystemMenuItem>& items, int x, int y);
