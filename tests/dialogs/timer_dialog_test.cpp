// SPDX-License-Identifier: Apache-2.0
// The timer dialog, headless: what it shows, what OK stores, and what it refuses in which order.
#include "dialog_fixture.h"
#include "dialogs/timer_setting_dlg.h"
#include "platform/control_names.h"
#include "platform/ddx.h"
#include "resources/dialog_templates.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

// The controls of the three timers, as the template lays them out.
constexpr const auto& TIMER = timer_ids::TIMERS;
// The order in which the fields are read, and so reported: the first timer's four, then the other two
// timers field by field.
constexpr std::array<int, 12> EXCHANGE_ORDER = {
    TIMER[0].startHours, TIMER[0].startMinutes, TIMER[0].stopHours,    TIMER[0].stopMinutes,
    TIMER[1].startHours, TIMER[2].startHours,   TIMER[1].startMinutes, TIMER[2].startMinutes,
    TIMER[1].stopHours,  TIMER[2].stopHours,    TIMER[1].stopMinutes,  TIMER[2].stopMinutes};

using Times = std::array<const char16_t*, 4>; // start h, start m, stop h, stop m

// Drives the timer dialog with scripted typing, clicks and key presses, and compares three packed
// arrays in the settings image: off flags, start times and stop times. OK works in stages. The
// exchange reads all twelve fields and stops at the first that is no number from 0 to 255; then
// the ticked timers are checked and stored in turn; the flags are written last, once no timer was
// refused. The tests tell these stages apart by what is stored, which message appears and where
// the focus lands.
void typeTimes(CDialogEx& d, int timer, Times t) {
    d.userType(TIMER[timer].startHours, t[0]);
    d.userType(TIMER[timer].startMinutes, t[1]);
    d.userType(TIMER[timer].stopHours, t[2]);
    d.userType(TIMER[timer].stopMinutes, t[3]);
}

// A click toggles the box, so it is sent just when the present state differs from the wanted one.
void setTicked(CDialogEx& d, int timer, bool on) {
    if ((d.IsDlgButtonChecked(TIMER[timer].onBox) == BST_CHECKED) != on) d.userClick(TIMER[timer].onBox);
}

// Reads and writes the image by timer index 0 to 2, while the traces and group titles count from
// 1. Values are the raw 32-bit words, so bits the dialog ignores can be set and checked too.
class TimerDialog : public DialogTest {
  protected:
    std::uint32_t start(std::size_t t) { return image().get(fields::timerStart, t); }
    std::uint32_t stop(std::size_t t) { return image().get(fields::timerStop, t); }
    std::uint32_t off(std::size_t t) { return image().get(fields::timerOff, t); }
    // The flag is an off flag: 0 gives a ticked box, 1 a cleared one. Times are packed as hour *
    // 256 + minute.
    void setTimer(std::size_t t, std::uint32_t offFlag, std::uint32_t startValue, std::uint32_t stopValue) {
        image().set(fields::timerOff, t, offFlag);
        image().set(fields::timerStart, t, startValue);
        image().set(fields::timerStop, t, stopValue);
    }
    // Gives the texts in the order start hours, start minutes, stop hours, stop minutes, the same
    // order in which typeTimes takes them.
    std::array<std::string, 4> shown(CDialogEx& d, int timer) {
        const TimerControlIds& ids = TIMER[timer];
        return {toUtf8(d.GetDlgItemText(ids.startHours)), toUtf8(d.GetDlgItemText(ids.startMinutes)),
                toUtf8(d.GetDlgItemText(ids.stopHours)), toUtf8(d.GetDlgItemText(ids.stopMinutes))};
    }
};

// The three timers differ in flag and times, so a value shown under the wrong timer is noticed.
// Numbers appear without leading zeros: minute 5 is "5", not "05".
TEST_F(TimerDialog, OpensFromTheImage) {
    setTimer(0, 0, 7 * 256 + 30, 18 * 256 + 5);
    setTimer(1, 1, 0, 23 * 256 + 59);
    setTimer(2, 0, 22 * 256, 6 * 256);
    run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        EXPECT_EQ(shown(d, 0), (std::array<std::string, 4>{"7", "30", "18", "5"}));
        EXPECT_EQ(shown(d, 1), (std::array<std::string, 4>{"0", "0", "23", "59"}));
        EXPECT_EQ(shown(d, 2), (std::array<std::string, 4>{"22", "0", "6", "0"}));
        EXPECT_EQ(d.IsDlgButtonChecked(TIMER[0].onBox), BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(TIMER[1].onBox), BST_UNCHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(TIMER[2].onBox), BST_CHECKED);
        EXPECT_EQ(d.focusId(), TIMER[0].onBox);
        // The boxes have no handlers: the fields of a cleared timer stay editable.
        d.userClick(TIMER[0].onBox);
        EXPECT_TRUE(d.item(TIMER[0].startHours).isEnabled());
    });
    EXPECT_TRUE(ws_.messages.empty());
}

