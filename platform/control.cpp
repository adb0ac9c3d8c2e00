// SPDX-License-Identifier: Apache-2.0
#include "platform/control.h"

#include "language/translation.h"
#include "platform/dialog.h"
#include "system/text.h"

Control::Control(CDialogEx& owner, const ControlTemplate& t, int index, const std::u16string* templateText)
    : owner_(&owner), tmpl_(&t), index_(index) {
    if (t.kind != ControlKind::Edit && t.kind != ControlKind::DropList && t.kind != ControlKind::Icon) {
        if (templateText)
            shared_ = templateText;
        else
            text_ = translated(fromUtf8(t.text ? t.text : ""));
    }
    if (hasStyle(Password)) passwordChar_ = DEFAULT_PASSWORD_CHAR;
}

void Control::changed() {
    owner_->controlChanged(*this);
}

void Control::enable(bool on) {
    // An unchanged state returns early, so the owner is not notified.
    if (enabled_ == on) return;
    enabled_ = on;
    changed();
}

void Control::setText(std::u16string text) {
    text_ = std::move(text);
    // text() prefers the shared text, so without this reset the new text would never show.
    shared_ = nullptr;
    // The old positions could lie beyond the end of the new text.
    selStart_ = selEnd_ = 0;
    changed();
}

void Control::setLimitText(int chars) {
    limit_ = chars;
    changed();
}

void Control::setPasswordChar(char16_t c) {
    passwordChar_ = c;
    changed();
}

void Control::setSel(int start, int end) {
    selStart_ = start;
    selEnd_ = end;
    changed();
}

void Control::setCheck(int state) {
    if (check_ == state) return;
    check_ = state;
    changed();
}

void Control::resetContent() {
    // The views go first, since some point into the strings freed next.
    items_.clear();
    ownedItems_.clear();
    ++resets_;
    curSel_ = -1;
    changed();
}

int Control::addString(std::u16string item) {
    // A node's string never moves, so the view stays good until the list is reset.
    ownedItems_.push_front(std::move(item));
    return addStaticString(ownedItems_.front());
}

int Control::addStaticString(std::u16string_view item) {
    items_.push_back(item);
    changed();
    return static_cast<int>(items_.size()) - 1;
}

void Control::addStaticStrings(std::span<const std::u16string_view> table) {
    if (table.empty()) return;
    // The tables' words in the user's language (camera data has no translation and stays as it is); the
    // list's positions, which the settings store, are the table's. One change for the whole table: a
    // mirror of the list adds the new entries in one go.
    items_.reserve(items_.size() + table.size());
    for (std::u16string_view entry : table)
        items_.push_back(translated(entry));
    changed();
}

int Control::setCurSel(int index) {
    // With three entries, 0 to 2 are kept, while 3, 255 or a negative index gives -1. Entries must
    // therefore be added before selecting.
    curSel_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
    // Sent even when the selection stays the same, unlike in enable and setCheck.
    changed();
    return curSel_;
}
