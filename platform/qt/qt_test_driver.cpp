// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/qt_test_driver.h"

#include "platform/dialog.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/event_loop_choice.h"
#include "platform/qt/qt_paint.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>

namespace {

// Marks a window, box or menu the filter has already dealt with. A widget hidden and shown again
// gets a second Show event, which would otherwise use up another script or answer.
constexpr const char* HANDLED_PROPERTY = "tarnwickDriverSeen";

// Qt gives keyboard focus only inside the active window: activate it as the user's click would.
void activate(QWidget* window) {
    if (window->isActiveWindow()) return;
    // A failure is not reported: after the last pass the caller goes on, with the window possibly
    // still inactive.
    window->activateWindow();
    // Activation arrives from the platform as an event; a bounded number of passes lets it through.
    for (int pass = 0; pass < 10 && !window->isActiveWindow(); ++pass)
        QCoreApplication::processEvents();
}

// Both events go straight to the target, with or without focus, and are handled before sendEvent
// returns. Whatever the press sets off, even a nested modal run, is over before the release is
// sent, so the target has to outlive its own key press.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Sends the press and release straight to the widget, at its centre, so nothing lying over it on
// the screen can take them. A disabled widget ignores both, as it ignores a user's click.
void clickWidget(QWidget* w) {
    const QPointF centre = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The last two arguments before the modifiers are the button that changed and the buttons
    // still down; after the release none is down.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// 'c' gives Key_A + 2, which is Key_C, the same key as 'C'. A character outside printable ASCII
// gets Key_unknown; sendKey still carries the character itself in the event's text.
int keyFor(QChar ch) {
    const char16_t u = ch.unicode();
    if (u >= u'a' && u <= u'z') return Qt::Key_A + (u - u'a');
    if (u >= 0x20 && u < 0x7F) return u; // Qt's keys for printable ASCII are their upper-case codes
    return Qt::Key_unknown;
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

// A box with no icon at all falls into the default and is recorded as Information.
MbIcon iconOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return MbIcon::Warning;
    case QMessageBox::Question:
        return MbIcon::Question;
    case QMessageBox::Critical:
        return MbIcon::Stop;
    default:
        return MbIcon::Information;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The driver's watch on the application: windows, message boxes and menus as they are shown.

struct QtTestDriver::Hooks : QObject {
    explicit Hooks(QtTestDriver& driver) : d(driver) {}

    // The driver owns this object and deletes it in its destructor, so the reference stays valid
    // for as long as the filter is installed.
    QtTestDriver& d;
    std::function<void(QMenu&)> onMenu; // set while a handle has a context menu open

    // Installed on the application object, so it sees the events of every widget before they
    // arrive. It returns false on every path: it watches and schedules work but never swallows an
    // event. The first Show of a dialog, message box or menu is recorded or acted on here, and the
    // input that answers it is left to a zero timer.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched->property(HANDLED_PROPERTY).toBool()) return false;
        // DialogWindow declares no Q_OBJECT, so qobject_cast could not tell it from another
        // QDialog; dynamic_cast can.
        if (auto* window = dynamic_cast<DialogWindow*>(watched)) {
            window->setProperty(HANDLED_PROPERTY, true);
            d.opened.push_back(window->dialog().templ().id);
            // The Show event has not reached the window yet, so the script waits for the next turn
            // of an event loop. With the window as the timer's context, the call is dropped if the
            // window is destroyed first.
            QTimer::singleShot(0, window, [this, window] { runScript(*window); });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            box->setProperty(HANDLED_PROPERTY, true);
            answer(*box);
        } else if (auto* menu = qobject_cast<QMenu*>(watched)) {
            menu->setProperty(HANDLED_PROPERTY, true);
            // Copied at the time of showing, because withContextMenu clears onMenu when its event
            // returns, while the timer still needs the action the menu was opened for.
            std::function<void(QMenu&)> act = onMenu;
            QTimer::singleShot(0, menu, [this, menu, act] {
                if (act)
                    act(*menu);
                else {
                    // Recorded and closed, so that a menu nobody chooses from cannot hold up the
                    // test in its own event loop.
                    d.problems.push_back("a menu opened that no script chose from");
                    menu->close();
                }
            });
        }
        return false;
    }

    // Plays the next queued script on a dialog that has just been shown. Whatever happens, the
    // dialog has ended when this returns, so its modal run can finish; a wrong or forgotten dialog
    // becomes an entry in `problems` instead of a hanging test.
    void runScript(DialogWindow& window) {
        CDialogEx& dlg = window.dialog();
        const int id = dlg.templ().id;
        // The dialog may have ended between its Show event and this timer; the script then stays
        // in the queue.
        if (dlg.isEnded()) return;
        // With a different id at the front, the expected script is not removed, so it can still
        // meet its own dialog later.
        if (d.scripts_.empty() || d.scripts_.front().templateId != id) {
            d.problems.push_back("unexpected dialog " + std::to_string(id) +
                                 (d.scripts_.empty()
                                      ? std::string()
                                      : " (expected " + std::to_string(d.scripts_.front().templateId) + ")"));
            dlg.EndDialog(IDCANCEL);
            return;
        }
        // Taken off the queue before it runs: the script may open a further dialog, whose own
        // runScript then has to find the next script at the front, not this one again.
        Script script = std::move(d.scripts_.front().script);
        d.scripts_.pop_front();
        QtDialogHandle handle(window);
        // An empty script is allowed and does nothing, so its dialog is reported below as left
        // open.
        if (script) script(handle);
        if (!dlg.isEnded()) {
            d.problems.push_back("dialog " + std::to_string(id) + " left open by its script");
            dlg.EndDialog(IDCANCEL);
        }
    }

    // Records the box at once, while it is being shown, then schedules the click or key press that
    // closes it. Queued answers are used in order, one for each box.
    void answer(QMessageBox& box) {
        // The presence of a Yes button decides the kind: a box with one is recorded as YesNo, any
        // other as Ok.
        const bool yesNo = box.button(QMessageBox::Yes) != nullptr;
        // The owner is recorded by its template id, or as 0 when the box's parent is not one of
        // our dialog windows.
        const auto* owner = dynamic_cast<const DialogWindow*>(box.parentWidget());
        d.messageBoxes.push_back({box.text().toStdU16String(), box.windowTitle().toStdU16String(),
                                  yesNo ? MbButtons::YesNo : MbButtons::Ok, iconOf(box.icon()),
                                  owner ? owner->dialog().templ().id : 0});
        // Without a queued answer the box gets No, or OK if it has no Yes button. Unlike an
        // unexpected dialog, this is not recorded as a problem.
        int answer = yesNo ? IDNO : IDOK;
        if (!d.messageAnswers_.empty()) {
            const Answer queued = d.messageAnswers_.front();
            d.messageAnswers_.pop_front();
            // With Enter the outcome is left to the box: its focused or default button decides,
            // which is how a test checks the default.
            if (queued.enterKey) {
                QTimer::singleShot(0, &box, [this, &box] { pressEnterOn(box); });
                return;
            }
            answer = queued.answer;
        }
        // Any value other than IDYES and IDNO asks for the OK button.
        const QMessageBox::StandardButton which = answer == IDYES  ? QMessageBox::Yes
                                                  : answer == IDNO ? QMessageBox::No
                                                                   : QMessageBox::Ok;
        QAbstractButton* button = box.button(which);
        // The queued answer does not suit the box, such as IDYES for a box with just OK. The
        // mismatch is noted and a button the box does have is pressed, so that it still closes.
        if (!button) {
            d.problems.push_back("message box has no button for answer " + std::to_string(answer));
            button = box.button(yesNo ? QMessageBox::No : QMessageBox::Ok);
        }
        // Clicked from the event loop, since the box is still being shown here; if the box is
        // destroyed first, the timer goes with it.
        QTimer::singleShot(0, &box, [button] { clickWidget(button); });
    }

    void pressEnterOn(QMessageBox& box) {
        // The platform activates a box as it is shown; its events may still be on their way.
        for (int pass = 0; pass < 10 && QApplication::activeWindow() != &box; ++pass)
            QCoreApplication::processEvents();
        // Asks the application, not the box, where the focus is: the box remembers a focus widget
        // of its own even while another window has the keyboard.
        QWidget* target = QApplication::focusWidget();
        if (QApplication::activeWindow() != &box || !target || target->window() != &box) {
            // The Return key is still sent, to the box itself, so that the failure is recorded
            // without leaving the box open.
            d.problems.push_back("a message box shown without the keyboard");
            target = &box;
        }
        sendKey(target, Qt::Key_Return);
    }
};

namespace {
// Gives the dialog handles, which know just their window, a way to the current driver's onMenu. It
// is null while no driver exists, and withContextMenu then does nothing.
QtTestDriver::Hooks* activeHooks = nullptr;
} // namespace

namespace {

// The handler that was installed before quietOffscreenNotes; messages that are not dropped are
// passed on to it.
QtMessageHandler defaultMessageHandler = nullptr;

// The offscreen platform reports each window feature it lacks (raising, keyboard grabs); tests do not
// need them, and the reports would bury what matters.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (defaultMessageHandler) defaultMessageHandler(type, context, message);
}

} // namespace

// Can be called before every test: once an application object exists, whoever made it, the call
// returns at once.
void ensureQtApplication() {
    if (QCoreApplication::instance()) return;
    // A platform already named in the environment wins, so the tests can also run on real windows.
    // It must be set before the QApplication is made, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(quietOffscreenNotes);
    // QApplication keeps a reference to argc and the argv pointers for its whole life, so they
    // must not be locals of this call.
    static int argc = 1;
    static char name[] = "tarnwick-tests";
    static char* argv[] = {name, nullptr};
    // Kept for the life of the process: Qt supports one application object, created once. It runs the
    // event loop the program runs.
    const bool ownLoop = chooseQtsOwnEventLoop();
    static QApplication* app = new QApplication(argc, argv);
    forgetEventLoopChoice(ownLoop);
    QApplication::setQuitOnLastWindowClosed(false);
    (void)app;
}

// Makes the application, puts the test's window system in place of the current one, and starts
// watching. The previous window system is kept for the destructor, so drivers that overlap have to
// be destroyed in the reverse order of their making.
QtTestDriver::QtTestDriver() : previous_(nullptr), hooks_(nullptr) {
    ensureQtApplication();
    previous_ = setWindowSystem(&windows_);
    hooks_ = new Hooks(*this);
    activeHooks = hooks_;
    QCoreApplication::instance()->installEventFilter(hooks_);
    // Stands in for the file dialog: the request is recorded first, then one queued answer is
    // used. An empty optional means the user cancelled, which is also the result when no answer is
    // queued.
    windows_.setFileDialogAnswer([this](const FileDialogRequest& request) -> std::optional<std::string> {
        fileDialogs.push_back(request);
        if (fileAnswers_.empty()) {
            problems.push_back("unexpected file dialog");
            return std::nullopt;
        }
        std::optional<std::string> path = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
        return path;
    });
}

// Undoes the constructor's steps. The filter is removed before the hooks are deleted, and
// activeHooks is cleared just when it still points to these hooks, so that a driver made later
// keeps its own.
QtTestDriver::~QtTestDriver() {
    QCoreApplication::instance()->removeEventFilter(hooks_);
    if (activeHooks == hooks_) activeHooks = nullptr;
    delete hooks_;
    setWindowSystem(previous_);
}

// Scripts are used in the order they were added, and the next dialog shown has to have this
// template id. A dialog opened from inside another's script is queued after it.
void QtTestDriver::expectDialog(int templateId, Script script) {
    scripts_.push_back({templateId, std::move(script)});
}

// Shares one queue with answerMessageBoxWithEnter, so the order of calls to the two is the order
// of the boxes.
void QtTestDriver::answerMessageBox(int answer) {
    messageAnswers_.push_back({answer, false});
}

// The 0 is never read: the flag makes answer() press Enter before it looks at the number.
void QtTestDriver::answerMessageBoxWithEnter() {
    messageAnswers_.push_back({0, true});
}

void QtTestDriver::answerFileDialog(std::optional<std::string> path) {
    fileAnswers_.push_back(std::move(path));
}

// ---------------------------------------------------------------------------------------------------

QtDialogHandle::QtDialogHandle(DialogWindow& window) : window_(&window) {}

CDialogEx& QtDialogHandle::dialog() const {
    return window_->dialog();
}

int QtDialogHandle::templateId() const {
    return window_->dialog().templ().id;
}

// An id without a widget is passed over silently; exists() tells a test whether the control is
// there.
void QtDialogHandle::click(int id) {
    QWidget* w = window_->widgetFor(id);
    if (!w) return;
    activate(window_);
    clickWidget(w);
}

namespace {

void focusEdit(DialogWindow* window, QWidget* w) {
    activate(window);
    // The reason matters: a line edit selects its whole text when focused by Tab but not by the
    // mouse, and a selection would be overwritten by the first key typed.
    if (w->isEnabled()) w->setFocus(Qt::MouseFocusReason);
}

void typeInto(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text.at(i));
        // A character above U+FFFF takes two UTF-16 units; both go into one key event, because
        // half a pair is not a character. "a" followed by an emoji is three units but two key
        // events.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) unit += text.at(++i);
        sendKey(w, keyFor(unit.at(0)), Qt::NoModifier, unit);
    }
}

} // namespace

