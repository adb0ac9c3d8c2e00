// SPDX-License-Identifier: Apache-2.0
#include "platform/web/dialog_page.h"

#include "language/translation.h"
#include "platform/control_meaning.h"
#include "platform/control_names.h"
#include "platform/dialog_fonts.h"
#include "platform/program_icons.h"
#include "platform/web/web_paint.h"
#include "platform/web/web_window_system.h"
#include "system/text.h"

#include <algorithm>
#include <map>

namespace {

// CSS pixels are 96 to the inch in every browser.
constexpr int CSS_DOTS_PER_INCH = 96;
// The caption's icon, as the platforms show a window's small icon.
constexpr int CAPTION_ICON = 16;
// The caption bar's height in CSS pixels (page.css).
constexpr int CAPTION_HEIGHT = 27;

std::string quotedFamily(std::string_view family) {
    std::string quoted = "\"";
    for (const char c : family)
        if (c != '"' && c != '\\') quoted += c;
    return quoted + "\"";
}

std::string idOf(int token, const char* what) {
    return "w" + std::to_string(token) + "-" + what;
}

// What a control's template text shows: the mnemonic's marker hidden, "&&" as one '&'.
std::u16string shownText(const Control& c) {
    const std::string utf8 = toUtf8(c.text());
    if (utf8.find('&') == std::string::npos) return c.text();
    return fromUtf8(withoutMnemonic(utf8.c_str()));
}

bool takesKeyboard(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::GroupBox && kind != ControlKind::Icon;
}

} // namespace

WebDialogFont webDialogFont(const DialogTemplate& t) {
    static std::map<std::pair<std::string, int>, WebDialogFont> known;
    const std::string name = t.fontName ? t.fontName : "";
    const int pixels = fontPixels(t.fontPoints, CSS_DOTS_PER_INCH);
    const auto key = std::make_pair(name, pixels);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    WebDialogFont font;
    font.css = px(pixels) + " ";
    for (const std::string_view family : dialogFontFamilies(name))
        font.css += quotedFamily(family) + ", ";
    font.css += "sans-serif";
    // Measured as the other window systems measure the face they found: the alphabet's advance and the
    // line's height.
    val context = element("canvas").call<val>("getContext", std::string("2d"));
    context.set("font", font.css);
    const val metrics = context.call<val>("measureText", std::string(BASE_UNIT_ALPHABET));
    const double width = metrics["width"].as<double>();
    const double height =
        metrics["fontBoundingBoxAscent"].as<double>() + metrics["fontBoundingBoxDescent"].as<double>();
    font.base = baseUnitsOf(static_cast<int>(width + 0.5), static_cast<int>(height + 0.5));
    known.emplace(key, font);
    return font;
}

DialogPage::DialogPage(CDialogEx& dlg) : dlg_(dlg), guard_(dlg), token_(newWindowToken()) {
    const WebDialogFont font = webDialogFont(dlg.templ());
    base_ = font.base;
    font_ = font.css;
    client_ = dialogUnitsToPixels(base_, 0, 0, dlg.templ().cx, dlg.templ().cy);
    buildFrame();
    buildControls();
}

DialogPage::~DialogPage() {
    guard_.shutInput();
    if (window_["open"].as<bool>()) window_.call<void>("close");
    window_.call<void>("remove");
}

void DialogPage::buildFrame() {
    const DialogTemplate& t = dlg_.templ();
    window_ = element("dialog", "window");
    window_.set("id", idOf(token_, "window"));
    window_.call<void>("setAttribute", std::string("aria-labelledby"), idOf(token_, "title"));
    val caption = element("div", "caption");
    if (t.frame & SystemMenu) {
        val icon = element("canvas", "caption-icon");
        icon.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        if (const Icon* i = mainProgramIcon()) drawIconInto(icon, *i, CAPTION_ICON);
        caption.call<void>("appendChild", icon);
    }
    title_ = element("span", "title");
    title_.set("id", idOf(token_, "title"));
    caption.call<void>("appendChild", title_);
    if (t.frame & (SystemMenu | CaptionBar)) {
        // The close box: the same as Escape, for the dialog to decide.
        val close = element("button", "close");
        close.set("type", std::string("button"));
        close.set("tabIndex", -1);
        close.call<void>("setAttribute", std::string("aria-label"), std::string(translatedUtf8("Close")));
        close.set("textContent", std::string("\u2715"));
        glue().call<void>("post", close, token_, std::string("close"), 0);
        caption.call<void>("appendChild", close);
    }
    window_.call<void>("appendChild", caption);
    body_ = element("div", "client");
    body_.set("style", std::string("width:") + px(client_.Width()) + ";height:" + px(client_.Height()) +
                           ";font:" + font_);
    face_ = element("canvas", "face");
    face_.set("width", client_.Width());
    face_.set("height", client_.Height());
    face_.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    body_.call<void>("appendChild", face_);
    window_.call<void>("appendChild", body_);
    glue().call<void>("window", window_, token_);
}

