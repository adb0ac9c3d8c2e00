// SPDX-License-Identifier: Apache-2.0
#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/scripted/scripted_window_system.h"
#include "system/text.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Checks how the text of an edit box becomes a number and how a dialog moves values between its
// controls and its fields. A table of texts goes straight through the two parsers. The remaining
// cases open ExchangeDlg against a ScriptedWindowSystem, whose callback plays the user while
// DoModal runs, so expectDialog has to come before DoModal. What the callback types reaches the
// dialog's fields when OK runs the exchange, and message boxes collect in ws_.messages to be read
// back.
struct NumberCase {
    const char16_t* text;
    // An empty optional means the parser must refuse the text. The columns part where the widths
    // do: 256 is refused as a byte but read by the 32-bit parser, and 4294967296 is refused by
    // both.
    std::optional<std::uint8_t> byteValue;
    std::optional<std::uint32_t> uintValue;
};

// Leading blanks and a plus sign are passed over and reading stops at the first character that is
// no digit; a minus sign is refused, not wrapped round to a large unsigned value.
TEST(NumberFields, ReadLeadingNumberAndRefuseTheRest) {
    const NumberCase cases[] = {
        {u"7", 7, 7},
        {u" 7", 7, 7},
        {u"\t 7", 7, 7},
        {u"07", 7, 7},
        {u"7x", 7, 7},
        {u"7 ", 7, 7},
        {u"+12", 12, 12},
        {u"", std::nullopt, std::nullopt},
        {u"   ", std::nullopt, std::nullopt},
        {u"abc", std::nullopt, std::nullopt},
        {u"x7", std::nullopt, std::nullopt},
        {u"+", std::nullopt, std::nullopt},
        {u"-1", std::nullopt, std::nullopt},
        {u"-5", std::nullopt, std::nullopt},
        {u"255", 255, 255},
        {u"256", std::nullopt, 256},
        {u"4294967295", std::nullopt, 4294967295u},
        {u"4294967296", std::nullopt, std::nullopt},
        {u"99999999999999999999999", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        EXPECT_EQ(parseByteField(c.text), c.byteValue);
        EXPECT_EQ(parseUintField(c.text), c.uintValue);
    }
}

TEST(NumberFields, MaxCharsMessageNamesTheLimit) {
    EXPECT_EQ(ddxMaxCharsMessage(4), u"输入的字符请不要多于 4 个。");
    EXPECT_EQ(ddxMaxCharsMessage(32), u"输入的字符请不要多于 32 个。");
}

constexpr ControlTemplate CONTROLS[] = {
    {10, ControlKind::Edit, "", 0, 0, 40, 14, TabStop | Group},
    {11, ControlKind::Edit, "", 0, 20, 40, 14, TabStop},
    {12, ControlKind::Edit, "", 0, 40, 40, 14, TabStop},
    {IDOK, ControlKind::PushButton, "OK", 0, 60, 50, 14, TabStop | DefaultButton},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 60, 60, 50, 14, TabStop},
};
// The id 900 ties the template to expectDialog and to the ownerTemplate of a message box, so it
// must agree in all of them.
constexpr DialogTemplate TEMPLATE = {900,     120, 80, "Exchange", "MS Shell Dlg", 8, CaptionBar | ModalFrame,
                                     CONTROLS};

class ExchangeDlg : public CDialogEx {
  public:
    ExchangeDlg() : CDialogEx(TEMPLATE) {}
    // The calls run in the order of the controls, and once one is refused the later fields keep
    // their values. DDV_MaxChars follows the DDX_Text of the control it judges.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 10, small);
        DDX_Text(pDX, 11, large);
        DDX_Text(pDX, 12, name);
        DDV_MaxChars(pDX, name, 4);
        ++exchanges;
    }
    std::uint8_t small = 5;
    std::uint32_t large = 70000;
    std::u16string name = u"ab";
    int exchanges = 0;
};

class Exchange : public ::testing::Test {
  protected:
    ScriptedWindowSystem ws_;
    // Declared after ws_, so it is built on a finished system and destroyed before that system
    // goes.
    ScopedWindowSystem use_{ws_};
};

TEST_F(Exchange, LoadingShowsValuesAndLimitsTheText) {
    ws_.expectDialog(900, [](CDialogEx& d) {
        EXPECT_EQ(d.GetDlgItemText(10), u"5");
        EXPECT_EQ(d.GetDlgItemText(11), u"70000");
        EXPECT_EQ(d.GetDlgItemText(12), u"ab");
        EXPECT_EQ(d.item(12).limitText(), 4);
        d.userType(12, u"abcdefg"); // the user cannot type past the limit
        EXPECT_EQ(d.GetDlgItemText(12), u"abcd");
        EXPECT_EQ(d.focusId(), 10); // the first tab stop has the focus when the dialog opens
    });
    ExchangeDlg dlg;
    dlg.DoModal();
}

TEST_F(Exchange, FirstRefusalEndsTheExchangeAndSelectsTheField) {
    ExchangeDlg dlg;
    ws_.expectDialog(900, [&](CDialogEx& d) {
        d.userType(10, u"9");
        d.userType(11, u"-5");
        d.item(12).setText(u"toolong"); // set by the program, beyond the limit
        // The 9 is accepted and "-5" refused, so the overlong text in control 12 is not reached
        // and exactly one box appears.
        d.userClick(IDOK);
        EXPECT_FALSE(d.isEnded());
        ASSERT_EQ(ws_.messages.size(), 1u);
        EXPECT_EQ(ws_.messages[0].text, DDX_MSG_UINT);
        EXPECT_EQ(ws_.messages[0].caption, programName());
        EXPECT_EQ(ws_.messages[0].icon, MbIcon::Warning);
        EXPECT_EQ(ws_.messages[0].ownerTemplate, 900);
        EXPECT_EQ(d.focusId(), 11);
        EXPECT_EQ(d.item(11).selStart(), 0);
        EXPECT_EQ(d.item(11).selEnd(), 2);
        EXPECT_EQ(dlg.small, 9);      // fields before the refusal were read
        EXPECT_EQ(dlg.large, 70000u); // the refused one and those after it were not
        EXPECT_EQ(dlg.name, u"ab");

        // "12ab" reads as 12, so the exchange now gets past control 11 and the seven characters of
        // "toolong" break the limit of 4.
        d.userType(11, u"12ab");
        d.userClick(IDOK);
        EXPECT_FALSE(d.isEnded());
        ASSERT_EQ(ws_.messages.size(), 2u);
        EXPECT_EQ(ws_.messages[1].text, u"输入的字符请不要多于 4 个。");
        EXPECT_EQ(d.focusId(), 12);

        d.userType(12, u"xyz");
        d.userEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.large, 12u);
    EXPECT_EQ(dlg.name, u"xyz");
}

TEST_F(Exchange, EscapeCancelsWithoutReading) {
    ExchangeDlg dlg;
    ws_.expectDialog(900, [](CDialogEx& d) {
        // Reading this text would raise a message box, so an empty message list shows that
        // cancelling skipped the exchange.
        d.userType(10, u"bad");
        d.userCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ws_.messages.empty());
    EXPECT_EQ(dlg.exchanges, 1); // only the loading exchange at opening
}

TEST_F(Exchange, EnterOnAPushButtonClicksThatButton) {
    ExchangeDlg dlg;
    ws_.expectDialog(900, [](CDialogEx& d) {
        // OK is the default button; getting IDCANCEL back shows that a focused button takes Enter
        // ahead of it.
        d.userFocus(IDCANCEL);
        d.userEnter();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