void QtDialogHandle::typeText(int id, const std::string& text) {
    QWidget* w = window_->widgetFor(id);
    if (!qobject_cast<QLineEdit*>(w)) return;
    focusEdit(window_, w);
    // End puts the cursor behind the existing text and drops any selection, so the new text is
    // appended.
    sendKey(w, Qt::Key_End);
    typeInto(w, QString::fromStdString(text));
}

void QtDialogHandle::replaceText(int id, const std::string& text) {
    QWidget* w = window_->widgetFor(id);
    if (!qobject_cast<QLineEdit*>(w)) return;
    focusEdit(window_, w);
    // With everything selected, the first character typed replaces the old text. An empty new text
    // types nothing, so Delete has to remove the selection instead.
    sendKey(w, Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        sendKey(w, Qt::Key_Delete);
    else
        typeInto(w, QString::fromStdString(text));
}

// Goes through the open list, as a user does, so that the dialog hears of the pick as input.
// Setting the box's index directly would emit no activation, and neither would it show that the
// list can be opened.
void QtDialogHandle::pick(int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(window_->widgetFor(id));
    if (!combo || !combo->isEnabled()) return;
    activate(window_);
    combo->setFocus(Qt::MouseFocusReason);
    sendKey(combo, Qt::Key_F4); // opens the list, as a click on the box does
    QAbstractItemView* view = combo->view();
    // The list did not open, for example because it has no entries, so there is nothing to pick
    // from.
    if (!view || !view->isVisible()) return;
    view->setCurrentIndex(combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex()));
    // Return in the open list activates the current row and closes the list, even when that row
    // was the box's entry before.
    sendKey(view, Qt::Key_Return);
}