void DialogPage::buildControls() {
    const auto& controls = dlg_.controls();
    entries_.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        entries_.push_back(makeEntry(*controls[i], i));
}

DialogPage::Entry DialogPage::makeEntry(Control& c, std::size_t index) {
    const ControlTemplate& t = c.templ();
    Entry e;
    e.control = &c;
    std::string kind;
    switch (t.kind) {
    case ControlKind::PushButton:
        e.outer = element("button", c.hasStyle(DefaultButton) ? "ctl push default" : "ctl push");
        e.outer.set("type", std::string("button"));
        e.input = e.outer;
        kind = "button";
        break;
    case ControlKind::Label:
        e.outer = element("div", "ctl label");
        e.input = e.outer;
        break;
    case ControlKind::Edit:
        e.outer = element("input", "ctl edit");
        e.outer.set("type", std::string(c.hasStyle(Password) ? "password" : "text"));
        e.outer.set("spellcheck", false);
        e.outer.set("autocomplete", std::string("off"));
        e.input = e.outer;
        kind = "edit";
        break;
    case ControlKind::DropList:
        e.outer = element("select", "ctl list");
        e.input = e.outer;
        kind = "select";
        break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        e.outer = element("label", "ctl check");
        e.input = element("input");
        e.input.set("type", std::string(t.kind == ControlKind::RadioButton ? "radio" : "checkbox"));
        if (t.kind == ControlKind::RadioButton) {
            // A radio group runs from a control that starts one to the next: the browser's own group, so
            // that the arrows move in it and Tab passes it as one stop.
            std::size_t start = index;
            while (start > 0 && !dlg_.controls()[start]->hasStyle(Group))
                --start;
            e.input.set("name", idOf(token_, ("group" + std::to_string(start)).c_str()));
        }
        e.outer.call<void>("appendChild", e.input);
        e.outer.call<void>("appendChild", element("span"));
        kind = "check";
        break;
    }
    case ControlKind::GroupBox:
        e.outer = element("fieldset", "ctl group");
        e.outer.call<void>("appendChild", element("legend"));
        e.input = e.outer;
        break;
    case ControlKind::Icon:
        e.outer = element("canvas", "ctl icon");
        e.outer.call<void>("setAttribute", std::string("role"), std::string("img"));
        if (const Icon* icon = iconOfControl(t)) drawIconInto(e.outer, *icon, SM_CXICON);
        e.input = e.outer;
        break;
    }
    CRect r = dialogUnitsToPixels(base_, t.x, t.y, t.cx, t.cy);
    if (t.kind == ControlKind::DropList) {
        // The template's height is the dropped-down list; the closed box is as high as its font needs.
        r.bottom = r.top + base_.y + 8;
    } else if (t.kind == ControlKind::Icon) {
        r.right = r.left + SM_CXICON;
        r.bottom = r.top + SM_CYICON;
    }
    e.outer.set("style", std::string("left:") + px(r.left) + ";top:" + px(r.top) + ";width:" + px(r.Width()) +
                             ";height:" + px(r.Height()));
    // Each control's meaning as its tool tip, which the browser also gives screen readers as the
    // control's description where no titled frame is one.
    if (const std::u16string_view meaning = meaningOfControl(dlg_.templ(), index); !meaning.empty())
        e.input.set("title", toUtf8(meaning));
    // The same names a screen reader gets from the other window systems, from the template alone.
    if (takesKeyboard(t.kind)) {
        const SpokenName spoken = spokenNameOf(dlg_.templ(), index);
        if (!spoken.name.empty()) e.input.call<void>("setAttribute", std::string("aria-label"), spoken.name);
        if (!spoken.group.empty())
            e.input.call<void>("setAttribute", std::string("aria-description"), spoken.group);
        // Tab stops in template order; the other controls take the keyboard only when clicked.
        if (!c.hasStyle(TabStop)) e.input.set("tabIndex", -1);
        if (const char key = mnemonicOf(t.text ? t.text : ""); key != 0 && t.kind != ControlKind::Edit)
            e.input.set("accessKey", std::string(1, key));
        glue().call<void>("control", e.input, token_, static_cast<int>(index), kind);
    } else if (t.kind == ControlKind::Icon) {
        e.outer.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    }
    body_.call<void>("appendChild", e.outer);
    return e;
}