// One ticked timer with the times typed; the outcome of OK.
TEST_F(TimerDialog, ChecksOfATickedTimer) {
    // Refused rows expect 0 for both times because the image is zeroed before each run and a
    // refused timer is not stored. In the row of 255s the fields pass the exchange, which allows a
    // whole byte, and fail the clock check afterwards.
    struct Case {
        Times typed;
        const char16_t* message; // nullptr: accepted
        std::uint32_t start, stop;
    };
    const Case cases[] = {
        {{u"23", u"59", u"0", u"0"}, nullptr, 23 * 256 + 59, 0},
        {{u"0", u"0", u"23", u"59"}, nullptr, 0, 23 * 256 + 59},
        {{u"22", u"0", u"6", u"0"}, nullptr, 22 * 256, 6 * 256},
        {{u"24", u"0", u"1", u"0"}, u"Illegal time!", 0, 0},
        {{u"1", u"60", u"2", u"0"}, u"Illegal time!", 0, 0},
        {{u"1", u"0", u"24", u"0"}, u"Illegal time!", 0, 0},
        {{u"1", u"0", u"2", u"60"}, u"Illegal time!", 0, 0},
        {{u"255", u"255", u"255", u"255"}, u"Illegal time!", 0, 0},
        {{u"7", u"30", u"7", u"30"}, u"Invalid timer!", 0, 0},
        {{u"0", u"0", u"0", u"0"}, u"Invalid timer!", 0, 0},
    };
    // Each row is tried on each of the three timers, as a check wired to the wrong timer's fields
    // could pass on one of them.
    for (std::size_t timer = 0; timer < 3; ++timer)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "timer " << timer + 1 << " " << toUtf8(c.typed[0]) << ":" << toUtf8(c.typed[1])
                         << "-" << toUtf8(c.typed[2]) << ":" << toUtf8(c.typed[3]));
            // All three timers are switched off first. Otherwise a timer accepted in an earlier
            // row would stay ticked and be checked along with the one under test.
            for (std::size_t t = 0; t < 3; ++t)
                setTimer(t, 1, 0, 0);
            ws_.messages.clear();
            int result = run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
                typeTimes(d, static_cast<int>(timer), c.typed);
                // The two other timers stay cleared with 0:00 to 0:00. Ticked, those times would
                // be refused as invalid.
                setTicked(d, static_cast<int>(timer), true);
                d.userEnter();
            });
            if (c.message) {
                EXPECT_EQ(result, IDCANCEL); // stayed open until the script gave up
                ASSERT_EQ(ws_.messages.size(), 1u);
                expectOwnMessage(0, c.message);
                // The flag keeps its preset 1 although the box was ticked, since a refusal comes
                // before the flags are written.
                EXPECT_EQ(off(timer), 1u);
            } else {
                EXPECT_EQ(result, IDOK);
                EXPECT_TRUE(ws_.messages.empty());
                EXPECT_EQ(off(timer), 0u);
            }
            EXPECT_EQ(start(timer), c.start);
            EXPECT_EQ(stop(timer), c.stop);
        }
}

// A timer without times can be displayed, but ticking it makes 0:00 to 0:00 subject to the check
// for equal times, and OK is refused.
TEST_F(TimerDialog, DefaultTimerTickedIsInvalid) {
    run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        d.userClick(TIMER[1].onBox);
        d.userEnter();
        EXPECT_FALSE(d.isEnded());
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, u"Invalid timer!");
}

// Leading white space, a plus sign, leading zeros and trailing text do not change the number read.
// Each form goes into both hours and minutes, so the stored start is 7 * 256 + 7 = 1799.
TEST_F(TimerDialog, NumberFieldFormsReadAsTheirLeadingNumber) {
    for (const char16_t* form : {u"7", u"07", u" 7", u"7 ", u"7x", u"+7"}) {
        SCOPED_TRACE(toUtf8(form));
        // The previous pass left this timer on. Without the reset the click below would clear its
        // box, and the typed times would not be stored.
        setTimer(0, 1, 0, 0);
        int result = run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
            typeTimes(d, 0, {form, form, u"8", u"0"});
            d.userClick(TIMER[0].onBox);
            d.userEnter();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(start(0), 7u * 256 + 7);
        // Opened again, the dialog shows the text made from the stored number, so "07" or "7x"
        // comes back as "7".
        run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
            EXPECT_EQ(toUtf8(d.GetDlgItemText(TIMER[0].startHours)), "7");
            EXPECT_EQ(toUtf8(d.GetDlgItemText(1059)), "7");
        });
    }
    EXPECT_TRUE(ws_.messages.empty());
}

