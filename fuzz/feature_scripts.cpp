// SPDX-License-Identifier: Apache-2.0
#include "feature_scripts.h"

#include "dialogs/digit_dialog.h"
#include "dialogs/timer_setting_dlg.h"
#include "platform/ddx.h"
#include "resources/dialog_templates.h"
#include "settings/text_field.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

// Accepts the space and U+0009 to U+000D (tab to carriage return). expectedDigits skips these
// before a sign or the first digit.
bool isBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// A time of day or a period as the dialogs store it: every part in range, the high bits zero.
bool validTimeOfDay(std::uint32_t v) {
    // Hours sit in bits 8 to 15 and minutes in bits 0 to 7: 0x173B is 23:59 and passes, 0x1800
    // would be 24:00 and fails. Zero is midnight and counts as valid.
    return (v >> 16) == 0 && ((v >> 8) & 0xFF) <= 23 && (v & 0xFF) <= 59;
}
bool validTimeLapse(std::uint32_t v) {
    // Hours sit in bits 16 to 23, minutes in bits 8 to 15 and seconds in bits 0 to 7, so values
    // run from 0x000001 (one second) to 0x173B3B (23:59:59). Unlike a time of day, zero is
    // refused, as a period of no length.
    return v != 0 && (v >> 24) == 0 && ((v >> 16) & 0xFF) <= 23 && ((v >> 8) & 0xFF) <= 59 &&
           (v & 0xFF) <= 59;
}

// Ends a dialog that refused OK: Cancel, which must end it and store nothing more.
void cancelAfterRefusal(CDialogEx& d) {
    // This checks the ending alone; the callers compare the image with their own copy.
    d.userCancel();
    FUZZ_REQUIRE(d.isEnded() && d.result() == IDCANCEL);
}

} // namespace

