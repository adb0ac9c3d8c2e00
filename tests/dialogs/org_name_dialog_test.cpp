// SPDX-License-Identifier: Apache-2.0
// The organisation-name dialog, headless.
#include "dialog_fixture.h"
#include "dialogs/org_name_dlg.h"
#include "platform/ddx.h"
#include "resources/dialog_templates.h"

#include <array>
#include <cstring>
#include <string>

namespace {

// Checks how the name dialog turns a typed text into the eight bytes of the image's name field,
// and back. Tests fill the field with store(), run the dialog under a script, and compare all
// eight bytes with stored(), so the filling after a short name counts too. Refused texts must
// leave the field as it was and record one message. The field can also hold bytes that typing does
// not produce, and loaded names of that kind have their own tests.
constexpr int EDIT = org_name_ids::NAME;
using NameBytes = std::array<std::uint8_t, 8>;

class OrgNameDialog : public DialogTest {
  protected:
    NameBytes stored() {
        NameBytes b{};
        std::memcpy(b.data(), image().field(fields::orgName), b.size());
        return b;
    }
    void store(NameBytes b) { std::memcpy(image().field(fields::orgName), b.data(), b.size()); }
    // Opens a second dialog on the stored bytes and leaves without confirming, so the field is not
    // rewritten.
    std::string opensWith() {
        std::string text;
        run<COrgNameDlg>([&](COrgNameDlg& d) { text = toUtf8(d.GetDlgItemText(EDIT)); });
        return text;
    }
};

// Shorter texts are filled up with zeros and longer ones cut at eight; a text of exactly eight,
// such as "zzzzzzzz", has no terminating zero.
NameBytes bytesOf(const char* s) {
    NameBytes b{};
    std::memcpy(b.data(), s, std::min(std::strlen(s), b.size()));
    return b;
}

TEST_F(OrgNameDialog, TypedNames) {
    struct Case {
        std::u16string typed;
        NameBytes bytes;
        const char* reopens;
    };
    // Blanks at the end are dropped, while those in front and inside are part of the name: " a b
    // " keeps four characters, and zeros fill the other four bytes.
    const Case cases[] = {
        {u"ABCDEFGH", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
        {u"abc", {'a', 'b', 'c', 0, 0, 0, 0, 0}, "abc"},
        {u"  ab", {' ', ' ', 'a', 'b', 0, 0, 0, 0}, "  ab"},
        {u"ab   ", {'a', 'b', 0, 0, 0, 0, 0, 0}, "ab"},
        {u" a b  ", {' ', 'a', ' ', 'b', 0, 0, 0, 0}, " a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + toUtf8(c.typed) + '"');
        // All eight bytes start non-zero, so a dialog that wrote just the three letters of "abc"
        // would leave "abczzzzz" and fail.
        store(bytesOf("zzzzzzzz"));
        int result = run<COrgNameDlg>([&](COrgNameDlg& d) {
            d.userType(EDIT, c.typed);
            d.userEnter();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(stored(), c.bytes);
        EXPECT_EQ(opensWith(), c.reopens);
    }
    EXPECT_TRUE(ws_.messages.empty());
}

TEST_F(OrgNameDialog, BlanksAloneAreAnEmptyName) {
    // With its trailing blanks dropped, even a text of eight blanks comes down to nothing and is
    // refused like an empty one.
    for (const char16_t* typed : {u"", u" ", u"        "}) {
        SCOPED_TRACE('"' + toUtf8(typed) + '"');
        store(bytesOf("Tarn"));
        ws_.messages.clear();
        run<COrgNameDlg>([&](COrgNameDlg& d) {
            d.userType(EDIT, typed);
            d.userEnter();
            EXPECT_FALSE(d.isEnded());
        });
        ASSERT_EQ(ws_.messages.size(), 1u);
        expectOwnMessage(0, u"Empty name!");
        EXPECT_EQ(stored(), bytesOf("Tarn"));
    }
}

TEST_F(OrgNameDialog, DefaultOpensEmptyAndIsRefused) {
    // The default is eight blanks, not zeros; they are dropped on opening too, which is why the
    // edit shows an empty text.
    ASSERT_EQ(stored(), bytesOf("        "));
    run<COrgNameDlg>([&](COrgNameDlg& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(EDIT)), "");
        EXPECT_EQ(d.focusId(), EDIT);
        d.userEnter();
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, u"Empty name!");
}

TEST_F(OrgNameDialog, LoadedNameWithZeroBytesInsideClosesUp) {
    // Zero bytes are skipped on opening rather than ending the name, and the two blanks at the end
    // go. Confirming without typing thus rewrites the field as "abcd" and four zeros.
    store({'a', 'b', 0, 0, 'c', 'd', ' ', ' '});
    run<COrgNameDlg>([&](COrgNameDlg& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(EDIT)), "abcd");
        d.userEnter();
    });
    EXPECT_EQ(stored(), bytesOf("abcd"));
}

TEST_F(OrgNameDialog, BytesAbove127SurviveTheRoundTrip) {
    store({'C', 0xE9, 'l', 'e', 0, 0, 0, 0});
    run<COrgNameDlg>([&](COrgNameDlg& d) { d.userEnter(); });
    EXPECT_EQ(stored(), (NameBytes{'C', 0xE9, 'l', 'e', 0, 0, 0, 0}));
}

// Two limits apply: the edit drops a ninth character as it is typed, and the exchange refuses a
// text of nine that arrived another way. The second does not cut the text down, so the old name
// stays.
TEST_F(OrgNameDialog, ANinthCharacterIsNotTakenAndRefusedWhenItCameIn) {
    store(bytesOf("Tarn"));
    run<COrgNameDlg>([&](COrgNameDlg& d) {
        EXPECT_EQ(d.item(EDIT).limitText(), 8);
        d.userType(EDIT, u"ABCDEFGHI");
        EXPECT_EQ(toUtf8(d.GetDlgItemText(EDIT)), "ABCDEFGH");
        // A text put in past the limit (not by typing) is refused by the exchange.
        d.item(EDIT).setText(u"ABCDEFGHI");
        d.userEnter();
        EXPECT_FALSE(d.isEnded());
        EXPECT_EQ(d.focusId(), EDIT);
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectExchangeMessage(0, ddxMaxCharsMessage(8), IDD_ORG_NAME);
    // Compares with the literal wording, so a change inside ddxMaxCharsMessage() is noticed.
    EXPECT_EQ(toUtf8(ws_.messages[0].text), "输入的字符请不要多于 8 个。");
    EXPECT_EQ(stored(), bytesOf("Tarn"));
}

TEST_F(OrgNameDialog, CancelStoresNothing) {
    store(bytesOf("Tarn"));
    run<COrgNameDlg>([&](COrgNameDlg& d) {
        d.userType(EDIT, u"Other");
        d.userCancel();
    });
    EXPECT_EQ(stored(), bytesOf("Tarn"));
}

// A character the field cannot give back ("Ł" would be stamped as "A") is refused by name, with the
// focus on the name; the stored name stays as it was. Characters the field holds are stored as ever.
TEST_F(OrgNameDialog, ACharacterTheFieldCannotHoldIsRefusedByName) {
    struct Case {
        std::u16string typed;
        const char* message;
    };
    // The message names the first character that does not fit: the last letter of the first text
    // would fail as well but is not mentioned. The typed U+00E9 is refused although the byte 0xE9
    // is valid in the field, because that byte reads back as U+FFE9. U+1F600 takes two UTF-16
    // units and is still named whole.
    const Case cases[] = {
        {u"\u0141\u00F3d\u017A", "\"Organization Name\" cannot hold the character \"\u0141\"."},
        {u"AB\u00E9", "\"Organization Name\" cannot hold the character \"\u00E9\"."},
        {u"A\U0001F600", "\"Organization Name\" cannot hold the character \"\U0001F600\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.typed));
        store(bytesOf("OldName"));
        ws_.messages.clear();
        int result = run<COrgNameDlg>([&](COrgNameDlg& d) {
            d.userType(EDIT, c.typed);
            d.userEnter();
            EXPECT_FALSE(d.isEnded());
            EXPECT_EQ(d.focusId(), EDIT);
            // Leaves through Cancel, since the refusal keeps the dialog open; hence IDCANCEL
            // below.
            d.userCancel();
        });
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(ws_.messages.size(), 1u);
        expectOwnMessage(0, fromUtf8(c.message));
        EXPECT_EQ(stored(), bytesOf("OldName"));
    }
}

TEST_F(OrgNameDialog, CharactersTheFieldHoldsAreStoredAsBefore) {
    // U+FF80 to U+FFFF are bytes 0x80 to 0xFF read back: a name loaded with them is confirmed unchanged.
    store({'A', 0xE9, 'B', 0, 0, 0, 0, 0});
    EXPECT_EQ(run<COrgNameDlg>([](COrgNameDlg& d) { d.userEnter(); }), IDOK);
    EXPECT_TRUE(ws_.messages.empty());
    EXPECT_EQ(stored(), (NameBytes{'A', 0xE9, 'B', 0, 0, 0, 0, 0}));
}

} // namespace
