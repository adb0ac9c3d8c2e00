// SPDX-License-Identifier: Apache-2.0
// A caption's '&' makes the next character its mnemonic, as on the original platform: Alt with it
// reaches the control (a label's reaches the control it labels), the marker is neither shown nor said,
// and "&&" is one '&'.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

using namespace qt_fixture;

namespace {

constexpr int NAME_LABEL = 30, NAME = 31, TICK = 32, GO = 33, AMPERSAND = 34;

constexpr ControlTemplate MNEMONIC_CONTROLS[] = {
    {NAME_LABEL, ControlKind::Label, "&Name", 10, 12, 40, 8, Group},
    {NAME, ControlKind::Edit, "", 60, 10, 80, 14, TabStop | Group},
    {TICK, ControlKind::CheckBox, "&Tick", 10, 30, 60, 10, TabStop | Group},
    {AMPERSAND, ControlKind::Label, "Salt && Pepper", 10, 46, 80, 8, Group},
    {GO, ControlKind::PushButton, "&Go", 10, 60, 40, 14, TabStop | Group},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 60, 60, 40, 14, TabStop},
};
constexpr DialogTemplate MNEMONIC_TEMPLATE = {
    953, 160, 80, "Mnemonics", "MS Shell Dlg", 8, CaptionBar | SystemMenu | ModalFrame, MNEMONIC_CONTROLS};

class MnemonicDlg : public FixtureDlg {
  public:
    MnemonicDlg() : FixtureDlg(MNEMONIC_TEMPLATE) {
        onCommand(GO, Notify::Clicked, &MnemonicDlg::OnGo);
        onCommand(TICK, Notify::Clicked, &MnemonicDlg::OnTick);
    }
    int goClicks = 0;
    int tickClicks = 0;
    void OnGo() { ++goClicks; }
    void OnTick() { ++tickClicks; }
};

QWidget* widgetOf(int id) {
    QWidget* window = QApplication::activeModalWidget();
    return window ? window->findChild<QWidget*>(QString::number(id)) : nullptr;
}

void pressAlt(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, Qt::AltModifier);
    QCoreApplication::processEvents();
}

TEST_F(RealWindows, AltWithACaptionsMnemonicReachesItsControl) {
    MnemonicDlg dlg;
    driver_.expectDialog(MNEMONIC_TEMPLATE.id, [&](QtDialogHandle& h) {
        ASSERT_EQ(h.focusedId(), NAME);
        h.pressTab();
        ASSERT_EQ(h.focusedId(), TICK);
        pressAlt(Qt::Key_N); // the label's: the edit it labels
        EXPECT_EQ(h.focusedId(), NAME);
        EXPECT_EQ(h.dialog().focusId(), NAME);
        // A button's mnemonic clicks it as the platform's own buttons do, pressed and then released:
        // the release comes from the event loop.
        pressAlt(Qt::Key_T);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.tickClicks > 0; }, 10000));
        EXPECT_EQ(dlg.tickClicks, 1);
        EXPECT_TRUE(h.checked(TICK));
        pressAlt(Qt::Key_G);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.goClicks > 0; }, 10000));
        EXPECT_EQ(dlg.goClicks, 1);
        h.pressEscape();
    });
    dlg.DoModal();
}

TEST_F(RealWindows, TheMarkerIsNeitherShownNorSaid) {
    MnemonicDlg dlg;
    driver_.expectDialog(MNEMONIC_TEMPLATE.id, [&](QtDialogHandle& h) {
        // Drawn without the marker: the label's and the button's text take the width of the bare word.
        auto* label = qobject_cast<QLabel*>(widgetOf(NAME_LABEL));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->sizeHint().width(),
                  QLabel(QStringLiteral("Name"), label->parentWidget()).sizeHint().width());
        const auto said = [](int id) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widgetOf(id));
            return a ? a->text(QAccessible::Name).toStdString() : std::string("<none>");
        };
        EXPECT_EQ(said(NAME), "Name");
        EXPECT_EQ(said(TICK), "Tick");
        EXPECT_EQ(said(GO), "Go");
        EXPECT_EQ(said(AMPERSAND), "Salt & Pepper");
        EXPECT_EQ(h.text(AMPERSAND), "Salt & Pepper"); // as shown
        h.pressEscape();
    });
    dlg.DoModal();
}

} // namespace
