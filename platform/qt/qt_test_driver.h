// SPDX-License-Identifier: Apache-2.0
// Drives real Qt windows from tests, as a user would: each modal dialog that opens runs the script queued
// for its template, which clicks, types and picks on the real widgets and reads them back. Message boxes
// are answered on their real buttons and recorded. No Qt types here: tests need no Qt headers.
//
// Runs offscreen unless QT_QPA_PLATFORM names another platform.
#pragma once

#include "platform/message_box.h"
#include "platform/dialog_units.h"
#include "platform/qt/qt_window_system.h"
#include "platform/types.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDialogEx;
class DialogWindow;

// A handle on the window of one modal run, valid while its script runs.
class QtDialogHandle {
  public:
    explicit QtDialogHandle(DialogWindow& window);

    CDialogEx& dialog() const;
    int templateId() const;

    // --- as a user: mouse and keyboard on the real widgets ---
    void click(int id);                                // mouse press and release at the widget's centre
    void typeText(int id, const std::string& utf8);    // focus the edit, caret to the end, type
    void replaceText(int id, const std::string& utf8); // focus the edit, select all, type (or delete)
    void pick(int id, int index);                      // open the list and choose an entry
    void pressEnter();
    void pressEscape();
    void pressTab(bool backwards = false);
    void closeWindow(); // the close box
    // The keyboard alone: keys go where the application's keyboard is, nothing is activated or focused
    // first (as the calls above do, like a click before the keys). False, and no key pressed, when the
    // keyboard is with no control of this window.
    bool keyboardType(const std::string& utf8);
    bool keyboardErase(int count); // Backspace, count times
    bool keyboardEnter();
    bool keyboardEscape();
    bool keyboardHelp();         // F1
    int keyboardFocusId() const; // the control of this window with the keyboard, 0 when none
    // Right-click on the window's background and choose the item with this command id; false when the
    // menu offers no such item (the menu is then dismissed).
    bool chooseSystemMenuItem(unsigned id);
    // The texts of the context menu's items as shown ("" for a separator); empty when there is no menu.
    std::vector<std::string> systemMenuTexts();

    // --- what the widgets show ---
    bool exists(int id) const;
    std::string text(int id) const;         // label, button, edit (unmasked), current list entry, group title
    std::string shownText(int id) const;    // as drawn: an edit's masked text
    std::string selectedText(int id) const; // an edit's selection
    bool checked(int id) const;
    bool enabled(int id) const;
    int currentIndex(int id) const;
    std::vector<std::string> items(int id) const;
    int maxLength(int id) const;
    bool isDefaultButton(int id) const;
    std::string accessibleName(int id) const;
    std::string toolTip(int id) const;
    int focusedId() const; // 0 when no control has the focus
    std::string title() const;

    // --- geometry and pixels ---
    DialogBaseUnits baseUnits() const;
    CSize clientSize() const;
    int controlCount() const;
    std::optional<CRect> geometryAt(int index) const; // the widget of the control at this template position
    std::string widgetClassAt(int index) const;       // "QPushButton", "QLabel", ...
    // How a label's text lies in its widget's font, wrapped at the widget's width as it is drawn; nothing
    // for another widget or an empty text.
    struct LabelText {
        int width = 0, room = 0;       // the widest line, the widget's width (pixels)
        int lines = 0, linesShown = 0; // lines of the text; lines whose letters (ascent) the height holds
    };
    std::optional<LabelText> labelTextAt(int index) const;
    // How the one-line text of a push button, check box, radio button or group box lies in its widget:
    // the text's width in the widget's font against the room the widget's style leaves it beside the
    // indicator and inside the frame and margins; nothing for another widget or an empty text.
    struct TextFit {
        int needed = 0, room = 0; // pixels
    };
    std::optional<TextFit> textFitAt(int index) const;
    COLORREF pixel(int x, int y) const;            // of the window as shown, client coordinates
    COLORREF iconPixel(int x, int y) const;        // of the window's icon, at the icon's own size
    bool saveImage(const std::string& path) const; // the window as PNG

  private:
    DialogWindow* window_;
};

struct RecordedMessageBox {
    std::u16string text;
    std::u16string caption;
    MbButtons buttons;
    MbIcon icon;
    int ownerTemplate; // 0: no owner window
};

class QtTestDriver {
  public:
    using Script = std::function<void(QtDialogHandle&)>;

    // Creates the application object once per process and installs a Qt window system for the
    // driver's lifetime.
    QtTestDriver();
    ~QtTestDriver();
    QtTestDriver(const QtTestDriver&) = delete;
    QtTestDriver& operator=(const QtTestDriver&) = delete;

    // The next dialog to open must be of this template; the script runs once it is shown. A dialog
    // nobody expected, and a dialog its script leaves open, are cancelled and noted as problems.
    void expectDialog(int templateId, Script script);
    // Answers in order, on the box's real buttons; without a queued answer an OK box answers IDOK and
    // a Yes/No box IDNO.
    void answerMessageBox(int answer);
    // Answers the next box with the Enter key, pressed where the keyboard is once the box is shown (its
    // default button); a box without the keyboard is noted as a problem and pressed on its own.
    void answerMessageBoxWithEnter();
    // nullopt: the user cancels. Without a queued answer the file dialog is cancelled, noted as a problem.
    void answerFileDialog(std::optional<std::string> path);

    std::vector<RecordedMessageBox> messageBoxes;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<int> opened;           // templates in the order their windows were shown
    std::vector<std::string> problems; // unexpected dialogs, boxes and menus; scripts that left a dialog open
    int pendingScripts() const { return static_cast<int>(scripts_.size()); }

    // The real windows, whose file dialog the driver answers from its queue unless told to show the real
    // one.
    class Windows : public QtWindowSystem {
      public:
        using FileDialogAnswer = std::function<std::optional<std::string>(const FileDialogRequest&)>;
        // An empty function brings the real file dialog back.
        void setFileDialogAnswer(FileDialogAnswer answer) { answer_ = std::move(answer); }
        std::optional<std::string> fileDialog(const FileDialogRequest& request) override {
            return answer_ ? answer_(request) : QtWindowSystem::fileDialog(request);
        }

      private:
        FileDialogAnswer answer_;
    };
    Windows& windows() { return windows_; }

    struct Hooks;

  private:
    struct Expected {
        int templateId;
        Script script;
    };
    friend struct Hooks;

    Windows windows_;
    WindowSystem* previous_;
    std::deque<Expected> scripts_;
    struct Answer {
        int answer;
        bool enterKey;
    };
    std::deque<Answer> messageAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    Hooks* hooks_;
};

// Creates the application object once per process if there is none (offscreen unless told otherwise).
void ensureQtApplication();