// A field that holds no number from 0 to 255 is refused by the exchange, whether or not its timer is
// ticked, and nothing at all is stored.
TEST_F(TimerDialog, ExchangeRefusesBadFieldsEvenInAClearedTimer) {
    for (const char16_t* bad : {u"", u"  ", u"x7", u"-1", u"256", u"99999999999"}) {
        SCOPED_TRACE(toUtf8(bad));
        // The old times differ from the typed 6:00 (0x0600) and 18:00 (0x1200), so a store of
        // timer 1 ahead of the refusal would show.
        setTimer(0, 1, 0x0102, 0x0304);
        setTimer(1, 1, 0x0506, 0x0708);
        ws_.messages.clear();
        run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
            typeTimes(d, 0, {u"6", u"0", u"18", u"0"});
            d.userClick(TIMER[0].onBox);         // timer 1 ticked and valid
            d.userType(TIMER[1].stopHours, bad); // timer 2 left cleared
            d.userEnter();
            EXPECT_FALSE(d.isEnded());
            EXPECT_EQ(d.focusId(), TIMER[1].stopHours);
            // The selection must reach the end of the refused text. The expected length is taken
            // from the field itself, because the texts tried run from empty to eleven characters.
            EXPECT_EQ(d.item(TIMER[1].stopHours).selEnd(),
                      static_cast<int>(d.GetDlgItemText(TIMER[1].stopHours).size()));
        });
        ASSERT_EQ(ws_.messages.size(), 1u);
        expectExchangeMessage(0, DDX_MSG_BYTE, IDD_TIMER);
        EXPECT_EQ(start(0), 0x0102u);
        EXPECT_EQ(stop(0), 0x0304u);
        EXPECT_EQ(off(0), 1u);
    }
}

// With two bad fields, the one earlier in the exchange order is reported and focused; once it is
// mended, the other is.
TEST_F(TimerDialog, ExchangeReportsTheFirstBadFieldInItsOrder) {
    // Runs through all 12 * 11 / 2 = 66 pairs, with i always earlier in the exchange order than j.
    for (std::size_t i = 0; i < EXCHANGE_ORDER.size(); ++i)
        for (std::size_t j = i + 1; j < EXCHANGE_ORDER.size(); ++j) {
            const int first = EXCHANGE_ORDER[i];
            const int second = EXCHANGE_ORDER[j];
            SCOPED_TRACE(testing::Message() << first << " before " << second);
            ws_.messages.clear();
            run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
                // The later field is spoilt first, so the order of typing is the reverse of the
                // order in which the fields are reported.
                d.userType(second, u"-1");
                d.userType(first, u"x");
                d.userEnter();
                EXPECT_EQ(d.focusId(), first);
                d.userType(first, u"1");
                d.userEnter();
                EXPECT_EQ(d.focusId(), second);
            });
            // One message for each Enter: a pass ends at its first bad field instead of reporting
            // both at once.
            ASSERT_EQ(ws_.messages.size(), 2u);
        }
}

// Pins one spot where the exchange order departs from going through the timers one by one; by that
// order the start minutes of timer 2 would be reported first. The first of these two fields is
// named by its plain number, independent of the id table.
TEST_F(TimerDialog, Timer3StartHoursIsReportedBeforeTimer2StartMinutes) {
    run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        d.userType(1064, u"x");                // timer 2 start minutes
        d.userType(TIMER[2].startHours, u"x"); // timer 3 start hours
        d.userEnter();
        EXPECT_EQ(d.focusId(), TIMER[2].startHours);
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectExchangeMessage(0, DDX_MSG_BYTE, IDD_TIMER);
}

