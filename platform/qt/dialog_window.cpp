// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_text.h"

#include "platform/qt/accessible_controls.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/list_selection.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_paint.h"

#include "platform/control_meaning.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include <utility>

namespace {

Qt::WindowFlags flagsOf(const DialogTemplate& t) {
    Qt::WindowFlags f =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (t.frame & SystemMenu) f |= Qt::WindowSystemMenuHint;
    if (t.frame & MinimizeBox) f |= Qt::WindowMinimizeButtonHint;
    return f;
}

// Whether the control's widget paints a face of the base colour, which a hollow answer lets the window show
// through: a text, an image or a frame paints none. A check or radio button paints the base only inside its
// indicator, which stays opaque on any brush, as a system's own buttons keep theirs.
bool paintsBase(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::GroupBox && kind != ControlKind::Icon &&
           kind != ControlKind::CheckBox && kind != ControlKind::RadioButton;
}

// Done by the first window (the main window): its face and the readable texts become the application's;
// the buttons, lists, edits and indicators are the application's style's own drawing. A new edit lays its
// text out in the application's font before the window's reaches it, so another face would be loaded for
// nothing; and a palette of the window's own is copied into each control, which then misses the style's
// cache of drawn lists and buttons at every paint. The palette is made again for a window opened after the
// desktop's palette changed (a dark theme chosen meanwhile).
void adoptApplicationLook(const QFont& font) {
    static const bool fontAdopted = [&font] {
        QApplication::setFont(font);
        return true;
    }();
    (void)fontAdopted;
    static std::optional<QPalette> adopted; // a palette made is never the platform's own
    if (adopted && QApplication::palette() == *adopted) return;
    adopted = withReadableTexts(QApplication::palette());
    QApplication::setPalette(*adopted);
}

// The look is adopted before the first window exists: a window made before it would take the change
// as an event after its controls were built, and work out the palette of every control again.
QWidget* adoptingApplicationLook(const DialogTemplate& t, QWidget* parent) {
    adoptApplicationLook(dialogFont(t).font);
    return parent;
}

} // namespace

DialogWindow::DialogWindow(CDialogEx& dlg, QWidget* parent)
    : QDialog(adoptingApplicationLook(dlg.templ(), parent), flagsOf(dlg.templ())), dlg_(dlg), guard_(dlg),
      font_(dialogFont(dlg.templ())), shownBigIcon_(applicationIcon()), shownSmallIcon_(applicationIcon()) {
    setFont(font_.font);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    const CRect client = dialogUnitsToPixels(font_.base, 0, 0, dlg.templ().cx, dlg.templ().cy);
    setFixedSize(client.Width(), client.Height());
    setSizeGripEnabled(false);
    followAccessibleListSelection();
    installAccessibleControls();
    buildControls();
}

DialogWindow::~DialogWindow() {
    // Widgets go before the dialog's state does; nothing they raise on the way may reach the dialog.
    guard_.shutInput();
}

void DialogWindow::buildControls() {
    for (auto& owned : dlg_.controls()) {
        Control& c = *owned;
        Entry e;
        e.control = &c;
        e.widget = createControlWidget(c, font_.base, this);
        e.look = lookOf(*e.widget);
        positions_.insert(e.widget, static_cast<int>(entries_.size()));
        entries_.push_back(e);
    }
    std::vector<QWidget*> widgets;
    widgets.reserve(entries_.size());
    for (const Entry& e : entries_)
        widgets.push_back(e.widget);
    nameControlsForScreenReaders(dlg_.templ(), widgets);
    // What each control does on the camera: its tool tip, which Qt also gives screen readers as the
    // control's description where none is set.
    const auto meanings = controlMeanings(dlg_.templ());
    for (std::size_t i = 0; i < entries_.size() && i < meanings.size(); ++i)
        entries_[i].widget->setToolTip(toQString(meanings[i]));
    // Group boxes frame the controls from behind and never take their clicks.
    for (Entry& e : entries_)
        if (e.control->kind() == ControlKind::GroupBox) e.widget->lower();
    // Tab order is template order, over the tab stops only.
    QWidget* last = nullptr;
    for (Entry& e : entries_) {
        if (!e.control->hasStyle(TabStop) || e.control->kind() == ControlKind::GroupBox) continue;
        if (last) setTabOrder(last, e.widget);
        last = e.widget;
    }
    for (Entry& e : entries_) {
        connectInput(e);
        e.widget->installEventFilter(this);
    }
}