void expectTimerDialog(Session& s) {
    // The script runs when the dialog opens, after this function has returned, so the session it
    // refers to must still exist then.
    s.ws.expectDialog(IDD_TIMER, [&s](CDialogEx& d) {
        // img refers to the live image while before is a copy, so after OK the same img.get calls
        // give the new values and before still gives the old ones.
        const CameraSettings& img = fuzzImage();
        const Image before = imageBytes();
        checkControls(d, false);
        paintAndColour(d);
        for (std::size_t t = 0; t < TIMER_COUNT; ++t) {
            const TimerControlIds& ids = timer_ids::TIMERS[t];
            // A stored start of 0x0A1E must show as "10" and "30". The parts are shown as stored,
            // without a range check, so an image with hours of 200 must show "200".
            const std::uint32_t start = img.get(fields::timerStart, t);
            const std::uint32_t stop = img.get(fields::timerStop, t);
            FUZZ_REQUIRE(d.GetDlgItemText(ids.startHours) == decimalText((start >> 8) & 0xFF));
            FUZZ_REQUIRE(d.GetDlgItemText(ids.startMinutes) == decimalText(start & 0xFF));
            FUZZ_REQUIRE(d.GetDlgItemText(ids.stopHours) == decimalText((stop >> 8) & 0xFF));
            FUZZ_REQUIRE(d.GetDlgItemText(ids.stopMinutes) == decimalText(stop & 0xFF));
            // The box has the opposite sense of the stored flag: a timerOff of 0 means the timer
            // runs and its box is ticked.
            FUZZ_REQUIRE((d.IsDlgButtonChecked(ids.onBox) == BST_CHECKED) ==
                         (img.get(fields::timerOff, t) == 0));
        }

        // From none to seven edits. When the input is used up the count is 0, and OK is tried on
        // the fields as they opened.
        for (int edits = s.choose.below(8); edits > 0; --edits) {
            const TimerControlIds& ids = timer_ids::TIMERS[static_cast<std::size_t>(s.choose.below(3))];
            switch (s.choose.below(5)) {
            case 0:
                d.userClick(ids.onBox);
                break;
            case 1:
                // The limits of 26 for hours and 62 for minutes let 24, 25, 60 and 61 through, so
                // the range checks are reached as well as the valid values.
                d.userType(ids.startHours, s.choose.numberText(26));
                break;
            case 2:
                d.userType(ids.startMinutes, s.choose.numberText(62));
                break;
            case 3:
                d.userType(ids.stopHours, s.choose.numberText(26));
                break;
            default:
                d.userType(ids.stopMinutes, s.choose.numberText(62));
                break;
            }
        }

        // Taken before OK, so that a message shown by this click can be told from earlier ones.
        const std::size_t messages = s.ws.messages.size();
        d.userClick(IDOK);
        if (!d.isEnded()) {
            const auto& m = onlyNewMessage(s, messages);
            if (m.text == DDX_MSG_BYTE) {
                // A field that is no byte stops the exchange before the timers are looked at,
                // hence the demand that not even one timer has been stored.
                FUZZ_REQUIRE(isExchangeRefusal(m, IDD_TIMER));
                FUZZ_REQUIRE(imageBytes() == before);
            } else {
                // A timer's own check: earlier timers may be stored already, the flags are not.
                FUZZ_REQUIRE(isOwnMessage(m, MbIcon::Warning));
                FUZZ_REQUIRE(m.text == u"Illegal time!" || m.text == u"Invalid timer!");
                FUZZ_REQUIRE(onlyMaskedChanged(before, imageBytes(), fieldMask({"timerStart", "timerStop"})));
            }
            if (s.choose.flip()) {
                cancelAfterRefusal(d);
            } else {
                // The way out: every timer switched off and every field a number.
                for (const TimerControlIds& ids : timer_ids::TIMERS) {
                    // A click toggles the box, so clicking one that is already clear would switch
                    // its timer on.
                    if (d.IsDlgButtonChecked(ids.onBox) == BST_CHECKED) d.userClick(ids.onBox);
                    for (int id : {ids.startHours, ids.startMinutes, ids.stopHours, ids.stopMinutes})
                        d.userType(id, u"1");
                }
                // All fields now hold "1", so each start equals its stop at 01:01. A running timer
                // would be refused for that; OK must succeed here because all of them are off.
                d.userClick(IDOK);
                FUZZ_REQUIRE(d.isEnded() && d.result() == IDOK);
            }
        }

        const Image after = imageBytes();
        // Holds for each way the dialog can end; a stricter mask for Cancel follows below.
        FUZZ_REQUIRE(onlyMaskedChanged(before, after, fieldMask({"timerOff", "timerStart", "timerStop"})));
        for (std::size_t t = 0; t < TIMER_COUNT; ++t) {
            // The times are judged when they differ from the copy. After the way out above, a
            // switched-off timer must therefore keep its old times: storing 0x0101 as both start
            // and stop in place of other values would break start != stop.
            const std::uint32_t start = img.get(fields::timerStart, t);
            const std::uint32_t stop = img.get(fields::timerStop, t);
            // Whatever the dialog stored passed the checks.
            if (start != uint32At(before, fields::timerStart.at(t)) ||
                stop != uint32At(before, fields::timerStop.at(t)))
                FUZZ_REQUIRE(validTimeOfDay(start) && validTimeOfDay(stop) && start != stop);
            const bool ticked = d.IsDlgButtonChecked(timer_ids::TIMERS[t].onBox) == BST_CHECKED;
            if (d.result() == IDOK) {
                FUZZ_REQUIRE(img.get(fields::timerOff, t) == (ticked ? 0u : 1u));
                // For a running timer the times must be valid even when they did not change, so OK
                // may not let through a bad value that was in the image from the beginning.
                if (ticked) FUZZ_REQUIRE(validTimeOfDay(start) && validTimeOfDay(stop) && start != stop);
            }
        }
        // The flags are written last, so a cancelled dialog may have changed times but no
        // timerOff.
        if (d.result() != IDOK)
            FUZZ_REQUIRE(onlyMaskedChanged(before, after, fieldMask({"timerStart", "timerStop"})));
    });
}

namespace {

// What the digit dialogs must make of a text, by their rules: refused (with which message), or the four
// digits stored.
struct DigitOutcome {
    // Empty when the text is accepted. With a refusal the digits stay zero and are not compared.
    std::optional<std::u16string> refusal;
    std::array<std::uint8_t, 4> digits{};
};

// The order of the tests decides which message is expected: length first, as the exchange checks
// it before the dialog sees the text, then the null texts, then the minus sign.
DigitOutcome expectedDigits(const std::u16string& text, const DigitDialogKind& kind) {
    if (text.size() > 4) return {ddxMaxCharsMessage(4), {}};
    // Just the empty text and exactly "0000" are null. "0", "000" or "abc" go on to the reading
    // below and are accepted as four zeros.
    if (text.empty() || text == u"0000") return {std::u16string(kind.nullMessage), {}};
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // The sign alone does not refuse: "-5" and even "-0" are negative, but "-" or "-x" has no
    // digit after the minus, reads as 0 and is stored as four zeros.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        const bool minus = text[i] == u'-';
        ++i;
        // A negative number has no four digits 0-9.
        if (minus && i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            return {std::u16string(kind.negativeMessage), {}};
    }
    // At most four characters get this far, so n stays at or below 9999 and n / 1000 is a single
    // digit. Reading stops at the first character that is no digit.
    unsigned n = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        n = n * 10 + static_cast<unsigned>(text[i] - u'0');
    // Short numbers are filled with zeros on the left: "407" gives 0, 4, 0, 7, and " 12x" gives 0,
    // 0, 1, 2.
    return {std::nullopt,
            {static_cast<std::uint8_t>(n / 1000), static_cast<std::uint8_t>(n / 100 % 10),
             static_cast<std::uint8_t>(n / 10 % 10), static_cast<std::uint8_t>(n % 10)}};
}

// The text the edit must open with, also when stored parts are above 9. The parts are summed by
// decimal weight and the sum is cut to a signed 16-bit number: 40, 0, 0, 0 gives 40000, which
// shows as "-25536".
std::u16string openingText(const CameraSettings& img, DigitsField f) {
    int n = 0;
    for (std::size_t i = 0; i < 4; ++i)
        n = n * 10 + img.get(f, i);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(static_cast<std::int16_t>(n & 0xFFFF)));
    std::u16string text;
    for (const char* p = buffer; *p != 0; ++p)
        text.push_back(static_cast<char16_t>(*p));
    return text;
}

} // namespace

