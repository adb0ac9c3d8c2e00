// SPDX-License-Identifier: Apache-2.0
#include "platform/control_names.h"

#include "language/translation.h"
#include "system/text.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

// A drop-down list's template height is its dropped-down list; closed, it is about one text line high.
constexpr int CLOSED_LIST_HEIGHT = 12;
// How far above a control a label may stand and still name it.
constexpr int LABEL_ABOVE_REACH = 20;

struct Box {
    int left, top, right, bottom;
};

Box boxOf(const ControlTemplate& c) {
    const int height =
        c.kind == ControlKind::DropList && c.cy > CLOSED_LIST_HEIGHT ? CLOSED_LIST_HEIGHT : c.cy;
    return {c.x, c.y, c.x + c.cx, c.y + height};
}

bool overlaps(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

// Controls that stand between a label and what it would name: anything but static texts and frames.
bool blocks(const ControlTemplate& c) {
    return c.kind != ControlKind::Label && c.kind != ControlKind::GroupBox && c.kind != ControlKind::Icon;
}

bool says(const ControlTemplate& c) {
    return c.kind == ControlKind::Label && !spokenText(c.text).empty();
}

// The label on the control's row, left of it, with no other control between them; of several, the one
// whose top lies closest to the control's, then the leftmost ("Url" before "http://").
std::optional<std::size_t> labelLeftOf(const DialogTemplate& t, std::size_t index) {
    const Box c = boxOf(t.controls[index]);
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& l = t.controls[i];
        const Box b = boxOf(l);
        // Where it stands first: what a label says takes a copy of its text to find out.
        if (i == index || b.right > c.left + 1 || !overlaps(b.top, b.bottom, c.top, c.bottom) || !says(l))
            continue;
        bool blocked = false;
        for (const ControlTemplate& m : t.controls) {
            const Box o = boxOf(m);
            blocked = blocked || (&m != &t.controls[index] && blocks(m) && o.left >= b.right - 1 &&
                                  o.right <= c.left + 1 && overlaps(o.top, o.bottom, c.top, c.bottom));
        }
        if (blocked) continue;
        if (!best) {
            best = i;
            continue;
        }
        const ControlTemplate& k = t.controls[*best];
        const int d = std::abs(l.y - c.top), dk = std::abs(k.y - c.top);
        if (d < dk || (d == dk && l.x < k.x)) best = i;
    }
    return best;
}

// The nearest label just above the control, standing over it (its middle within the control's width), with
// no other control between them.
std::optional<std::size_t> labelAbove(const DialogTemplate& t, std::size_t index) {
    const Box c = boxOf(t.controls[index]);
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const Box b = boxOf(t.controls[i]);
        if (b.bottom > c.top + 1 || b.bottom < c.top - LABEL_ABOVE_REACH || (b.left + b.right) / 2 < c.left ||
            (b.left + b.right) / 2 > c.right || !says(t.controls[i]))
            continue;
        bool blocked = false;
        for (const ControlTemplate& m : t.controls) {
            const Box o = boxOf(m);
            blocked = blocked || (&m != &t.controls[index] && blocks(m) && o.top >= b.bottom - 1 &&
                                  o.bottom <= c.top + 1 && overlaps(o.left, o.right, c.left, c.right));
        }
        if (!blocked && (!best || b.bottom > boxOf(t.controls[*best]).bottom)) best = i;
    }
    return best;
}

std::string groupTitleAround(const DialogTemplate& t, std::size_t index) {
    const Box c = boxOf(t.controls[index]);
    for (const ControlTemplate& g : t.controls) {
        if (g.kind != ControlKind::GroupBox) continue;
        const Box b = boxOf(g);
        if (c.left >= b.left && c.right <= b.right && c.top >= b.top && c.bottom <= b.bottom)
            if (std::string title = spokenText(g.text); !title.empty()) return title;
    }
    return {};
}

// A radio button belongs to the group that the last radio button starting one opened.
std::size_t groupStart(const DialogTemplate& t, std::size_t index) {
    while (index > 0 && !(t.controls[index].styles & Group) &&
           t.controls[index - 1].kind == ControlKind::RadioButton)
        --index;
    return index;
}

} // namespace

std::string withoutMnemonic(const char* caption) {
    std::string out;
    for (const char* p = caption ? caption : ""; *p; ++p) {
        if (*p == '&') {
            if (p[1] != '&') continue; // the marker before the mnemonic: not shown, not said
            ++p;                       // "&&" shows one '&'
        }
        out += *p;
    }
    return out;
}

char mnemonicOf(const char* caption) {
    for (const char* p = caption ? caption : ""; *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        const auto ch = static_cast<unsigned char>(p[1]);
        return std::isalnum(ch) ? static_cast<char>(std::tolower(ch)) : '\0';
    }
    return '\0';
}

std::string spokenText(const char* text) {
    // Said in the language the windows show.
    const std::string_view source = text ? text : "";
    const std::string shown(translatedUtf8(source));
    const std::string s = withoutMnemonic(shown.c_str());
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::string trimmed = s.substr(first, s.find_last_not_of(' ') - first + 1);
    for (const unsigned char ch : trimmed)
        if (std::isalnum(ch) || ch >= 0x80) return trimmed;
    return {};
}

std::u16string fieldNameForMessages(const DialogTemplate& t, int controlId) {
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        if (t.controls[i].id != controlId) continue;
        const SpokenName spoken = spokenNameOf(t, i);
        if (spoken.name.empty()) break;
        std::string name = "\"" + spoken.name + "\"";
        if (!spoken.group.empty()) name += " (" + spoken.group + ")";
        return fromUtf8(name);
    }
    return fromUtf8("field " + std::to_string(controlId));
}

SpokenName spokenNameOf(const DialogTemplate& t, std::size_t index) {
    SpokenName spoken;
    if (index >= t.controls.size()) return spoken;
    const ControlTemplate& c = t.controls[index];
    spoken.group = groupTitleAround(t, index);
    switch (c.kind) {
    case ControlKind::Edit:
    case ControlKind::DropList: {
        std::optional<std::size_t> label = labelLeftOf(t, index);
        if (!label) label = labelAbove(t, index);
        if (label) {
            spoken.label = static_cast<int>(*label);
            spoken.name = spokenText(t.controls[*label].text);
        }
        break;
    }
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        const std::size_t first = c.kind == ControlKind::RadioButton ? groupStart(t, index) : index;
        const std::optional<std::size_t> label = labelLeftOf(t, first);
        std::string setting = spoken.group;
        if (label) {
            spoken.label = static_cast<int>(*label);
            setting = spokenText(t.controls[*label].text);
        }
        const std::string own = spokenText(c.text);
        spoken.name = setting.empty() ? own : setting + ": " + own;
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::Label:
    case ControlKind::GroupBox:
        spoken.name = spokenText(c.text);
        break;
    case ControlKind::Icon:
        break;
    }
    if (c.spokenName) spoken.name = translatedUtf8(c.spokenName);
    return spoken;
}