// Every change of a widget's value reaches the dialog, whatever made it: the mouse, the keyboard, paste,
// drag and drop, undo, an input method or the accessibility interface. Changes the dialog itself makes
// arrive while mirroring and are not input.
void DialogWindow::connectInput(Entry& e) {
    Control* c = e.control;
    switch (c->kind()) {
    case ControlKind::PushButton:
        connect(static_cast<QAbstractButton*>(e.widget), &QAbstractButton::clicked, this,
                [this, c] { deliver([this, c] { dlg_.userClick(c->id()); }); });
        break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        // A click leaves the widget's check alone (the dialog sets it) and comes as clicked; any other
        // way of setting the check, such as the accessibility interface's toggle, comes as toggled.
        // Either is the user's click.
        auto* button = static_cast<QAbstractButton*>(e.widget);
        connect(button, &QAbstractButton::clicked, this,
                [this, c] { deliver([this, c] { dlg_.userClick(c->id()); }); });
        // The click runs after the call that set the check has returned: its handler may run a modal
        // dialog, which must not hold the caller.
        connect(button, &QAbstractButton::toggled, this, [this, c] {
            if (guard_.isMirroring()) return;
            mirrorControl(*c); // the click decides what the button shows, as it does for the mouse
            QMetaObject::invokeMethod(
                this, [this, c] { deliver([this, c] { dlg_.userClick(c->id()); }); }, Qt::QueuedConnection);
        });
        break;
    }
    case ControlKind::DropList: {
        auto* combo = static_cast<QComboBox*>(e.widget);
        const std::size_t at = static_cast<std::size_t>(c->index());
        // A new position, however it came, is the user's pick. A pick in the open list or by the keys
        // also activates the list right after the change (with the position the dialog may have set
        // meanwhile): that activation is the same pick, not a second one. It arrives before the event
        // loop runs again; anything later is a pick of its own.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c, at](int index) {
            if (guard_.isMirroring()) return;
            deliver([this, c, index] { dlg_.userSelect(c->id(), index); });
            entries_[at].changeDelivered = true;
            QMetaObject::invokeMethod(
                this, [this, at] { entries_[at].changeDelivered = false; }, Qt::QueuedConnection);
        });
        // Picking the entry already shown changes nothing but is still a pick.
        connect(combo, &QComboBox::activated, this, [this, c, at](int index) {
            if (std::exchange(entries_[at].changeDelivered, false)) return;
            deliver([this, c, index] { dlg_.userSelect(c->id(), index); });
        });
        break;
    }
    case ControlKind::Edit:
        connect(static_cast<QLineEdit*>(e.widget), &QLineEdit::textChanged, this,
                [this, c](const QString& text) {
                    deliver([this, c, &text] { dlg_.userType(c->id(), text.toStdU16String()); });
                });
        break;
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        break;
    }
}

QWidget* DialogWindow::widgetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
    return entries_[static_cast<std::size_t>(index)].widget;
}

QWidget* DialogWindow::widgetFor(int id) const {
    for (const Entry& e : entries_)
        if (e.control->id() == id) return e.widget;
    return nullptr;
}

int DialogWindow::indexOf(const QObject* widget) const {
    // Asked for every event of every widget: a look-up, not a walk.
    return positions_.value(widget, -1);
}

int dialogControlIndex(const QObject* object) {
    // Asked for every object that gets an accessibility interface. A window being taken down is no
    // longer a DialogWindow by then, and its controls no longer count.
    const auto* w = qobject_cast<const QWidget*>(object);
    const auto* window = w ? dynamic_cast<const DialogWindow*>(w->parentWidget()) : nullptr;
    return window ? window->indexOf(w) : -1;
}

void DialogWindow::mirrorAll() {
    guard_.mirrorAll([this](Control& c) { mirrorControl(c); }, [this] { mirrorDialog(); });
}

void DialogWindow::mirrorControl(Control& c) {
    const int at = guard_.positionOf(c);
    if (at < 0) return;
    Entry& e = entries_[static_cast<std::size_t>(at)];
    const auto mirroring = guard_.mirroring();
    mirrorControlState(c, *e.widget, e.mirrored);
    applyColour(e);
    applySelection(e, false);
}

void DialogWindow::mirrorDialog() {
    if (!guard_.showsChanges()) return;
    const auto mirroring = guard_.mirroring();
    const QString title = toQString(dlg_.windowText());
    if (windowTitle() != title) setWindowTitle(title);
    const Icon* big = dlg_.icon(true);
    const Icon* small = dlg_.icon(false);
    if ((big || small) && (big != shownBigIcon_ || small != shownSmallIcon_)) {
        setWindowIcon(toQIcon(big, small));
        shownBigIcon_ = big;
        shownSmallIcon_ = small;
    }
    applyFocus();
    update();
}

void DialogWindow::applyColour(Entry& e) {
    Control& c = *e.control;
    ColourAnswer answer;
    CtlColorDC dc;
    BrushRef brush;
    answer.isStatic = CDialogEx::ctlColorCategory(c) == CtlColor::Static;
    if (answer.isStatic) {
        brush = dlg_.ctlColorFor(c, dc);
        answer.kind = brush.kind;
        answer.brushSet = brush.brush != nullptr;
        answer.brushColour = brush.brush ? brush.brush->colour() : 0;
        answer.textColourSet = dc.textColourSet;
        answer.textColour = dc.textColourSet ? dc.textColour : 0;
    }
    if (e.shownColour == answer) return;
    e.shownColour = answer;
    if (!answer.isStatic)
        restoreLook(*e.widget, e.look);
    else
        applyStaticColour(*e.widget, paintsBase(c.kind()), c.kind() == ControlKind::GroupBox, e.look, brush,
                          dc);
}

