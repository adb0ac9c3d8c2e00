// SPDX-License-Identifier: Apache-2.0
// The real window of one modal run: built from the dialog's template, it mirrors the dialog's state into
// its widgets and turns the user's input into the dialog's user* calls. It keeps no control state.
#pragma once

#include "platform/dialog.h"
#include "platform/mirror_guard.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/ctl_colour.h"
#include "platform/qt/dialog_font.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>
#include <vector>

class QEventLoop;
class QFocusEvent;

class DialogWindow : public QDialog {
  public:
    DialogWindow(CDialogEx& dlg, QWidget* parent);
    ~DialogWindow() override;

    CDialogEx& dialog() const { return dlg_; }
    const DialogBaseUnits& baseUnits() const { return font_.base; }
    // The widget of the control at this template position, or nullptr.
    QWidget* widgetAt(int index) const;
    // The widget of the first control with this id, or nullptr.
    QWidget* widgetFor(int id) const;
    // The template position of a control's widget, or -1.
    int indexOf(const QObject* widget) const;

    // Mirrors of the dialog's state; programmatic updates never come back as user input.
    void mirrorAll();
    void mirrorControl(Control& c);
    void mirrorDialog();

    // Active again after another window had the keyboard, the focus on the dialog's focused control.
    void takeKeyboardBack();

    // Shows the window and runs until the dialog has ended.
    void runModal();
    void quitModal();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  public:
    void reject() override;
    void accept() override {}
    void done(int) override {}

  private:
    // The colour answer a widget's palette was last made from, so that a mirror that changes nothing
    // of it leaves the palette alone.
    struct ColourAnswer {
        bool isStatic = false;
        BrushRef::Kind kind = BrushRef::Kind::Default;
        bool brushSet = false;
        COLORREF brushColour = 0;
        bool textColourSet = false;
        COLORREF textColour = 0;
        bool operator==(const ColourAnswer&) const = default;
    };

    struct Entry {
        Control* control = nullptr;
        QWidget* widget = nullptr;
        WidgetLook look;
        std::optional<ColourAnswer> shownColour;
        MirroredState mirrored;
        int selStart = 0; // the core's selection as last mirrored
        int selEnd = 0;
        bool changeDelivered = false; // a list's change just delivered, before its activation
    };

    void buildControls();
    void connectInput(Entry& e);
    void applyColour(Entry& e);
    void applyFocus();
    void applySelection(Entry& e, bool force);
    // Delivers one piece of user input, then mirrors what it changed.
    void deliver(const std::function<void()>& input);
    bool handleKey(QKeyEvent* event);
    bool takeFocusBeforeSelecting(QObject* watched, QFocusEvent* event);

    CDialogEx& dlg_;
    MirrorGuard guard_;
    DialogFont font_;
    std::vector<Entry> entries_;           // in template order
    QHash<const QObject*, int> positions_; // template positions by widget
    QEventLoop* loop_ = nullptr;
    // What the window shows already: the application's icon, until the dialog sets another.
    const Icon* shownBigIcon_;
    const Icon* shownSmallIcon_;
};

// The template position of a control's widget of any open window, or -1 for any other object: tells the
// windows' controls from the widgets Qt makes for itself (a list's view, a dialog's own buttons).
int dialogControlIndex(const QObject* object);
