// SPDX-License-Identifier: Apache-2.0
// One control of a dialog: its state lives here, and only here. A window system mirrors it into a
// widget and feeds the user's input back through CDialogEx's user* operations.
#pragma once

#include "platform/dialog_template.h"

#include <forward_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDialogEx;

class Control {
  public:
    // templateText: the template's text already converted, shared by every dialog made from the template
    // until the text is set; without it the control converts its own.
    Control(CDialogEx& owner, const ControlTemplate& t, int index,
            const std::u16string* templateText = nullptr);

    int id() const { return tmpl_->id; }
    int index() const { return index_; } // position in template order
    ControlKind kind() const { return tmpl_->kind; }
    const ControlTemplate& templ() const { return *tmpl_; }
    bool hasStyle(ControlStyle s) const { return (tmpl_->styles & s) != 0; }
    CDialogEx& owner() const { return *owner_; }

    bool isEnabled() const { return enabled_; }
    void enable(bool on);

    const std::u16string& text() const { return shared_ ? *shared_ : text_; }
    void setText(std::u16string text); // programmatic: not bound by the edit's limit

    // Edits. A limit of 0 means the platform's own large default.
    int limitText() const { return limit_; }
    void setLimitText(int chars);
    char16_t passwordChar() const { return passwordChar_; } // 0 = text shown plainly
    void setPasswordChar(char16_t c);
    int selStart() const { return selStart_; }
    int selEnd() const { return selEnd_; }
    void setSel(int start, int end);

    // Check boxes and radio buttons.
    int check() const { return check_; }
    void setCheck(int state);

    // Drop-down lists: entries in the order added, never sorted; -1 means no selection.
    const std::vector<std::u16string_view>& items() const { return items_; }
    void resetContent();
    // Counts the list's resets: while it stays the same, entries were only ever added at the end, so a
    // mirror of the list can add just the new ones.
    unsigned resetCount() const { return resets_; }
    int addString(std::u16string item); // the list keeps its own copy
    // An entry of a table that lives as long as the program: the list shows it without a copy. Most
    // lists are filled from such tables, at every opening of their dialog.
    int addStaticString(std::u16string_view item);
    void addStaticStrings(std::span<const std::u16string_view> table);
    int curSel() const { return curSel_; }
    int setCurSel(int index); // an index without an entry leaves no selection; returns the new selection

  private:
    void changed();

    CDialogEx* owner_;
    const ControlTemplate* tmpl_;
    int index_;
    bool enabled_ = true;
    std::u16string text_;
    const std::u16string* shared_ = nullptr; // the template's text, while the control shows it
    int limit_ = 0;
    char16_t passwordChar_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int check_ = 0;
    std::vector<std::u16string_view> items_; // views of static tables or of ownedItems_
    std::forward_list<std::u16string> ownedItems_;
    int curSel_ = -1;
    unsigned resets_ = 0;
};

// The platform's default password character, used by password edits until a dialog sets another.
constexpr char16_t DEFAULT_PASSWORD_CHAR = u'\u25CF';

// Handles in the style of the original framework: light views of a control, bound by DDX_Control or
// taken from CDialogEx::GetDlgItem.
class CComboBox {
  public:
    CComboBox() = default;
    explicit CComboBox(Control* c) : c_(c) {}
    bool attached() const { return c_ != nullptr; }
    void ResetContent() { c_->resetContent(); }
    int AddString(std::u16string s) { return c_->addString(std::move(s)); }
    int AddStaticString(std::u16string_view s) { return c_->addStaticString(s); }
    void AddStaticStrings(std::span<const std::u16string_view> table) { c_->addStaticStrings(table); }
    int SetCurSel(int i) { return c_->setCurSel(i); }
    int GetCurSel() const { return c_->curSel(); }
    int GetCount() const { return static_cast<int>(c_->items().size()); }
    std::u16string_view GetLBText(int i) const { return c_->items().at(static_cast<std::size_t>(i)); }
    Control* control() const { return c_; }

  private:
    Control* c_ = nullptr;
};