// A refused timer leaves the timers before it stored, also through Cancel; the flags stay unwritten.
TEST_F(TimerDialog, TimersBeforeARefusalStayStoredAfterCancel) {
    setTimer(2, 1, 0x0A0B, 0x0C0D);
    int result = run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        typeTimes(d, 0, {u"6", u"0", u"18", u"30"});
        typeTimes(d, 1, {u"25", u"0", u"3", u"0"});
        typeTimes(d, 2, {u"1", u"0", u"2", u"0"});
        d.userClick(TIMER[0].onBox);
        d.userClick(TIMER[1].onBox);
        d.userClick(TIMER[2].onBox);
        d.userEnter();
        d.userCancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, u"Illegal time!");
    EXPECT_EQ(start(0), 6u * 256);
    EXPECT_EQ(stop(0), 18u * 256 + 30);
    // The refused timer itself is not stored either, not even its legal stop time's companion
    // start.
    EXPECT_EQ(start(1), 0u);
    EXPECT_EQ(start(2), 0x0A0Bu); // after the refused timer: not reached
    EXPECT_EQ(stop(2), 0x0C0Du);
    // Timer 1 now has new times with its old off flag, because the flags wait until all ticked
    // timers have passed.
    for (std::size_t t = 0; t < 3; ++t)
        EXPECT_EQ(off(t), 1u) << t;
}

// Storing goes by the box: timer 2 keeps 0x0102 and 0x0304 although OK succeeds and 5:00 to 6:00
// would be valid.
TEST_F(TimerDialog, TimesTypedIntoAClearedTimerAreDropped) {
    setTimer(1, 1, 0x0102, 0x0304);
    int result = run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        typeTimes(d, 0, {u"6", u"0", u"7", u"0"});
        typeTimes(d, 1, {u"5", u"0", u"6", u"0"});
        d.userClick(TIMER[0].onBox);
        d.userEnter();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(start(1), 0x0102u);
    EXPECT_EQ(stop(1), 0x0304u);
    EXPECT_EQ(off(0), 0u);
    EXPECT_EQ(off(1), 1u);
}

// Whether the upper 16 bits survive depends on the box. A ticked timer is packed anew from its
// fields even if nothing was typed, while the words of a cleared timer are left alone.
TEST_F(TimerDialog, HighBitsOfAStoredTimeShowNotAndAreDroppedOnceStored) {
    setTimer(0, 0, 0xABCD0730u, 0x12340800u); // 7:48 - 8:00
    setTimer(1, 1, 0xFFFF0102u, 0xFFFF0304u); // cleared: never stored, keeps its bits
    int result = run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        EXPECT_EQ(shown(d, 0), (std::array<std::string, 4>{"7", "48", "8", "0"}));
        d.userEnter();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(start(0), 0x0730u);
    EXPECT_EQ(stop(0), 0x0800u);
    EXPECT_EQ(start(1), 0xFFFF0102u);
    EXPECT_EQ(stop(1), 0xFFFF0304u);
}

// The image can hold an hour that the clock rule forbids, and the dialog shows it as 30. The first
// Enter is refused; once the box is cleared the same fields pass, because the exchange accepts any
// byte and a cleared timer is not checked.
TEST_F(TimerDialog, StoredHourAbove23IsRefusedOnlyWhileTicked) {
    setTimer(1, 0, 30 * 256, 6 * 256);
    run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        EXPECT_EQ(toUtf8(d.GetDlgItemText(1063)), "30");
        d.userEnter();
        EXPECT_FALSE(d.isEnded());
        d.userClick(TIMER[1].onBox);
        d.userEnter();
        EXPECT_EQ(d.result(), IDOK);
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectOwnMessage(0, u"Illegal time!");
    // Still 30 * 256 = 7680: a successful OK does not correct the times of a cleared timer.
    EXPECT_EQ(start(1), 30u * 256);
    EXPECT_EQ(off(1), 1u);
}

// Any nonzero flag reads as off, and OK rewrites all three flags from the boxes, so 2 and
// 0xFFFFFFFF both become 1. The times 1:00 to 2:00 are valid, which lets timer 3 pass once it is
// ticked.
TEST_F(TimerDialog, FlagsOtherThan0And1ShowClearedAndAreWrittenAs0Or1) {
    setTimer(0, 2, 0x0100, 0x0200);
    setTimer(1, 0xFFFFFFFFu, 0x0100, 0x0200);
    setTimer(2, 0x100, 0x0100, 0x0200); // its low byte is 0, the value is not
    run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(d.IsDlgButtonChecked(TIMER[t].onBox), BST_UNCHECKED) << t;
        d.userClick(TIMER[2].onBox);
        d.userEnter();
    });
    EXPECT_EQ(off(0), 1u);
    EXPECT_EQ(off(1), 1u);
    EXPECT_EQ(off(2), 0u);
}