void expectDigitDialog(Session& s, bool password) {
    const DigitDialogKind& kind = password ? PASSWORD_DIALOG : SERIAL_NO_DIALOG;
    // password is captured by value because the parameter is gone when the script runs; kind
    // refers to one of the two dialog constants, not to a local object.
    s.ws.expectDialog(kind.templateId, [&s, &kind, password](CDialogEx& d) {
        const CameraSettings& img = fuzzImage();
        const Image before = imageBytes();
        checkControls(d, false);
        paintAndColour(d);
        Control& edit = d.item(kind.editId);
        FUZZ_REQUIRE(edit.text() == openingText(img, kind.field));
        FUZZ_REQUIRE(edit.limitText() == 4);
        if (password) {
            FUZZ_REQUIRE(edit.passwordChar() == DEFAULT_PASSWORD_CHAR);
            for (int clicks = s.choose.below(3); clicks > 0; --clicks) {
                d.userClick(1151);
                // A ticked box shows the text openly, which the edit expresses as a password
                // character of 0. Up to two clicks test both directions.
                FUZZ_REQUIRE(edit.passwordChar() == (d.IsDlgButtonChecked(1151) == BST_CHECKED ? 0 : u'*'));
            }
        }
        // Without typing, OK works on the opening text, which can be longer than the limit of
        // four, such as "-25536". That is how the length refusal is reached, since typing is cut
        // at the limit.
        if (s.choose.flip()) d.userType(kind.editId, s.choose.text(6));

        // Read back from the edit, because up to six characters may have been typed and the limit
        // keeps four of them.
        const std::u16string text = edit.text();
        const DigitOutcome expected = expectedDigits(text, kind);
        const std::size_t messages = s.ws.messages.size();
        d.userClick(IDOK);
        if (expected.refusal) {
            FUZZ_REQUIRE(!d.isEnded());
            const auto& m = onlyNewMessage(s, messages);
            FUZZ_REQUIRE(m.text == *expected.refusal);
            // A text that is too long is refused by the exchange, the other texts by the dialog
            // itself, and the two kinds of message have different checks.
            FUZZ_REQUIRE(text.size() > 4 ? isExchangeRefusal(m, kind.templateId)
                                         : isOwnMessage(m, MbIcon::Warning));
            FUZZ_REQUIRE(imageBytes() == before);
            cancelAfterRefusal(d);
            return;
        }
        FUZZ_REQUIRE(d.isEnded() && d.result() == IDOK && s.ws.messages.size() == messages);
        for (std::size_t i = 0; i < 4; ++i) {
            FUZZ_REQUIRE(img.get(kind.field, i) <= 9);
            FUZZ_REQUIRE(img.get(kind.field, i) == expected.digits[i]);
        }
        FUZZ_REQUIRE(onlyMaskedChanged(before, imageBytes(), fieldMask({kind.field.name})));
    });
}

