// SPDX-License-Identifier: Apache-2.0
#include "platform/dialog.h"

#include "language/translation.h"
#include "platform/control_meaning.h"
#include "platform/ddx.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "system/text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {
std::vector<CDialogEx*>& modalStack() {
    static std::vector<CDialogEx*> stack;
    return stack;
}

} // namespace

// Dialogs of one template are made again and again (each opening builds its dialog anew): what follows
// from the template alone is worked out once for the process. Controls are looked up by id at every step
// a dialog takes, so each id's first position in template order (IDC_STATIC repeats) is kept in a table
// indexed by the id; the texts are converted from UTF-8 and translated once and shown from here until a
// text is set (a change of language makes the entry anew).
// Templates are constant data, but one made for a while (a test's) may leave its address to another: the
// entry is made anew whenever the template at an address is not the one it was made from.
struct TemplateCache {
    int lowestId = 0;
    std::vector<int> positionOfId;     // by id - lowestId; -1 where no control has the id
    bool sparse = false;               // ids too far apart for a table: looked up one by one
    std::vector<std::u16string> texts; // in template order
    std::u16string caption;
    DialogTemplate source;
    std::vector<ControlTemplate> sourceControls;
    unsigned language = languageGeneration();

    explicit TemplateCache(const DialogTemplate& tmpl)
        : caption(translated(fromUtf8(tmpl.caption ? tmpl.caption : ""))), source(tmpl),
          sourceControls(tmpl.controls.begin(), tmpl.controls.end()) {
        constexpr std::int64_t tableLimit = 1 << 16;
        if (!tmpl.controls.empty()) {
            const auto [low, high] = std::minmax_element(
                tmpl.controls.begin(), tmpl.controls.end(),
                [](const ControlTemplate& a, const ControlTemplate& b) { return a.id < b.id; });
            lowestId = low->id;
            const std::int64_t span = std::int64_t{high->id} - low->id + 1;
            if (span <= tableLimit)
                positionOfId.assign(static_cast<std::size_t>(span), -1);
            else
                sparse = true;
        }
        for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
            const ControlTemplate& t = tmpl.controls[i];
            if (!sparse) {
                int& position = positionOfId[static_cast<std::size_t>(std::int64_t{t.id} - lowestId)];
                if (position < 0) position = static_cast<int>(i);
            }
            // An edit's, a list's and an icon's template text is no text a user reads.
            const std::u16string text = fromUtf8(t.text ? t.text : "");
            const bool read =
                t.kind != ControlKind::Edit && t.kind != ControlKind::DropList && t.kind != ControlKind::Icon;
            texts.emplace_back(read ? translated(text) : text);
        }
    }

    int positionOf(int id) const {
        if (sparse) {
            for (std::size_t i = 0; i < sourceControls.size(); ++i)
                if (sourceControls[i].id == id) return static_cast<int>(i);
            return -1;
        }
        const std::int64_t slot = std::int64_t{id} - lowestId;
        return slot >= 0 && slot < static_cast<std::int64_t>(positionOfId.size())
                   ? positionOfId[static_cast<std::size_t>(slot)]
                   : -1;
    }

    bool madeFrom(const DialogTemplate& tmpl) const {
        return language == languageGeneration() && tmpl.caption == source.caption &&
               tmpl.controls.data() == source.controls.data() &&
               std::equal(tmpl.controls.begin(), tmpl.controls.end(), sourceControls.begin(),
                          sourceControls.end(),
                          [](const auto& a, const auto& b) { return a.id == b.id && a.text == b.text; });
    }

    static const TemplateCache& of(const DialogTemplate& tmpl) {
        static std::mutex guard;
        static std::map<const DialogTemplate*, TemplateCache> caches;
        std::lock_guard lock(guard);
        auto [it, added] = caches.try_emplace(&tmpl, tmpl);
        if (!added && !it->second.madeFrom(tmpl)) it->second = TemplateCache(tmpl);
        return it->second;
    }
};

CDialogEx* activeDialog() {
    return modalStack().empty() ? nullptr : modalStack().back();
}