namespace {
// Activates the window first, then takes the focus widget the window remembers. The press* methods
// thus work wherever the keyboard was, while the keyboard* methods fail if it is elsewhere.
QWidget* keyTarget(DialogWindow* window) {
    activate(window);
    QWidget* f = window->focusWidget();
    return f ? f : window;
}
} // namespace

void QtDialogHandle::pressEnter() {
    sendKey(keyTarget(window_), Qt::Key_Return);
}

void QtDialogHandle::pressEscape() {
    sendKey(keyTarget(window_), Qt::Key_Escape);
}

void QtDialogHandle::pressTab(bool backwards) {
    // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
    sendKey(keyTarget(window_), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
            backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void QtDialogHandle::closeWindow() {
    window_->close();
}

namespace {

// Where the keyboard is, if it is in this window: its focus widget, or the window itself.
QWidget* keyboardIn(DialogWindow* window) {
    // Activation and focus arrive as events; the time a user takes to type lets them through.
    QCoreApplication::processEvents();
    // Another window, or none, has the keyboard: the user's keys would not arrive here, and the
    // callers report that as false.
    if (QApplication::activeWindow() != window) return nullptr;
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == window ? f : window;
}

} // namespace

// Does not activate the window, so false shows that the program failed to give it the keyboard.
// The target is fixed before the first character; the rest follows it there even if the focus
// moves meanwhile.
bool QtDialogHandle::keyboardType(const std::string& text) {
    QWidget* target = keyboardIn(window_);
    if (!target) return false;
    typeInto(target, QString::fromStdString(text));
    return true;
}

// A count of 0 sends nothing and still tells whether the keyboard is in this window.
bool QtDialogHandle::keyboardErase(int count) {
    QWidget* target = keyboardIn(window_);
    for (int i = 0; target && i < count; ++i)
        sendKey(target, Qt::Key_Backspace);
    return target != nullptr;
}

bool QtDialogHandle::keyboardEnter() {
    QWidget* target = keyboardIn(window_);
    if (target) sendKey(target, Qt::Key_Return);
    return target != nullptr;
}

bool QtDialogHandle::keyboardEscape() {
    QWidget* target = keyboardIn(window_);
    if (target) sendKey(target, Qt::Key_Escape);
    return target != nullptr;
}

bool QtDialogHandle::keyboardHelp() {
    QWidget* target = keyboardIn(window_);
    if (target) sendKey(target, Qt::Key_F1);
    return target != nullptr;
}

// Gives 0 when the keyboard is outside this window or on something that is not a control. A
// position found can index controls() directly, since both follow the template's order.
int QtDialogHandle::keyboardFocusId() const {
    const int index = window_->indexOf(keyboardIn(window_));
    return index < 0 ? 0 : window_->dialog().controls()[static_cast<std::size_t>(index)]->id();
}

namespace {

// Opens the window's context menu with a right-click on its top-left corner and lets act() deal with it.
void withContextMenu(DialogWindow* window, const std::function<void(QMenu&)>& act) {
    if (!activeHooks) return;
    // The callers' actions write to their local variables by reference, so the menu has to be
    // shown and dealt with before sendEvent returns. The hook is set first, because it is read at
    // the moment the menu is shown.
    activeHooks->onMenu = act;
    activate(window);
    const QPoint at(1, 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    activeHooks->onMenu = nullptr;
}

} // namespace

bool QtDialogHandle::chooseSystemMenuItem(unsigned id) {
    bool found = false;
    withContextMenu(window_, [&found, id](QMenu& menu) {
        // Separators are skipped because an action without data reads as 0 and would match an id
        // of 0.
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && action->data().toUInt() == id) {
                menu.setActiveAction(action);
                sendKey(&menu, Qt::Key_Return);
                found = true;
                return;
            }
        // No entry has this id: the menu is closed so that its run ends, and the caller gets
        // false.
        menu.close();
    });
    return found;
}

std::vector<std::string> QtDialogHandle::systemMenuTexts() {
    std::vector<std::string> texts;
    withContextMenu(window_, [&texts](QMenu& menu) {
        // A separator is listed as an empty string, so the positions in the result match those in
        // the menu.
        for (const QAction* action : menu.actions())
            texts.push_back(action->isSeparator() ? std::string() : utf8(action->text()));
        menu.close();
    });
    return texts;
}

bool QtDialogHandle::exists(int id) const {
    return window_->widgetFor(id) != nullptr;
}

// The text is returned as it was set, with any '&' for a mnemonic still in it. A missing control
// and a widget of another kind both give an empty string.
std::string QtDialogHandle::text(int id) const {
    const QWidget* w = window_->widgetFor(id);
    if (const auto* l = qobject_cast<const QLabel*>(w)) return utf8(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return utf8(b->text());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return utf8(e->text());
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return utf8(c->currentText());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return utf8(g->title());
    return {};
}

// Differs from text() for an edit that masks its input: this is what the user sees, such as dots,
// not the content.
std::string QtDialogHandle::shownText(int id) const {
    if (const auto* e = qobject_cast<const QLineEdit*>(window_->widgetFor(id))) return utf8(e->displayText());
    return text(id);
}

std::string QtDialogHandle::selectedText(int id) const {
    const auto* e = qobject_cast<const QLineEdit*>(window_->widgetFor(id));
    return e ? utf8(e->selectedText()) : std::string();
}

bool QtDialogHandle::checked(int id) const {
    const auto* b = qobject_cast<const QAbstractButton*>(window_->widgetFor(id));
    return b && b->isChecked();
}

// Also false for a missing control, and for a control whose parent is disabled.
bool QtDialogHandle::enabled(int id) const {
    const QWidget* w = window_->widgetFor(id);
    return w && w->isEnabled();
}

// -1 stands both for a list without a current entry and for an id that is not a list.
int QtDialogHandle::currentIndex(int id) const {
    const auto* c = qobject_cast<const QComboBox*>(window_->widgetFor(id));
    return c ? c->currentIndex() : -1;
}

std::vector<std::string> QtDialogHandle::items(int id) const {
    std::vector<std::string> result;
    if (const auto* c = qobject_cast<const QComboBox*>(window_->widgetFor(id)))
        for (int i = 0; i < c->count(); ++i)
            result.push_back(utf8(c->itemText(i)));
    return result;
}

int QtDialogHandle::maxLength(int id) const {
    const auto* e = qobject_cast<const QLineEdit*>(window_->widgetFor(id));
    return e ? e->maxLength() : 0;
}

bool QtDialogHandle::isDefaultButton(int id) const {
    const auto* b = qobject_cast<const QPushButton*>(window_->widgetFor(id));
    return b && b->isDefault();
}

std::string QtDialogHandle::accessibleName(int id) const {
    const QWidget* w = window_->widgetFor(id);
    return w ? utf8(w->accessibleName()) : std::string();
}

std::string QtDialogHandle::toolTip(int id) const {
    const QWidget* w = window_->widgetFor(id);
    return w ? utf8(w->toolTip()) : std::string();
}

// The focus the window remembers, whether it is active or not; keyboardFocusId asks for the real
// keyboard.
int QtDialogHandle::focusedId() const {
    const int index = window_->indexOf(window_->focusWidget());
    return index < 0 ? 0 : window_->dialog().controls()[static_cast<std::size_t>(index)]->id();
}

std::string QtDialogHandle::title() const {
    return utf8(window_->windowTitle());
}

DialogBaseUnits QtDialogHandle::baseUnits() const {
    return window_->baseUnits();
}

CSize QtDialogHandle::clientSize() const {
    return {window_->width(), window_->height()};
}

int QtDialogHandle::controlCount() const {
    return static_cast<int>(window_->dialog().controls().size());
}

std::optional<CRect> QtDialogHandle::geometryAt(int index) const {
    const QWidget* w = window_->widgetAt(index);
    if (!w) return std::nullopt;
    const QRect g = w->geometry();
    // The right and bottom edges lie just outside the widget, whereas QRect::right() is the last
    // pixel inside: left 10 and width 50 give 60, not 59.
    return CRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Compares the lines a label's text needs at its present width with the lines its height has room
// for, so that a test can find cut-off labels.
std::optional<QtDialogHandle::LabelText> QtDialogHandle::labelTextAt(int index) const {
    const auto* l = qobject_cast<const QLabel*>(window_->widgetAt(index));
    if (!l || l->text().isEmpty()) return std::nullopt;
    const QRect room = l->contentsRect();
    const QFontMetrics m = l->fontMetrics();
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // The height is practically unlimited, so the text wraps by the width alone and the result
    // shows what it really needs.
    const QRect used = m.boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text());
    const int spacing = std::max(1, m.lineSpacing());
    LabelText t;
    t.width = used.width();
    t.room = room.width();
    // Rounded to the nearest line, as the measured height need not be a multiple of the spacing:
    // at spacing 16, a height of 30 gives 38 / 16 = 2 lines.
    t.lines = std::max(1, (used.height() + spacing / 2) / spacing);
    // The first line needs its ascent, each further one a full spacing: with height 40, ascent 12
    // and spacing 16 that is 28 / 16 + 1 = 2. A descent cut off at the bottom is not counted
    // against a line.
    t.linesShown = room.height() < m.ascent() ? 0 : (room.height() - m.ascent()) / spacing + 1;
    return t;
}

// Gives the width the text needs and the width it has, for group boxes and buttons. Other widgets
// and empty texts give nothing; labels are measured by labelTextAt.
std::optional<QtDialogHandle::TextFit> QtDialogHandle::textFitAt(int index) const {
    QWidget* w = window_->widgetAt(index);
    if (!w) return std::nullopt;
    const QFontMetrics m = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = g->alignment();
        // The style is asked for the title's place, so its own indent counts: a label from 9 to 58
        // needs 58 + 1 + 9 = 68 pixels of the box's width.
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The title keeps the frame's margin on its right as on its left.
        return TextFit{label.right() + 1 + label.left(), g->width()};
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b->text().isEmpty()) return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // Check boxes and radio buttons need their own element, because their contents start after the
    // indicator, which takes room from the text.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = style->subElementRect(contents, &opt, b);
    // Each '&' is removed before measuring, as the mnemonic mark is not drawn: "&Open" is measured
    // as "Open".
    return TextFit{m.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))), room.width()};
}

// The name comes from Qt's meta-object, so a subclass without Q_OBJECT shows up under its nearest
// base that has one.
std::string QtDialogHandle::widgetClassAt(int index) const {
    const QWidget* w = window_->widgetAt(index);
    return w ? w->metaObject()->className() : std::string();
}

COLORREF QtDialogHandle::pixel(int x, int y) const {
    // Renders the window and its children into an image on each call, so it works without a
    // visible screen, but is slow for reading many pixels.
    const QImage image = window_->grab().toImage();
    return toColorRef(image.pixelColor(x, y));
}

COLORREF QtDialogHandle::iconPixel(int x, int y) const {
    const QIcon icon = window_->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Asks for the first size the icon lists, so that an image is read at its own size, not
    // scaled; the system icon size serves an icon that lists none.
    const QImage image = icon.pixmap(sizes.isEmpty() ? QSize(SM_CXICON, SM_CYICON) : sizes.first()).toImage();
    return toColorRef(image.pixelColor(x, y));
}

// Written as PNG whatever the path's extension says; false means that the file could not be saved.
bool QtDialogHandle::saveImage(const std::string& path) const {
    return window_->grab().save(QString::fromStdString(path), "PNG");
}
