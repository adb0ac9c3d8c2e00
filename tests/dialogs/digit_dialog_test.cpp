// SPDX-License-Identifier: Apache-2.0
// The password and serial-number dialogs, headless: both twins run through the same cases.
#include "dialog_fixture.h"
#include "dialogs/digit_dialog.h"
#include "platform/ddx.h"
#include "resources/dialog_templates.h"
#include "tests/support/test_image.h"

#include <memory>
#include <string>

namespace {

// Runs the same cases against two dialogs that edit four digits of the settings image as one text.
// A Twin holds what differs between them, and the DigitDialog fixture reads it through twin() to
// pick the field, the edit control and the messages. A case puts known digits into the image,
// opens the dialog under a script, then compares the digits and the recorded messages. Image and
// message list live on across the steps of a test, so the loops reset both before a case. Masking
// differs between the twins and is tested apart, on PasswordDialog.
struct Twin {
    const char* name;
    int templateId;
    DigitsField field;
    int editId;
    const char16_t* nullMessage;
    const char16_t* negativeMessage;
    // A factory and not a ready dialog, because a case may open the dialog twice: once to type and
    // once more in opensWith().
    std::function<std::unique_ptr<CDigitDialog>()> make;
};

const Twin TWINS[] = {
    {"password", IDD_PASSWORD, fields::passwordDigits, password_ids::DIGITS, u"Null password!",
     u"Invalid password!", [] { return std::make_unique<CPasswordDlg>(testImage()); }},
    {"serial number", IDD_SERIAL_NO, fields::serialDigits, serial_no_ids::DIGITS, u"Null serial number!",
     u"Invalid serial number!", [] { return std::make_unique<CSerialNoDlg>(testImage()); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Twin's namespace;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const Twin& twin, std::ostream* os) {
    *os << twin.name;
}

// The run() declared here hides the run<D>() template of DialogTest, since the dialog's type is
// known only through the parameter.
class DigitDialog : public DialogTest, public testing::WithParamInterface<Twin> {
  protected:
    const Twin& twin() const { return GetParam(); }
    // Index 0 is the leftmost digit: "1234" is stored as {1, 2, 3, 4}.
    FourDigits stored() {
        FourDigits d{};
        for (std::size_t i = 0; i < 4; ++i)
            d[i] = image().get(twin().field, i);
        return d;
    }
    void store(FourDigits d) {
        for (std::size_t i = 0; i < 4; ++i)
            image().set(twin().field, i, d[i]);
    }
    int run(std::function<void(CDialogEx&)> script) {
        auto dlg = twin().make();
        // The script has to be queued before DoModal(), which does not return until the dialog is
        // over.
        ws_.expectDialog(twin().templateId, std::move(script));
        return dlg->DoModal();
    }
    // The script reads the text and confirms nothing, so looking does not change the stored
    // digits.
    std::string opensWith() {
        std::string text;
        run([&](CDialogEx& d) { text = toUtf8(d.GetDlgItemText(twin().editId)); });
        return text;
    }
};

TEST_P(DigitDialog, TypedTexts) {
    enum Outcome { Stored, Null, Negative };
    struct Case {
        std::u16string typed;
        Outcome outcome;
        FourDigits digits;
        const char* reopens;
    };
    // What is refused depends on the text, not on its value: "0000" and an empty text are null,
    // while "000", "ab" and blanks are stored as four zeros. A leading minus sign is refused even
    // for "-0". Reading stops at the first character that is no digit, so "12ab" gives 12, filled
    // up to {0, 0, 1, 2}.
    const Case cases[] = {
        {u"1234", Stored, {1, 2, 3, 4}, "1234"},
        {u"9999", Stored, {9, 9, 9, 9}, "9999"},
        {u"12", Stored, {0, 0, 1, 2}, "0012"},
        {u"12ab", Stored, {0, 0, 1, 2}, "0012"},
        {u" 12", Stored, {0, 0, 1, 2}, "0012"},
        {u"+12", Stored, {0, 0, 1, 2}, "0012"},
        {u"000", Stored, {0, 0, 0, 0}, "0000"},
        {u"000 ", Stored, {0, 0, 0, 0}, "0000"},
        {u"0", Stored, {0, 0, 0, 0}, "0000"},
        {u"ab", Stored, {0, 0, 0, 0}, "0000"},
        {u"   ", Stored, {0, 0, 0, 0}, "0000"},
        {u"0000", Null, {}, nullptr},
        {u"", Null, {}, nullptr},
        {u"-12", Negative, {}, nullptr},
        {u" -3", Negative, {}, nullptr},
        {u"-0", Negative, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + toUtf8(c.typed) + '"');
        // No case expects 5, 6, 7, 8 as its result, so these digits tell a refused text from one
        // stored as zeros.
        store({5, 6, 7, 8});
        ws_.messages.clear();
        int result = run([&](CDialogEx& d) {
            d.userType(twin().editId, c.typed);
            d.userEnter();
            // A refusal leaves the typed text in the edit for correction.
            if (c.outcome != Stored) {
                EXPECT_EQ(toUtf8(d.GetDlgItemText(twin().editId)), toUtf8(c.typed));
            }
        });
        if (c.outcome == Stored) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(ws_.messages.empty());
            EXPECT_EQ(stored(), c.digits);
            EXPECT_EQ(opensWith(), c.reopens);
        } else {
            // The script returned with the dialog still open after the refusal; the run then ends
            // as a cancel.
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(ws_.messages.size(), 1u);
            expectOwnMessage(0, c.outcome == Null ? twin().nullMessage : twin().negativeMessage);
            EXPECT_EQ(stored(), (FourDigits{5, 6, 7, 8}));
        }
    }
}

// The zeros come from the defaults applied by the DialogTest constructor. The dialog shows them as
// "0000", the very text it refuses, so an unset value cannot be confirmed by pressing Enter at
// once.
TEST_P(DigitDialog, DefaultsOpenAsFourZerosThatOkRefuses) {
    run([&](CDialogEx& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(twin().editId)), "0000");
        EXPECT_EQ(d.focusId(), twin().editId);
        d.userEnter();
        EXPECT_FALSE(d.isEnded());
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, twin().nullMessage);
}

TEST_P(DigitDialog, EditTakesAtMostFourCharacters) {
    run([&](CDialogEx& d) {
        EXPECT_EQ(d.item(twin().editId).limitText(), 4);
        d.userType(twin().editId, u"12345");
        EXPECT_EQ(toUtf8(d.GetDlgItemText(twin().editId)), "1234");
        d.userEnter();
    });
    EXPECT_EQ(stored(), (FourDigits{1, 2, 3, 4}));
}

// Digits above 9 come only from a loaded file; they open through the 16-bit formula.
TEST_P(DigitDialog, StoredDigitsAbove9) {
    struct Case {
        FourDigits digits;
        const char* opens;
    };
    // The digits are weighted 1000, 100, 10 and 1 and the sum wraps to a signed 16-bit number: 99
    // * 1111 = 109989, less 65536 is 44453, which reads as -21083; 255 * 1111 = 283305, less 4 *
    // 65536 is 21161. Both texts are longer than the four characters the exchange accepts.
    const Case longTexts[] = {{{99, 99, 99, 99}, "-21083"}, {{255, 255, 255, 255}, "21161"}};
    for (const Case& c : longTexts) {
        SCOPED_TRACE(c.opens);
        store(c.digits);
        ws_.messages.clear();
        run([&](CDialogEx& d) {
            EXPECT_EQ(toUtf8(d.GetDlgItemText(twin().editId)), c.opens);
            d.userEnter(); // refused by the exchange, again and again, until shortened
            d.userEnter();
            EXPECT_FALSE(d.isEnded());
            EXPECT_EQ(d.focusId(), twin().editId);
            // Checked while the dialog is open: the refused confirmations have not written to the
            // image.
            EXPECT_EQ(image().get(twin().field, 0), c.digits[0]);
            d.userType(twin().editId, u"42");
            d.userEnter();
            EXPECT_EQ(d.result(), IDOK);
        });
        // Two messages for the first two confirmations; the third, with "42", adds none.
        ASSERT_EQ(ws_.messages.size(), 2u);
        expectExchangeMessage(0, ddxMaxCharsMessage(4), twin().templateId);
        // The literal pins the wording itself, which the comparison with ddxMaxCharsMessage()
        // alone would not.
        EXPECT_EQ(toUtf8(ws_.messages[0].text), "输入的字符请不要多于 4 个。");
        EXPECT_EQ(stored(), (FourDigits{0, 0, 4, 2}));
    }

    // 65531 wraps to -5: a text of four characters with a minus sign, refused as negative.
    store({65, 5, 3, 1});
    // The last pass of the loop left its two messages behind, which would spoil the count below.
    ws_.messages.clear();
    run([&](CDialogEx& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(twin().editId)), "-005");
        d.userEnter();
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, twin().negativeMessage);
    EXPECT_EQ(stored(), (FourDigits{65, 5, 3, 1}));
}