CDialogEx::CDialogEx(const DialogTemplate& tmpl, CDialogEx* parent)
    : tmpl_(&tmpl), parent_(parent ? parent : activeDialog()), shared_(&TemplateCache::of(tmpl)),
      title_(shared_->caption) {
    // Room for the handlers a dialog usually binds, so that the message map is allocated once.
    messageMap_.reserve(16);
    storage_.reserve(tmpl.controls.size());
    controls_.reserve(tmpl.controls.size());
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i)
        controls_.push_back(
            &storage_.emplace_back(*this, tmpl.controls[i], static_cast<int>(i), &shared_->texts[i]));
}

CDialogEx::~CDialogEx() = default;

int CDialogEx::DoModal() {
    ended_ = false;
    result_ = 0;
    running_ = true;
    modalStack().push_back(this);
    // Off the stack however the run ends: a dialog left there by an exception would become the owner
    // of later windows and messages after it is gone.
    struct Leave {
        CDialogEx* dlg;
        ~Leave() {
            modalStack().erase(std::find(modalStack().begin(), modalStack().end(), dlg));
            dlg->running_ = false;
        }
    } leave{this};
    windowSystem().runModal(*this);
    return result_;
}

void CDialogEx::EndDialog(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    windowSystem().endModal(*this);
}

void CDialogEx::initialize() {
    if (OnInitDialog()) {
        // The focus goes to the first tab stop, as the platform does when OnInitDialog returns true.
        for (auto& c : controls_)
            if (c->hasStyle(TabStop) && c->isEnabled()) {
                GotoDlgCtrl(c->id());
                break;
            }
    }
    windowSystem().dialogChanged(*this);
}

Control* CDialogEx::GetDlgItem(int id) {
    const int position = shared_->positionOf(id);
    return position < 0 ? nullptr : controls_[static_cast<std::size_t>(position)];
}

const Control* CDialogEx::GetDlgItem(int id) const {
    return const_cast<CDialogEx*>(this)->GetDlgItem(id);
}

Control& CDialogEx::item(int id) {
    if (Control* c = GetDlgItem(id)) return *c;
    throw std::logic_error("dialog " + std::to_string(tmpl_->id) + " has no control " + std::to_string(id));
}

std::u16string CDialogEx::GetDlgItemText(int id) const {
    return const_cast<CDialogEx*>(this)->item(id).text();
}

int CDialogEx::IsDlgButtonChecked(int id) const {
    return const_cast<CDialogEx*>(this)->item(id).check();
}

bool CDialogEx::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.failed();
}

void CDialogEx::GotoDlgCtrl(int id) {
    focusId_ = id;
    Control* c = GetDlgItem(id);
    if (c && c->kind() == ControlKind::Edit) c->setSel(0, static_cast<int>(c->text().size()));
    windowSystem().dialogChanged(*this);
}

void CDialogEx::returnFocus(int id) {
    if (!running_ || ended_) return;
    focusId_ = id;
    windowSystem().focusReturned(*this);
}

void CDialogEx::SetWindowText(std::u16string title) {
    title_ = std::move(title);
    windowSystem().dialogChanged(*this);
}

void CDialogEx::SetIcon(const Icon* icon, bool big) {
    (big ? bigIcon_ : smallIcon_) = icon;
    windowSystem().dialogChanged(*this);
}

CRect CDialogEx::GetClientRect() const {
    CSize s = windowSystem().clientSize(*this);
    return {0, 0, s.cx, s.cy};
}

bool CDialogEx::IsIconic() const {
    return windowSystem().isIconic(*this);
}

void CDialogEx::controlChanged(Control& c) {
    if (running_) windowSystem().controlChanged(*this, c);
}

std::span<Control* const> CDialogEx::groupAround(const Control& c) const {
    // A group runs from a control that starts one up to the next control that starts one.
    std::size_t start = static_cast<std::size_t>(c.index());
    while (start > 0 && !controls_[start]->hasStyle(Group))
        --start;
    std::size_t end = start + 1;
    while (end < controls_.size() && !controls_[end]->hasStyle(Group))
        ++end;
    return std::span(controls_).subspan(start, end - start);
}

