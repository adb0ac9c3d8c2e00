// SPDX-License-Identifier: Apache-2.0
// The dialog base: a window built from a dialog template, its controls addressed by id, a message map
// from (control id, notification) to handler, the modal run, and the data exchange hooks.
#pragma once

#include "platform/control.h"
#include "platform/dialog_template.h"
#include "platform/icon.h"
#include "platform/paint.h"
#include "platform/types.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CDataExchange;
struct TemplateCache;

enum class Notify { Clicked, SelChange };

// The system menu's items that a dialog appends (the window system decides where it shows them).
struct SystemMenuItem {
    bool separator = false;
    unsigned id = 0;
    std::u16string text;
};

class CMenu {
  public:
    void AppendSeparator() { items_.push_back({true, 0, {}}); }
    void AppendItem(unsigned id, std::u16string text) { items_.push_back({false, id, std::move(text)}); }
    const std::vector<SystemMenuItem>& items() const { return items_; }

  private:
    std::vector<SystemMenuItem> items_;
};

class CDialogEx {
  public:
    // parent: the owner window; nullptr takes the dialog that is running modally at the moment, if any.
    explicit CDialogEx(const DialogTemplate& tmpl, CDialogEx* parent = nullptr);
    virtual ~CDialogEx();
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    const DialogTemplate& templ() const { return *tmpl_; }
    CDialogEx* parent() const { return parent_; }

    // The modal run: returns IDOK, IDCANCEL or whatever EndDialog was given.
    int DoModal();
    void EndDialog(int result);
    bool isEnded() const { return ended_; }
    int result() const { return result_; }

    // Controls by id (nullptr when the template has none) and in template order.
    Control* GetDlgItem(int id);
    const Control* GetDlgItem(int id) const;
    Control& item(int id); // the control must exist
    const std::vector<Control*>& controls() const { return controls_; }

    // Convenience operations on controls by id.
    void SetDlgItemText(int id, std::u16string text) { item(id).setText(std::move(text)); }
    std::u16string GetDlgItemText(int id) const;
    void EnableDlgItem(int id, bool on) { item(id).enable(on); }
    int IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, int state) { item(id).setCheck(state); }

    // Data exchange: true moves control texts into members (reading), false shows the members.
    bool UpdateData(bool saveAndValidate = true);

    // Focus; for edits, putting the focus selects the whole text.
    void GotoDlgCtrl(int id);
    int focusId() const { return focusId_; }
    // The focus back on a control after another window had the keyboard (a message box): the window
    // becomes the active one again, and an edit keeps its selection.
    void returnFocus(int id);

    // Window title, icons, system menu.
    void SetWindowText(std::u16string title);
    const std::u16string& windowText() const { return title_; }
    void SetIcon(const Icon* icon, bool big);
    const Icon* icon(bool big) const { return big ? bigIcon_ : smallIcon_; }
    CMenu* GetSystemMenu() { return &systemMenu_; }

    // Painting helpers for the paint handlers.
    CRect GetClientRect() const;
    bool IsIconic() const;

    // --- user input, as the window system (or a test's script) delivers it ---
    void userClick(int id);                     // push button, radio button, check box
    void userSelect(int id, int index);         // pick a list entry; reports a selection change
    void userType(int id, std::u16string text); // replaces an edit's text, bound by its limit
    // An edit's text set by another program (WM_SETTEXT, UI Automation's SetValue): whole, as the limit
    // binds only typing, so that the exchange refuses a text too long with its message.
    void userSetText(int id, std::u16string text);
    void userEnter();                    // the Enter key
    void userCancel();                   // Escape or the close box
    void userSystemCommand(unsigned id); // an item of the system menu
    void userHelp();                     // F1, or Windows' Help command (WM_HELP)
    void userFocus(int id);              // focus moved by the user

    // Called by the window system when the dialog is created, before it is shown.
    void initialize();
    // Control colours for one control, as the window system asks for them.
    BrushRef ctlColorFor(Control& c, CtlColorDC& dc);
    static CtlColor ctlColorCategory(const Control& c);

    // Notifications that reach the window system (mirrors of state).
    void controlChanged(Control& c);

    // Dispatch of a command: the message map first, then OnOK / OnCancel for ids 1 and 2.
    void OnCommand(int id, Notify code);

    // Overridables.
    virtual bool OnInitDialog(); // runs the exchange in the loading direction; true = default focus
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();     // reads the exchange, ends with IDOK only if it succeeds
    virtual void OnCancel(); // ends with IDCANCEL
    virtual void OnPaint(CDC& dc);
    virtual BrushRef OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category);
    virtual void OnSysCommand(unsigned id, long param);
    // Shows the window's help (platform/control_meaning.h) in a message box it owns.
    virtual void OnHelp();

  protected:
    // Message map entries: ON_COMMAND-style binding of (id, notification) to a handler.
    // The handler is kept as a member of the base, as the original framework's message maps do: a plain
    // pointer that costs no allocation, called on this very object, whose class is D.
    template <class D> void onCommand(int id, Notify code, void (D::*handler)()) {
        static_assert(std::is_base_of_v<CDialogEx, D>);
        messageMap_.push_back({id, code, static_cast<Handler>(handler)});
    }

  private:
    // The run of controls in c's group (from a control that starts one up to the next).
    std::span<Control* const> groupAround(const Control& c) const;

    using Handler = void (CDialogEx::*)();
    struct MessageEntry {
        int id;
        Notify code;
        Handler handler;
    };

    const DialogTemplate* tmpl_;
    CDialogEx* parent_;
    // The controls in one block, never moved after construction (window systems keep their addresses),
    // and their addresses in template order.
    std::vector<Control> storage_;
    std::vector<Control*> controls_;
    // What every dialog of the template shares, made once per template.
    const TemplateCache* shared_;
    std::vector<MessageEntry> messageMap_;
    bool ended_ = false;
    bool running_ = false;
    int result_ = 0;
    int focusId_ = 0;
    std::u16string title_;
    const Icon* bigIcon_ = nullptr;
    const Icon* smallIcon_ = nullptr;
    CMenu systemMenu_;
};

// The dialog running modally at the moment (the innermost), or nullptr.
CDialogEx* activeDialog();