void DialogPage::show() {
    document()["body"].call<void>("appendChild", window_);
    mirrorAll();
    fit();
    window_.call<void>("showModal");
    applyFocus();
}

void DialogPage::fit() {
    // A window wider or taller than the page is scaled down whole, never laid out again; the page's
    // own zoom still enlarges it.
    const double spare = 8;
    const double width = val::global("innerWidth").as<double>() - spare;
    const double height = val::global("innerHeight").as<double>() - spare;
    const double frameHeight = client_.Height() + CAPTION_HEIGHT + 2;
    const double scale = std::min({1.0, width / (client_.Width() + 2), height / frameHeight});
    const std::string zoom = scale < 1.0 ? std::to_string(std::max(scale, 0.25)) : std::string();
    if (zoom == shownZoom_) return;
    shownZoom_ = zoom;
    window_["style"].set("zoom", zoom);
}

void DialogPage::mirrorAll() {
    guard_.mirrorAll([this](Control& c) { mirrorControl(c); }, [this] { mirrorDialog(); });
}

void DialogPage::mirrorControl(Control& c) {
    const int at = guard_.positionOf(c);
    if (at < 0) return;
    Entry& e = entries_[static_cast<std::size_t>(at)];
    const auto mirroring = guard_.mirroring();
    switch (c.kind()) {
    case ControlKind::PushButton:
    case ControlKind::Label:
        mirrorText(e, e.outer);
        break;
    case ControlKind::GroupBox:
        mirrorText(e, e.outer["firstChild"]); // the legend
        break;
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        mirrorText(e, e.outer["lastChild"]); // the text beside the box
        // The browser checks a clicked box at once; the dialog's check is the one shown.
        const bool checked = c.check() == BST_CHECKED;
        if (e.input["checked"].as<bool>() != checked) e.input.set("checked", checked);
        break;
    }
    case ControlKind::Edit: {
        // A programmatic text is not bound by the limit: the limit is widened to keep it whole.
        const int limit = c.limitText() > 0 ? std::max(c.limitText(), static_cast<int>(c.text().size())) : -1;
        if (limit < 0)
            e.input.call<void>("removeAttribute", std::string("maxlength"));
        else
            e.input.set("maxLength", limit);
        const std::string text = toUtf8(c.text());
        if (e.input["value"].as<std::string>() != text) e.input.set("value", text);
        const bool masked = c.passwordChar() != 0;
        const std::string type = masked ? "password" : "text";
        if (e.input["type"].as<std::string>() != type) e.input.set("type", type);
        break;
    }
    case ControlKind::DropList: {
        // Lists grow an entry at a time while a dialog fills them: only the new entries are added, as
        // long as the list was not reset since.
        const auto& items = c.items();
        if (e.listResets != c.resetCount() || e.listCount > static_cast<int>(items.size())) {
            e.input.set("length", 0);
            e.listCount = 0;
            e.listResets = c.resetCount();
        }
        for (std::size_t i = static_cast<std::size_t>(e.listCount); i < items.size(); ++i) {
            val option = element("option");
            // The list's texts are shown as they are, double spaces included: the page folds a run of
            // spaces in a list entry into one, a no-break space it keeps.
            std::u16string shown(items[i]);
            for (std::size_t k = 1; k < shown.size(); ++k)
                if (shown[k] == u' ' && (shown[k - 1] == u' ' || shown[k - 1] == u'\u00A0'))
                    shown[k] = u'\u00A0';
            option.set("textContent", toUtf8(shown));
            e.input.call<void>("appendChild", option);
        }
        e.listCount = static_cast<int>(items.size());
        if (e.input["selectedIndex"].as<int>() != c.curSel()) e.input.set("selectedIndex", c.curSel());
        break;
    }
    case ControlKind::Icon:
        break;
    }
    if (takesKeyboard(c.kind())) {
        const bool disabled = !c.isEnabled();
        if (e.input["disabled"].as<bool>() != disabled) e.input.set("disabled", disabled);
    } else {
        e.outer["classList"].call<void>("toggle", std::string("disabled"), !c.isEnabled());
    }
    applyColour(e);
}

void DialogPage::mirrorText(Entry& e, val node) {
    if (e.textShown && e.shownText == e.control->text()) return;
    setText(node, shownText(*e.control));
    e.shownText = e.control->text();
    e.textShown = true;
}