void CDialogEx::OnCommand(int id, Notify code) {
    for (auto& e : messageMap_)
        if (e.id == id && e.code == code) {
            (this->*e.handler)();
            return;
        }
    if (code != Notify::Clicked) return;
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialogEx::userClick(int id) {
    if (ended_) return;
    Control* c = GetDlgItem(id);
    if (!c || !c->isEnabled()) return;
    switch (c->kind()) {
    case ControlKind::RadioButton:
        for (Control* peer : groupAround(*c))
            if (peer != c && peer->kind() == ControlKind::RadioButton) peer->setCheck(BST_UNCHECKED);
        c->setCheck(BST_CHECKED);
        break;
    case ControlKind::CheckBox:
        c->setCheck(c->check() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case ControlKind::PushButton:
        break;
    default:
        return;
    }
    focusId_ = id;
    OnCommand(id, Notify::Clicked);
}

void CDialogEx::userSelect(int id, int index) {
    if (ended_) return;
    Control* c = GetDlgItem(id);
    if (!c || !c->isEnabled() || c->kind() != ControlKind::DropList) return;
    if (index < 0 || index >= static_cast<int>(c->items().size())) return;
    c->setCurSel(index);
    OnCommand(id, Notify::SelChange);
}

void CDialogEx::userType(int id, std::u16string text) {
    if (ended_) return;
    Control* c = GetDlgItem(id);
    if (!c || !c->isEnabled() || c->kind() != ControlKind::Edit) return;
    // The user can neither type nor paste beyond the edit's limit.
    if (c->limitText() > 0 && text.size() > static_cast<std::size_t>(c->limitText()))
        text.resize(static_cast<std::size_t>(c->limitText()));
    c->setText(std::move(text));
}

void CDialogEx::userSetText(int id, std::u16string text) {
    if (ended_) return;
    Control* c = GetDlgItem(id);
    if (!c || !c->isEnabled() || c->kind() != ControlKind::Edit) return;
    c->setText(std::move(text));
}

void CDialogEx::userEnter() {
    if (ended_) return;
    const Control* focused = GetDlgItem(focusId_);
    if (focused && focused->kind() == ControlKind::PushButton && focused->isEnabled()) {
        userClick(focusId_);
        return;
    }
    OnCommand(IDOK, Notify::Clicked);
}

void CDialogEx::userCancel() {
    if (ended_) return;
    OnCommand(IDCANCEL, Notify::Clicked);
}

void CDialogEx::userSystemCommand(unsigned id) {
    if (ended_) return;
    OnSysCommand(id, 0);
}

void CDialogEx::userHelp() {
    if (ended_) return;
    OnHelp();
}

void CDialogEx::userFocus(int id) {
    focusId_ = id;
}

CtlColor CDialogEx::ctlColorCategory(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Label:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        return CtlColor::Static;
    case ControlKind::Edit:
        return c.isEnabled() ? CtlColor::Edit : CtlColor::Static;
    case ControlKind::DropList:
        return CtlColor::ListBox;
    case ControlKind::PushButton:
        return CtlColor::Button;
    }
    return CtlColor::Dialog;
}

BrushRef CDialogEx::ctlColorFor(Control& c, CtlColorDC& dc) {
    return OnCtlColor(dc, c, ctlColorCategory(c));
}

bool CDialogEx::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

void CDialogEx::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialogEx::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialogEx::OnPaint(CDC&) {}

BrushRef CDialogEx::OnCtlColor(CtlColorDC&, Control&, CtlColor) {
    return {};
}

void CDialogEx::OnSysCommand(unsigned, long) {}

void CDialogEx::OnHelp() {
    const std::u16string title = title_.empty() ? fromUtf8(tmpl_->caption ? tmpl_->caption : "") : title_;
    MessageBox({windowHelpText(*tmpl_), windowHelpCaption(title), MbButtons::Ok, MbIcon::Information, this});
}
