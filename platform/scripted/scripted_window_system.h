// SPDX-License-Identifier: Apache-2.0
// The headless window system: dialogs run without a display. A test scripts each modal run (the script
// acts through the dialog's user* operations, as a user would, and ends it), answers message boxes and
// file dialogs from queues, and reads back every message shown. Nested modal runs simply nest.
#pragma once

#include "platform/window_system.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedWindowSystem : public WindowSystem {
  public:
    using Script = std::function<void(CDialogEx&)>;

    // The next modal run must be of this template; the script runs after the dialog's initialisation.
    // A script that leaves the dialog open ends it with Cancel.
    void expectDialog(int templateId, Script script);
    // A dialog opened without a queued script is an error when strict, and is cancelled at once
    // otherwise.
    bool strict = true;

    // Answers in order; without a queued answer an OK box answers IDOK and a Yes/No box IDNO.
    void answerMessageBox(int answer) { messageAnswers_.push(answer); }
    // nullopt = the user cancels.
    void answerFileDialog(std::optional<std::string> path) { fileAnswers_.push(std::move(path)); }

    struct Message {
        std::u16string text;
        std::u16string caption;
        MbButtons buttons;
        MbIcon icon;
        int ownerTemplate; // 0 = no owner
    };
    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<int> opened; // template ids in the order the dialogs opened
    int pendingScripts() const { return static_cast<int>(scripts_.entries.size() - scripts_.next); }

    void runModal(CDialogEx& dlg) override;
    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;

  private:
    struct Expected {
        int templateId;
        Script script;
    };
    // Queues as a vector and the position of the next entry: emptied once all are taken, so that a
    // window system made for each of many short runs allocates little.
    template <class T> struct Queue {
        std::vector<T> entries;
        std::size_t next = 0;
        bool empty() const { return next == entries.size(); }
        void push(T t) { entries.push_back(std::move(t)); }
        T take() {
            T t = std::move(entries[next++]);
            if (empty()) {
                entries.clear();
                next = 0;
            }
            return t;
        }
    };
    Queue<Expected> scripts_;
    Queue<int> messageAnswers_;
    Queue<std::optional<std::string>> fileAnswers_;
};

// Installs a window system for the life of a scope.
class ScopedWindowSystem {
  public:
    explicit ScopedWindowSystem(WindowSystem& ws) : previous_(setWindowSystem(&ws)) {}
    ~ScopedWindowSystem() { setWindowSystem(previous_); }
    ScopedWindowSystem(const ScopedWindowSystem&) = delete;
    ScopedWindowSystem& operator=(const ScopedWindowSystem&) = delete;

  private:
    WindowSystem* previous_;
};
