#include "platform/dialog.h"

#include "platform/ddx.h"
#include "platform/text.h"
#include "platform/window_system.h"

#include <algorithm>
#include <stdexcept>

namespace {
std::vector<CDialogEx*>& modalStack() {
    static std::vector<CDialogEx*> stack;
    return stack;
}
} // namespace

CDialogEx* activeDialog() {
    return modalStack().empty() ? nullptr : modalStack().back();
}

CDialogEx::CDialogEx(const DialogTemplate& tmpl, CDialogEx* parent)
    : tmpl_(&tmpl), parent_(parent ? parent : activeDialog()),
      title_(fromUtf8(tmpl.caption ? tmpl.caption : "")) {
    int index = 0;
    for (const ControlTemplate& t : tmpl.controls)
        controls_.push_back(std::make_unique<Control>(*this, t, index++));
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
    for (auto& c : controls_)
        if (c->id() == id) return c.get();
    return nullptr;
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

void CDialogEx::Invalidate() {
    windowSystem().dialogChanged(*this);
}

void CDialogEx::controlChanged(Control& c) {
    if (running_) windowSystem().controlChanged(*this, c);
}

std::vector<Control*> CDialogEx::radioGroupOf(const Control& c) {
    // A group runs from a control that starts one up to the next control that starts one.
    int start = c.index();
    while (start > 0 && !controls_[static_cast<std::size_t>(start)]->hasStyle(Group))
        --start;
    std::vector<Control*> group;
    for (std::size_t i = static_cast<std::size_t>(start); i < controls_.size(); ++i) {
        Control* k = controls_[i].get();
        if (static_cast<int>(i) != start && k->hasStyle(Group)) break;
        if (k->kind() == ControlKind::RadioButton) group.push_back(k);
    }
    return group;
}

void CDialogEx::OnCommand(int id, Notify code) {
    for (auto& e : messageMap_)
        if (e.id == id && e.code == code) {
            e.handler();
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
        for (Control* peer : radioGroupOf(*c))
            if (peer != c) peer->setCheck(BST_UNCHECKED);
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