void DialogPage::applyColour(Entry& e) {
    Control& c = *e.control;
    std::string style;
    if (CDialogEx::ctlColorCategory(c) == CtlColor::Static) {
        CtlColorDC dc;
        const BrushRef brush = dlg_.ctlColorFor(c, dc);
        if (dc.textColourSet) {
            const std::optional<COLORREF> disabled = c.isEnabled() ? std::nullopt : disabledTextColour(dc);
            style += "color:" + cssColour(disabled ? *disabled : dc.textColour) + ";";
        }
        if (brush.kind == BrushRef::Kind::Solid && brush.brush &&
            (c.kind() == ControlKind::Label || c.kind() == ControlKind::CheckBox ||
             c.kind() == ControlKind::RadioButton))
            style += "background-color:" + cssColour(brush.brush->colour()) + ";";
    }
    if (style == e.shownColour) return;
    e.shownColour = style;
    val s = e.outer["style"];
    s.call<void>("removeProperty", std::string("color"));
    s.call<void>("removeProperty", std::string("background-color"));
    if (!style.empty()) s.set("cssText", s["cssText"].as<std::string>() + style);
}

void DialogPage::mirrorDialog() {
    if (!guard_.showsChanges()) return;
    const auto mirroring = guard_.mirroring();
    if (shownTitle_ != dlg_.windowText() || title_["textContent"].as<std::string>().empty()) {
        shownTitle_ = dlg_.windowText();
        setText(title_, shownTitle_);
        // The page is named by the window on top of it.
        document().set("title", toUtf8(shownTitle_));
    }
    paint();
    applyFocus();
}

void DialogPage::paint() {
    CanvasDC dc(face_);
    dlg_.OnPaint(dc);
}

void DialogPage::applyFocus() {
    if (!window_["open"].as<bool>()) return;
    const Control* c = dlg_.GetDlgItem(dlg_.focusId());
    if (!c || !takesKeyboard(c->kind()) || !c->isEnabled()) return;
    Entry& e = entries_[static_cast<std::size_t>(c->index())];
    const bool focused = document()["activeElement"] == e.input;
    if (focused && shownFocus_ == dlg_.focusId()) return;
    shownFocus_ = dlg_.focusId();
    if (!focused) e.input.call<void>("focus");
    applySelection(e);
}

void DialogPage::applySelection(Entry& e) {
    if (e.control->kind() != ControlKind::Edit) return;
    const int start = e.control->selStart();
    const int end = e.control->selEnd();
    if (end < 0)
        e.input.call<void>("select");
    else if (end > start)
        e.input.call<void>("setSelectionRange", start, end);
}

void DialogPage::takeKeyboardBack() {
    shownFocus_ = 0;
    applyFocus();
}

template <class Input> void DialogPage::deliver(Input&& input) {
    if (!guard_.takesInput()) return;
    input();
    // The dialog may have changed state that it did not report (a radio button clicked while checked
    // stays checked): every control shows the dialog's truth again.
    if (!dlg_.isEnded()) mirrorAll();
}

void DialogPage::handle(const WebEvent& event) {
    // The page may have changed its size while a window over this one had the keyboard.
    fit();
    const Control* c = event.index >= 0 && event.index < static_cast<int>(entries_.size())
                           ? entries_[static_cast<std::size_t>(event.index)].control
                           : nullptr;
    if (event.type == "click" && c) {
        deliver([&] { dlg_.userClick(c->id()); });
    } else if (event.type == "select" && c) {
        deliver([&] { dlg_.userSelect(c->id(), event.number); });
    } else if (event.type == "type" && c) {
        deliver([&] { dlg_.userType(c->id(), fromUtf8(event.text)); });
    } else if (event.type == "focus" && c) {
        if (guard_.takesInput()) dlg_.userFocus(c->id());
        shownFocus_ = c->id();
    } else if (event.type == "enter") {
        deliver([&] { dlg_.userEnter(); });
    } else if (event.type == "cancel" || event.type == "close") {
        deliver([&] { dlg_.userCancel(); });
    } else if (event.type == "help") {
        deliver([&] { dlg_.userHelp(); });
    } else if (event.type == "menu") {
        showSystemMenu(event);
    }
}

void DialogPage::showSystemMenu(const WebEvent& event) {
    const std::optional<unsigned> id = runSystemMenu(dlg_.GetSystemMenu()->items(), event.x, event.y);
    takeKeyboardBack();
    if (id && *id == OPEN_ACCOUNTS_FILE_ITEM)
        static_cast<WebWindowSystem&>(windowSystem()).openAccountsFile();
    else if (id)
        deliver([&] { dlg_.userSystemCommand(*id); });
}