void expectTimeLapseDialog(Session& s) {
    s.ws.expectDialog(IDD_TIME_LAPSE, [&s](CDialogEx& d) {
        // The ids must stay consecutive: HOURS + which picks the field further down.
        constexpr int HOURS = 1073, MINUTES = 1074, SECONDS = 1075;
        const CameraSettings& img = fuzzImage();
        const Image before = imageBytes();
        checkControls(d, false);
        paintAndColour(d);
        const std::uint32_t stored = img.get(fields::timeLapse);
        FUZZ_REQUIRE(d.GetDlgItemText(HOURS) == decimalText((stored >> 16) & 0xFF));
        FUZZ_REQUIRE(d.GetDlgItemText(MINUTES) == decimalText((stored >> 8) & 0xFF));
        FUZZ_REQUIRE(d.GetDlgItemText(SECONDS) == decimalText(stored & 0xFF));

        for (int edits = s.choose.below(4); edits > 0; --edits) {
            const int which = s.choose.below(3);
            d.userType(HOURS + which, s.choose.numberText(which == 0 ? 26 : 62));
        }
        const std::size_t messages = s.ws.messages.size();
        d.userClick(IDOK);
        if (!d.isEnded()) {
            const auto& m = onlyNewMessage(s, messages);
            if (m.text == DDX_MSG_BYTE)
                FUZZ_REQUIRE(isExchangeRefusal(m, IDD_TIME_LAPSE));
            else
                FUZZ_REQUIRE(isOwnMessage(m, MbIcon::Warning) &&
                             (m.text == u"Illegal time!" || m.text == u"Invalid time-lapse!"));
            // The period is a single value, so in contrast to the timers a refusal leaves no part
            // of it stored.
            FUZZ_REQUIRE(imageBytes() == before);
            cancelAfterRefusal(d);
            return;
        }
        FUZZ_REQUIRE(d.result() == IDOK);
        const std::uint32_t v = img.get(fields::timeLapse);
        // Checked even when nothing was typed: an image holding 0 or an hour of 24 must have been
        // refused at OK.
        FUZZ_REQUIRE(validTimeLapse(v));
        // What was stored is what the three fields hold.
        FUZZ_REQUIRE(parseByteField(d.GetDlgItemText(HOURS)) == ((v >> 16) & 0xFF));
        // The texts are parsed again instead of compared, since " 5x" also reads as 5. A field
        // without a valid number parses to no value and fails the comparison.
        FUZZ_REQUIRE(parseByteField(d.GetDlgItemText(MINUTES)) == ((v >> 8) & 0xFF));
        FUZZ_REQUIRE(parseByteField(d.GetDlgItemText(SECONDS)) == (v & 0xFF));
        FUZZ_REQUIRE(onlyMaskedChanged(before, imageBytes(), fieldMask({"timeLapse"})));
    });
}

void expectOrgNameDialog(Session& s) {
    s.ws.expectDialog(IDD_ORG_NAME, [&s](CDialogEx& d) {
        constexpr int NAME = 1079;
        const Image before = imageBytes();
        checkControls(d, true);
        paintAndColour(d);
        FUZZ_REQUIRE(d.GetDlgItemText(NAME) == fuzzImage().readText(fields::orgName));
        FUZZ_REQUIRE(d.item(NAME).limitText() == 8);
        if (s.choose.flip()) d.userType(NAME, s.choose.text(10));

        // The expected name loses its trailing spaces before it is judged, so a name of spaces
        // alone counts as empty. A trailing tab stays.
        std::u16string name = d.GetDlgItemText(NAME);
        while (!name.empty() && name.back() == u' ')
            name.pop_back();
        const std::size_t messages = s.ws.messages.size();
        d.userClick(IDOK);
        // A character the field would give back as another one is refused first, and nothing is stored.
        if (!firstUnheldCharacter(name).empty()) {
            FUZZ_REQUIRE(!d.isEnded());
            const auto& m = onlyNewMessage(s, messages);
            FUZZ_REQUIRE(isOwnMessage(m, MbIcon::Warning) &&
                         m.text.find(firstUnheldCharacter(name)) != std::u16string::npos);
            FUZZ_REQUIRE(imageBytes() == before);
            cancelAfterRefusal(d);
            return;
        }
        if (name.empty()) {
            FUZZ_REQUIRE(!d.isEnded());
            const auto& m = onlyNewMessage(s, messages);
            FUZZ_REQUIRE(isOwnMessage(m, MbIcon::Warning) && m.text == u"Empty name!");
            FUZZ_REQUIRE(imageBytes() == before);
            cancelAfterRefusal(d);
            return;
        }
        FUZZ_REQUIRE(d.isEnded() && d.result() == IDOK);
        // Compared with the trimmed name: "AB" must leave 0x41, 0x42 and then zero bytes up to the
        // field's width, so neither trailing spaces nor the end of a longer old name may remain.
        FUZZ_REQUIRE(fieldHoldsText(fields::orgName.offset, fields::orgName.width, name));
        FUZZ_REQUIRE(onlyMaskedChanged(before, imageBytes(), fieldMask({"orgName"})));
    });
}
