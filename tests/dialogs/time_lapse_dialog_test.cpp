// SPDX-License-Identifier: Apache-2.0
// The time-lapse dialog, headless.
#include "dialog_fixture.h"
#include "dialogs/time_lapse_dlg.h"
#include "platform/ddx.h"
#include "resources/dialog_templates.h"

#include <array>
#include <string>

namespace {

using time_lapse_ids::HOURS;
using time_lapse_ids::MINUTES;
using time_lapse_ids::SECONDS;

// Drives the time-lapse dialog through scripted typing and key presses, then compares the packed
// period in the settings image and the messages shown. On OK the typed text first passes the field
// exchange, which wants a number from 0 to 255 in each field; the dialog's own checks follow, and
// just a period that passes both is stored. The image and the message list outlive a single run,
// so tests that loop set or clear them before each pass.
class TimeLapseDialog : public DialogTest {
  protected:
    std::uint32_t stored() { return image().get(fields::timeLapse); }
    // All three fields are typed over, so the result does not depend on what the dialog loaded. If
    // the period is refused, the dialog is still open when the script ends and the return value is
    // IDCANCEL.
    int typeAndConfirm(const char16_t* h, const char16_t* m, const char16_t* s) {
        return run<CTimeLapseDlg>([&](CTimeLapseDlg& d) {
            d.userType(HOURS, h);
            d.userType(MINUTES, m);
            d.userType(SECONDS, s);
            d.userEnter();
        });
    }
};

// Rows with a message expect the preset back, which shows that a refusal writes nothing. Accepted
// rows expect the packed value: 1:30:15 becomes 0x011E0F.
TEST_F(TimeLapseDialog, Periods) {
    struct Case {
        const char16_t *h, *m, *s;
        const char16_t* message; // nullptr: accepted
        std::uint32_t stored;
    };
    const Case cases[] = {
        {u"23", u"59", u"59", nullptr, 23u << 16 | 59u << 8 | 59u},
        {u"0", u"0", u"1", nullptr, 1},
        {u"1", u"30", u"15", nullptr, 1u * 65536 + 30 * 256 + 15},
        {u"12abc", u" 5", u"07", nullptr, 12u << 16 | 5u << 8 | 7u},
        {u"0", u"0", u"0", u"Invalid time-lapse!", 0x00ABCDEF},
        {u"24", u"0", u"0", u"Illegal time!", 0x00ABCDEF},
        {u"0", u"60", u"0", u"Illegal time!", 0x00ABCDEF},
        {u"0", u"0", u"60", u"Illegal time!", 0x00ABCDEF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.h) + ":" + toUtf8(c.m) + ":" + toUtf8(c.s));
        // The preset would read as 171:205:239, an illegal time that no accepted row can produce,
        // so an untouched value is told apart from a stored one.
        image().set(fields::timeLapse, 0x00ABCDEF);
        ws_.messages.clear();
        int result = typeAndConfirm(c.h, c.m, c.s);
        if (c.message) {
            EXPECT_EQ(result, IDCANCEL);
            // The assertion must stop the test here when the count is wrong, since the next line
            // looks at message 0.
            ASSERT_EQ(ws_.messages.size(), 1u);
            expectOwnMessage(0, c.message);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(ws_.messages.empty());
        }
        EXPECT_EQ(stored(), c.stored);
    }
}

// A zero period can be shown but not confirmed, so pressing Enter on untouched defaults leaves the
// dialog open.
TEST_F(TimeLapseDialog, DefaultOpensAtZeroAndIsRefused) {
    run<CTimeLapseDlg>([&](CTimeLapseDlg& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(HOURS)), "0");
        EXPECT_EQ(toUtf8(d.GetDlgItemText(MINUTES)), "0");
        EXPECT_EQ(toUtf8(d.GetDlgItemText(SECONDS)), "0");
        EXPECT_EQ(d.focusId(), HOURS);
        d.userEnter();
        EXPECT_FALSE(d.isEnded());
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, u"Invalid time-lapse!");
}

// The exchange covers all fields before any clock rule is applied. Here 99 fits in a byte and
// passes it, so the message is about the seconds field and not "Illegal time!".
TEST_F(TimeLapseDialog, ExchangeRefusesBeforeTheOwnChecks) {
    for (const char16_t* bad : {u"", u"-1", u"256", u"x"}) {
        SCOPED_TRACE(toUtf8(bad));
        ws_.messages.clear();
        run<CTimeLapseDlg>([&](CTimeLapseDlg& d) {
            d.userType(HOURS, u"99"); // illegal, but the exchange refuses first
            d.userType(SECONDS, bad);
            d.userEnter();
            EXPECT_EQ(d.focusId(), SECONDS);
        });
        ASSERT_EQ(ws_.messages.size(), 1u);
        expectExchangeMessage(0, DDX_MSG_BYTE, IDD_TIME_LAPSE);
        EXPECT_EQ(stored(), 0u);
    }
    // Several bad fields: hours, minutes, seconds is the order.
    ws_.messages.clear();
    run<CTimeLapseDlg>([&](CTimeLapseDlg& d) {
        d.userType(SECONDS, u"x");
        d.userType(MINUTES, u"x");
        d.userEnter();
        EXPECT_EQ(d.focusId(), MINUTES);
    });
}

// Enter without any typing is enough to rewrite the value: the dialog packs what it shows, and the
// top byte 0xFF is not part of that.
TEST_F(TimeLapseDialog, BitsAbove23AreIgnoredAndWrittenZero) {
    image().set(fields::timeLapse, 0xFF010203u);
    run<CTimeLapseDlg>([&](CTimeLapseDlg& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(HOURS)), "1");
        EXPECT_EQ(toUtf8(d.GetDlgItemText(MINUTES)), "2");
        EXPECT_EQ(toUtf8(d.GetDlgItemText(SECONDS)), "3");
        d.userEnter();
    });
    EXPECT_EQ(stored(), 0x00010203u);
}

TEST_F(TimeLapseDialog, CancelStoresNothing) {
    image().set(fields::timeLapse, 0x00010203u);
    run<CTimeLapseDlg>([&](CTimeLapseDlg& d) {
        // 5:02:03 would be a legal period, so the stored value stays the same because of Cancel
        // and not because of a check.
        d.userType(HOURS, u"5");
        d.userCancel();
    });
    EXPECT_EQ(stored(), 0x00010203u);
}

} // namespace