void DialogWindow::applySelection(Entry& e, bool force) {
    if (e.control->kind() != ControlKind::Edit) return;
    const int start = e.control->selStart();
    const int end = e.control->selEnd();
    if (!force && start == e.selStart && end == e.selEnd) return;
    e.selStart = start;
    e.selEnd = end;
    auto* edit = static_cast<QLineEdit*>(e.widget);
    // An empty selection is where the core left the caret after a text change: the widget's own caret
    // is the better one then.
    if (end < 0)
        edit->selectAll();
    else if (end > start)
        edit->setSelection(start, end - start);
}

void DialogWindow::applyFocus() {
    QWidget* w = widgetFor(dlg_.focusId());
    if (!w || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus || focusWidget() == w) return;
    w->setFocus(Qt::OtherFocusReason);
    const int index = indexOf(w);
    if (index >= 0) applySelection(entries_[static_cast<std::size_t>(index)], true);
}

void DialogWindow::takeKeyboardBack() {
    if (!isVisible()) return;
    // Qt hands the keyboard to no window once a box without a parent closes, and a window manager may
    // hand it to another program: the window asks for it back.
    activateWindow();
    QWidget* w = widgetFor(dlg_.focusId());
    // As the active window's focus: an edit keeps its text unselected, as it was before the box.
    if (w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::ActiveWindowFocusReason);
}

void DialogWindow::deliver(const std::function<void()>& input) {
    if (!guard_.takesInput()) return;
    input();
    // The dialog may have changed state that it did not report (a radio button clicked while checked
    // stays checked): mirror everything, so the widgets show the dialog's truth.
    mirrorAll();
    if (dlg_.isEnded()) quitModal();
}

void DialogWindow::runModal() {
    show();
    activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    while (!dlg_.isEnded())
        loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    hide();
}

void DialogWindow::quitModal() {
    if (loop_) loop_->quit();
}

void DialogWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtPainterDC dc(painter);
    dlg_.OnPaint(dc);
}

bool DialogWindow::handleKey(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        deliver([this] { dlg_.userEnter(); });
        return true;
    case Qt::Key_Escape:
        deliver([this] { dlg_.userCancel(); });
        return true;
    case Qt::Key_F1:
        deliver([this] { dlg_.userHelp(); });
        return true;
    default:
        return false;
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event)) event->ignore(); // not QDialog's: it would accept or reject on its own
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore(); // the dialog decides whether it ends
    deliver([this] { dlg_.userCancel(); });
}

void DialogWindow::reject() {
    deliver([this] { dlg_.userCancel(); });
}

// The system menu's own items have no counterpart here; the items a dialog appends to it are offered
// on the window's context menu.
void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    const auto& items = dlg_.GetSystemMenu()->items();
    bool any = false;
    for (const SystemMenuItem& item : items)
        any = any || !item.separator;
    if (!any) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    for (const SystemMenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(toQString(item.text));
        action->setData(item.id);
    }
    const QAction* chosen = menu.exec(event->globalPos());
    if (!chosen) return;
    const unsigned id = chosen->data().toUInt();
    deliver([this, id] { dlg_.userSystemCommand(id); });
}

// An edit reached by Tab selects its whole text, as the original platform's does; Qt's does so while it
// takes the focus, before the focus is announced to assistive technology, and a screen reader then reads
// the selection of a box it has not named yet ("10 selected", then the box). The edit takes the focus
// plainly here and selects right after, once the focus is known.
bool DialogWindow::takeFocusBeforeSelecting(QObject* watched, QFocusEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const Qt::FocusReason reason = event->reason();
    if (!edit || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
                  reason != Qt::ShortcutFocusReason))
        return false;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(edit, &plain); // through this filter again: the dialog learns the focus
    QMetaObject::invokeMethod(
        edit,
        [edit] {
            if (edit->hasFocus() && !edit->hasSelectedText()) edit->selectAll();
        },
        Qt::QueuedConnection);
    return true;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every event of every control passes here; only keys and focus are the window's business.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)
        return QDialog::eventFilter(watched, event);
    const int index = indexOf(watched);
    if (index < 0) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusIn &&
        takeFocusBeforeSelecting(watched, static_cast<QFocusEvent*>(event)))
        return true;
    // The focus changes nothing any widget shows: the dialog only learns where it is.
    if (event->type() == QEvent::FocusIn && guard_.takesInput())
        dlg_.userFocus(entries_[static_cast<std::size_t>(index)].control->id());
    return QDialog::eventFilter(watched, event);
}
