// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/control_widgets.h"
#include "platform/qt/qt_text.h"

#include "platform/control_names.h"
#include "platform/program_icons.h"
#include "platform/qt/qt_paint.h"
#include "system/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace {

// A group box as the original platform draws one: the frame's top line runs through the middle of the
// title, which interrupts it; the inside is never filled.
class GroupFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics fm(font());
        const QString text = title();
        const int textLeft = TITLE_INSET;
        const QRect textRect(textLeft, 0, text.isEmpty() ? 0 : fm.horizontalAdvance(text) + 2 * TITLE_GAP,
                             fm.height());
        // An etched rectangle: a dark line with a light one inside and below it.
        const QRect frame = rect().adjusted(0, fm.height() / 2 - 1, -2, -2);
        if (!text.isEmpty()) painter.setClipRegion(QRegion(rect()).subtracted(QRegion(textRect)));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setClipping(false);
        if (!text.isEmpty())
            style()->drawItemText(&painter, textRect.adjusted(TITLE_GAP, 0, 0, 0),
                                  Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), text,
                                  QPalette::WindowText);
    }

  private:
    static constexpr int TITLE_INSET = 6;
    static constexpr int TITLE_GAP = 2;
};

// A check the dialog keeps: a click leaves the check as it is and asks the dialog, which sets the one it
// holds. So a click on a checked "On" keeps it shown checked while its handler runs, and "Off" never
// shows a state the dialog does not hold.
template <class Button> class DialogCheck : public Button {
  public:
    using Button::Button;

  protected:
    void nextCheckState() override {}
};

// Default limit of an edit without one: the larger of what the two platforms allow by default.
constexpr int UNLIMITED_EDIT = 32767;

QWidget* makeWidget(const Control& c, QWidget* parent) {
    const ControlTemplate& t = c.templ();
    switch (t.kind) {
    case ControlKind::PushButton: {
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        b->setDefault(c.hasStyle(DefaultButton));
        return b;
    }
    case ControlKind::Label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Breaks at words where the text is wider than the label, as the Win32 static text does.
        l->setWordWrap(true);
        return l;
    }
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::DropList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case ControlKind::RadioButton: {
        auto* r = new DialogCheck<QRadioButton>(parent);
        r->setAutoExclusive(false); // the dialog keeps the group's checks
        return r;
    }
    case ControlKind::CheckBox:
        return new DialogCheck<QCheckBox>(parent);
    case ControlKind::GroupBox: {
        auto* g = new GroupFrame(parent);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        g->setFocusPolicy(Qt::NoFocus);
        return g;
    }
    case ControlKind::Icon: {
        auto* l = new QLabel(parent);
        if (const Icon* icon = iconOfControl(t))
            l->setPixmap(QPixmap::fromImage(toQImage(*icon))
                             .scaled(SM_CXICON, SM_CYICON, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return l;
    }
    }
    return new QWidget(parent);
}

} // namespace

QWidget* createControlWidget(const Control& c, const DialogBaseUnits& base, QWidget* parent) {
    const ControlTemplate& t = c.templ();
    QWidget* w = makeWidget(c, parent);
    w->setObjectName(QString::number(t.id));
    const CRect r = dialogUnitsToPixels(base, t.x, t.y, t.cx, t.cy);
    QRect geometry(r.left, r.top, r.Width(), r.Height());
    if (t.kind == ControlKind::DropList) {
        // The template's height is the dropped-down list; the closed box is as high as its font needs.
        auto* combo = static_cast<QComboBox*>(w);
        const int field = combo->sizeHint().height();
        geometry.setHeight(field);
        const int item = std::max(1, combo->fontMetrics().height() + 2);
        combo->setMaxVisibleItems(std::max((r.Height() - field) / item, MIN_VISIBLE_LIST_ITEMS));
    } else if (t.kind == ControlKind::Icon) {
        // An icon control takes the size of the system's icon.
        geometry.setSize(QSize(SM_CXICON, SM_CYICON));
    }
    w->setGeometry(geometry);
    if (t.kind != ControlKind::GroupBox)
        w->setFocusPolicy(c.hasStyle(TabStop) ? Qt::StrongFocus
                                              : (t.kind == ControlKind::Label || t.kind == ControlKind::Icon
                                                     ? Qt::NoFocus
                                                     : Qt::ClickFocus));
    return w;
}

void mirrorControlState(const Control& c, QWidget& w, MirroredState& mirrored) {
    const QString text = toQString(c.text());
    switch (c.kind()) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        auto& b = static_cast<QAbstractButton&>(w);
        if (b.text() != text) b.setText(text);
        if (c.kind() != ControlKind::PushButton) b.setChecked(c.check() == BST_CHECKED);
        break;
    }
    case ControlKind::Label: {
        auto& l = static_cast<QLabel&>(w);
        // A label that names a control makes its '&' that control's mnemonic; any other shows its text
        // as the original platform does, the marker hidden and "&&" as one '&'.
        const QString shown = l.buddy() || !text.contains(QLatin1Char('&'))
                                  ? text
                                  : QString::fromStdString(withoutMnemonic(text.toUtf8().constData()));
        if (l.text() != shown) l.setText(shown);
        break;
    }
    case ControlKind::GroupBox: {
        auto& g = static_cast<QGroupBox&>(w);
        if (g.title() != text) g.setTitle(text);
        break;
    }
    case ControlKind::Edit: {
        auto& e = static_cast<QLineEdit&>(w);
        const int limit = c.limitText() > 0 ? c.limitText() : UNLIMITED_EDIT;
        // A programmatic text is not bound by the limit: widen it first so that setText keeps it whole.
        const int maxLength = std::max(limit, static_cast<int>(text.size()));
        if (e.maxLength() != maxLength) e.setMaxLength(maxLength);
        if (e.text() != text) e.setText(text);
        const bool masked = c.passwordChar() != 0;
        e.setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        // The mask character itself is the style's; a style sheet (costly) asks for the dialog's one when
        // the style's differs.
        const bool ownMask =
            masked && static_cast<int>(c.passwordChar()) !=
                          QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter);
        const QString sheet = ownMask ? QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                            .arg(static_cast<int>(c.passwordChar()))
                                      : QString();
        if (e.styleSheet() != sheet) e.setStyleSheet(sheet);
        break;
    }
    case ControlKind::DropList: {
        auto& combo = static_cast<QComboBox&>(w);
        // Lists grow an entry at a time while a dialog fills them: as long as the list was not reset since
        // the widget was filled, the widget's entries are the list's first ones and only the new ones are
        // added, in one call.
        const auto& items = c.items();
        if (mirrored.listResets != c.resetCount() || combo.count() > static_cast<int>(items.size())) {
            combo.clear();
            mirrored.listResets = c.resetCount();
        }
        if (combo.count() < static_cast<int>(items.size())) {
            QStringList added;
            added.reserve(static_cast<qsizetype>(items.size()) - combo.count());
            for (std::size_t i = static_cast<std::size_t>(combo.count()); i < items.size(); ++i)
                added << toQString(items[i]);
            combo.addItems(added);
        }
        if (combo.currentIndex() != c.curSel()) combo.setCurrentIndex(c.curSel());
        break;
    }
    case ControlKind::Icon:
        break;
    }
    if (w.isEnabled() != c.isEnabled()) w.setEnabled(c.isEnabled());
}