TEST_P(DigitDialog, CancelStoresNothing) {
    store({1, 2, 3, 4});
    run([&](CDialogEx& d) {
        d.userType(twin().editId, u"9876");
        d.userCancel();
    });
    EXPECT_EQ(stored(), (FourDigits{1, 2, 3, 4}));
}

// Test names may hold only letters, digits and underscores, so Twin::name with its "serial number"
// cannot serve as the suffix.
INSTANTIATE_TEST_SUITE_P(Twins, DigitDialog, testing::ValuesIn(TWINS),
                         [](const testing::TestParamInfo<Twin>& param) {
                             return std::string(param.param.templateId == IDD_PASSWORD ? "Password"
                                                                                       : "SerialNo");
                         });

// Derives from DialogTest directly, which keeps run<D>() visible and gives the scripts the
// concrete dialog type.
class PasswordDialog : public DialogTest {};

TEST_F(PasswordDialog, ShowPasswordTogglesTheMaskOnly) {
    // The other three digits are zero by default, so the dialog opens with "0007".
    image().set(fields::passwordDigits, 3, 7);
    run<CPasswordDlg>([&](CPasswordDlg& d) {
        Control& edit = d.item(password_ids::DIGITS);
        EXPECT_EQ(edit.passwordChar(), DEFAULT_PASSWORD_CHAR);
        EXPECT_EQ(d.IsDlgButtonChecked(password_ids::SHOW_PASSWORD), BST_UNCHECKED);
        // Three clicks take the mask off, on and off again. A mask character of zero means plain
        // text, and the text underneath stays "0007" throughout.
        d.userClick(password_ids::SHOW_PASSWORD);
        EXPECT_EQ(edit.passwordChar(), char16_t{0});
        d.userClick(password_ids::SHOW_PASSWORD);
        EXPECT_EQ(edit.passwordChar(), u'*');
        d.userClick(password_ids::SHOW_PASSWORD);
        EXPECT_EQ(edit.passwordChar(), char16_t{0});
        EXPECT_EQ(toUtf8(edit.text()), "0007");
        // Typing replaces the "0007": "31" ends up as 3 and 1 in the last two digits, stored with
        // the mask off.
        d.userType(password_ids::DIGITS, u"31");
        d.userEnter();
    });
    EXPECT_EQ(image().get(fields::passwordDigits, 2), 3);
    EXPECT_EQ(image().get(fields::passwordDigits, 3), 1);
    // Every opening starts masked again.
    run<CPasswordDlg>([&](CPasswordDlg& d) {
        EXPECT_EQ(d.item(password_ids::DIGITS).passwordChar(), DEFAULT_PASSWORD_CHAR);
        EXPECT_EQ(d.IsDlgButtonChecked(password_ids::SHOW_PASSWORD), BST_UNCHECKED);
    });
}

TEST_F(PasswordDialog, SerialNumberIsNeverMasked) {
    run<CSerialNoDlg>(
        [&](CSerialNoDlg& d) { EXPECT_EQ(d.item(serial_no_ids::DIGITS).passwordChar(), char16_t{0}); });
}

} // namespace