TEST_F(TimerDialog, CancelWritesNothing) {
    setTimer(0, 1, 0x0102, 0x0304);
    // A copy of the whole image is compared, so a write to any other setting would be noticed as
    // well. The typed times are valid and the box is ticked, so OK would have stored them.
    const auto before = std::vector<std::uint8_t>(image().bytes().begin(), image().bytes().end());
    run<CTimerSettingDlg>([&](CTimerSettingDlg& d) {
        typeTimes(d, 0, {u"6", u"0", u"7", u"0"});
        d.userClick(TIMER[0].onBox);
        d.userCancel();
    });
    EXPECT_EQ(std::vector<std::uint8_t>(image().bytes().begin(), image().bytes().end()), before);
}

} // namespace

namespace {

// The dialog's ids hold to what the template shows: each timer's box and edits sit inside the group
// titled with its number, hours left of minutes on the row of "Start Time" and "Stop Time". The other
// tests name the controls by these ids, so a swapped id would pass them all.
TEST(TimerIds, EachTimersControlsAreTheOnesItsGroupShows) {
    const DialogTemplate& t = dialogTemplate(IDD_TIMER);
    // An id missing from the template throws and so fails the test. The result is a reference into
    // the template's own list, which makes it valid for as long as the template is.
    const auto control = [&](int id) -> const ControlTemplate& {
        for (const ControlTemplate& c : t.controls)
            if (c.id == id) return c;
        throw std::out_of_range("no control " + std::to_string(id));
    };
    // Touching edges count as inside. Position and size are compared for both axes, so a control
    // that starts in the box but sticks out of it is rejected.
    const auto inside = [](const ControlTemplate& c, const ControlTemplate& box) {
        return c.x >= box.x && c.y >= box.y && c.x + c.cx <= box.x + box.cx && c.y + c.cy <= box.y + box.cy;
    };
    const auto labelled = [&](const ControlTemplate& edit, const ControlTemplate& box) {
        // The label of the edit's row within the group: the nearest static text left of it.
        const ControlTemplate* label = nullptr;
        // Candidates must end at or before the edit's left edge, lie within 4 units of its row and
        // have a text that is not empty. Of those the one with the greatest x wins: with labels at
        // 10 and 40 before an edit at 70, the one at 40 is taken.
        for (const ControlTemplate& c : t.controls)
            if (c.kind == ControlKind::Label && inside(c, box) && c.x + c.cx <= edit.x &&
                std::abs(c.y - edit.y) <= 4 && spokenText(c.text) != "" && (!label || c.x > label->x))
                label = &c;
        // Without a matching label the result is an empty string, which then fails the comparison
        // with the row's name instead of following a null pointer.
        return label ? spokenText(label->text) : std::string();
    };
    for (std::size_t i = 0; i < timer_ids::TIMERS.size(); ++i) {
        SCOPED_TRACE("timer " + std::to_string(i + 1));
        const TimerControlIds& ids = timer_ids::TIMERS[i];
        // The group is found by its visible title, "Timer-1" for index 0, and not by an id. That
        // ties the id table to what the user reads.
        const ControlTemplate* group = nullptr;
        for (const ControlTemplate& c : t.controls)
            if (c.kind == ControlKind::GroupBox && spokenText(c.text) == "Timer-" + std::to_string(i + 1))
                group = &c;
        // Must end the test when no group matches, since the pointer is dereferenced right below.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(control(ids.onBox).kind, ControlKind::CheckBox);
        EXPECT_TRUE(inside(control(ids.onBox), *group));
        // Both rows of a timer go through the same checks; the third member is the label expected
        // beside the hours and also names the row in a failure.
        for (auto [hours, minutes, row] : {std::tuple{ids.startHours, ids.startMinutes, "Start Time"},
                                           std::tuple{ids.stopHours, ids.stopMinutes, "Stop Time"}}) {
            const ControlTemplate& h = control(hours);
            const ControlTemplate& m = control(minutes);
            EXPECT_TRUE(h.kind == ControlKind::Edit && m.kind == ControlKind::Edit) << row;
            EXPECT_TRUE(inside(h, *group) && inside(m, *group)) << row;
            EXPECT_LT(h.x, m.x) << row;
            // Just the hours are checked against the label. The minutes are tied to it through
            // this test, which puts them on the same row within the same 4 units.
            EXPECT_LE(std::abs(h.y - m.y), 4) << row;
            EXPECT_EQ(labelled(h, *group), row);
        }
    }
}

} // namespace
