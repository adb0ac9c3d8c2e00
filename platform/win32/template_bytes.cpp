// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/template_bytes.h"

#include "system/text.h"

#include "platform/win32/windows_api.h"

#include <cstddef>
#include <string_view>

namespace {

// The predefined classes, by atom, as resource compilers write them.
constexpr std::uint16_t BUTTON_ATOM = 0x0080;
constexpr std::uint16_t EDIT_ATOM = 0x0081;
constexpr std::uint16_t STATIC_ATOM = 0x0082;
constexpr std::uint16_t COMBOBOX_ATOM = 0x0085;

// Collects the template as 16-bit words, so an odd word count is the one case in which the next
// field would miss a DWORD boundary.
class Writer {
  public:
    void word(std::uint16_t w) { words_.push_back(w); }
    // The low half goes first, as Windows reads a DWORD from memory: 0x00010002 is stored as the
    // words 0x0002, 0x0001.
    void dword(std::uint32_t d) {
        word(static_cast<std::uint16_t>(d & 0xFFFF));
        word(static_cast<std::uint16_t>(d >> 16));
    }
    // UTF-16 units followed by a terminating 0. Empty text still writes that one word, which the
    // template's reader needs to find the next field.
    void text(std::string_view utf8) {
        for (char16_t c : fromUtf8(utf8))
            word(c);
        word(0);
    }
    // Must run before each control entry, because the texts ahead of it have varying lengths: 33
    // words become 34, while 34 stay as they are.
    void alignDword() {
        if (words_.size() % 2) word(0);
    }
    // Moves the words out, so this is the last call on a writer.
    std::vector<std::uint16_t> take() { return std::move(words_); }

  private:
    std::vector<std::uint16_t> words_;
};

// Several kinds share one window class and are told apart by the style bits of win32ControlStyle:
// Label and Icon are both statics, separated by SS_LEFT and SS_ICON, and the four button kinds
// differ in their BS_ type. A new kind needs a case in both functions.
std::uint16_t classAtom(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
        return EDIT_ATOM;
    case ControlKind::DropList:
        return COMBOBOX_ATOM;
    case ControlKind::Label:
    case ControlKind::Icon:
        return STATIC_ATOM;
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
        break;
    }
    return BUTTON_ATOM;
}

// DS_SETFONT promises that point size, weight, italic, character set and face name follow the
// title. win32TemplateBytes writes them unconditionally, so the flag and those fields must stay
// together.
std::uint32_t dialogStyle(const DialogTemplate& t) {
    // Centred as the original framework placed its dialogs; the font comes with the template.
    std::uint32_t s = WS_POPUP | DS_SETFONT | DS_CENTER;
    if (t.frame & CaptionBar) s |= WS_CAPTION;
    if (t.frame & SystemMenu) s |= WS_SYSMENU;
    if (t.frame & MinimizeBox) s |= WS_MINIMIZEBOX;
    if (t.frame & ModalFrame) s |= DS_MODALFRAME;
    return s;
}

} // namespace

std::uint32_t win32ControlStyle(const ControlTemplate& c, bool ownerDrawn) {
    std::uint32_t s = WS_CHILD | WS_VISIBLE;
    if (c.styles & TabStop) s |= WS_TABSTOP;
    if (c.styles & Group) s |= WS_GROUP;
    switch (c.kind) {
    case ControlKind::PushButton:
        s |= (c.styles & DefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        break;
    case ControlKind::Label:
        s |= SS_LEFT;
        break;
    case ControlKind::Edit:
        s |= ES_LEFT | ES_AUTOHSCROLL;
        if (c.styles & Password) s |= ES_PASSWORD;
        if (!(c.styles & SunkenEdge)) s |= WS_BORDER;
        break;
    case ControlKind::DropList:
        s |= CBS_DROPDOWNLIST | WS_VSCROLL;
        if (ownerDrawn) s |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
        break;
    case ControlKind::RadioButton:
        s |= BS_AUTORADIOBUTTON;
        break;
    case ControlKind::CheckBox:
        s |= BS_AUTOCHECKBOX;
        break;
    case ControlKind::GroupBox:
        s |= BS_GROUPBOX;
        break;
    case ControlKind::Icon:
        s |= SS_ICON;
        break;
    }
    return s;
}

std::uint32_t win32ControlExStyle(const ControlTemplate& c) {
    return (c.kind == ControlKind::Edit && (c.styles & SunkenEdge)) ? WS_EX_CLIENTEDGE : 0;
}

int win32FontCharset(const DialogTemplate& tmpl) {
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above, so the first such byte
    // settles it. A null or empty name falls through to the default set.
    for (const char* p = tmpl.fontName; p && *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return GB2312_CHARSET;
    return DEFAULT_CHARSET;
}

std::vector<std::uint16_t> win32TemplateBytes(const DialogTemplate& t, const std::vector<bool>& ownerDrawn) {
    Writer w;
    w.word(1);      // dlgVer
    w.word(0xFFFF); // signature: DLGTEMPLATEEX
    w.dword(0);     // helpID
    w.dword((t.frame & ShownInTaskbar) ? WS_EX_APPWINDOW : 0);
    w.dword(dialogStyle(t));
    w.word(static_cast<std::uint16_t>(t.controls.size()));
    w.word(0); // x
    w.word(0); // y
    w.word(static_cast<std::uint16_t>(t.cx));
    w.word(static_cast<std::uint16_t>(t.cy));
    w.word(0); // no menu
    w.word(0); // the standard dialog class
    w.text(t.caption ? t.caption : "");
    w.word(static_cast<std::uint16_t>(t.fontPoints > 0 ? t.fontPoints : 8));
    w.word(FW_NORMAL);
    w.word(static_cast<std::uint16_t>(win32FontCharset(t) << 8)); // italic 0, then the character set
    w.text(t.fontName ? t.fontName : "MS Shell Dlg");
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        w.alignDword();
        w.dword(0); // helpID
        w.dword(win32ControlExStyle(c));
        w.dword(win32ControlStyle(c, i < ownerDrawn.size() && ownerDrawn[i]));
        w.word(static_cast<std::uint16_t>(c.x));
        w.word(static_cast<std::uint16_t>(c.y));
        w.word(static_cast<std::uint16_t>(c.cx));
        w.word(static_cast<std::uint16_t>(c.cy));
        w.dword(static_cast<std::uint32_t>(c.id));
        w.word(0xFFFF);
        w.word(classAtom(c.kind));
        // Icons get their picture once created; edits and lists take their texts from the dialog.
        const bool hasText = c.kind != ControlKind::Icon && c.kind != ControlKind::Edit &&
                             c.kind != ControlKind::DropList && c.text;
        w.text(hasText ? c.text : "");
        w.word(0); // no creation data
    }
    return w.take();
}
