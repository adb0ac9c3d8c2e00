// SPDX-License-Identifier: Apache-2.0
#include "cfg/field_edit.h"

#include "cfg/field_view.h"
#include "cfg/nearest_names.h"
#include "cfg/presentation.h"
#include "cfg/settings_help.h"
#include "cfg/text_value.h"
#include "cfg/value_parse.h"
#include "language/translation.h"
#include "rules/digit_rules.h"
#include "rules/interval_code.h"
#include "rules/main_window_rules.h"
#include "rules/mms_lists.h"
#include "rules/org_name_rules.h"
#include "rules/timer_rules.h"
#include "system/text.h"

#include <algorithm>

namespace {

// What intervalCode takes as given, as the encoding enforces it.
constexpr char INTERVAL_RANGE[] = "0 to 59 sec, or 1 to 60 min";

// Linear search by the pair's own tag, so the order of SWITCH_PAIRS does not matter here. The
// first pair is the fallback because a reference must be returned; callers pass a value of Switch.
const SwitchPair& pairOf(Switch which) {
    for (const SwitchPair& p : SWITCH_PAIRS)
        if (p.which == which) return p;
    return SWITCH_PAIRS[0];
}

// Copies both views into strings, so that the refusal can outlive the command text that name and
// value point into.
Refusal refuse(std::string_view name, std::string_view value, std::string reason) {
    return {std::string(name), std::string(value), std::move(reason)};
}

// Pads each part to two digits, so 7 hours 5 minutes gives "07:05", the form in which times are
// typed.
std::string timeText(TimeOfDay t) {
    auto two = [](unsigned v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); };
    return two(t.hours) + ":" + two(t.minutes);
}

} // namespace

// Looks in the same three places as assign: the word operator, the field elements and the timer
// names. A new kind of name has to be added to both, or this test and assign disagree on what is
// known.
bool Editor::takes(std::string_view name) {
    if (name == "operator" || findElement(name)) return true;
    return std::find(std::begin(TIMER_NAMES), std::end(TIMER_NAMES), name) != std::end(TIMER_NAMES);
}

// Tries the names that stand for several fields first, then the single field elements. Timers are
// counted from 0 inside, so "timer1" reaches assignTimer as 0, while timerOff[i] and its like
// arrive through findElement and assignField.
std::optional<Refusal> Editor::assign(std::string_view name, std::string_view value) {
    if (name == "operator") return assignAnyOperator(name, value);
    for (std::size_t i = 0; i < std::size(TIMER_NAMES); ++i)
        if (name == TIMER_NAMES[i]) return assignTimer(i, name, value);
    const FieldElement* e = findElement(name);
    if (!e) {
        Refusal r = refuse(name, value,
                           "no setting of that name (see tarnwick-cfg set --help)" +
                               didYouMean(nearestNames(name, settingNames())));
        r.usage = true;
        return r;
    }
    return assignField(*e, name, value);
}

// The presentation of the element, not its storage type, decides how the text is read. In the
// cases handled right here a refusal returns before the first s_.set, so a refused value leaves
// the image unchanged; an empty optional means the change was taken.
std::optional<Refusal> Editor::assignField(const FieldElement& e, std::string_view name,
                                           std::string_view value) {
    using namespace fields;
    const Presentation p = presentationOf(e);
    switch (p.shown) {
    case Shown::List: {
        const int pos = matchEntry(value, p.entries);
        if (pos < 0) return refuse(name, value, "not an entry of the list " + entryList(p.entries));
        // The network lists leave here, before the plain store below, since choosing an entry
        // there can change other fields too (a mode or an operator brings its texts with it).
        if (const MmsListRow* row = mmsListOf(*e.info)) return assignNetworkList(*row, pos, name, value);
        // The element's own offset with a count of 1 describes just this one value, so no index is
        // needed; the time-of-day case below uses the whole array's offset and e.index instead.
        s_.set(Uint32Field{e.info->name, e.offset, e.size, 1}, storedListPosition(pos));
        // The Shot Number list is stored twice.
        if (isField(e, shotNumber)) s_.set(shotNumberMirror, storedListPosition(pos));
        return std::nullopt;
    }
    case Shown::MirrorList:
        return refuse(name, value, N_("it is saved together with shotNumber: set shotNumber"));
    case Shown::NotShown:
        return refuse(name, value,
                      N_("no window shows or edits it (only its raw value can be given, by apply)"));
    case Shown::Number: {
        const auto n = parseUint32(value);
        if (!n) return refuse(name, value, N_("not a number of seconds (digits only, at most 4294967295)"));
        // Writes videoLength whatever e is, so Shown::Number must stay the presentation of that
        // field alone. The same holds for Shown::Interval and intervalCode below.
        s_.set(videoLength, *n);
        return std::nullopt;
    }
    case Shown::Interval: {
        const auto typed = parseInterval(value);
        if (!typed) return refuse(name, value, N_("not an interval such as \"30 sec\" or \"5 min\""));
        const std::uint32_t code = encodeInterval(typed->number, typed->unit);
        // The window's encoding keeps whole minutes and caps them: a value it would change is refused
        // with the value it would store, so that nothing is stored but what was asked for.
        if (decodeInterval(code) != IntervalShown{typed->number, typed->unit}) {
            // The code is tried in a copy, so that meaningOf can word what the window would show
            // while s_ keeps its old interval if the value is refused.
            CameraSettings probe = s_;
            probe.set(intervalCode, code);
            const std::string stored = meaningOf(probe, e);
            // The three refusals go from the narrowest case to the general one: above the cap,
            // then a code that its own shown text would not give back, and last a stored form that
            // can be offered as a replacement. Testing the cap first keeps a too long interval
            // from being offered as a suggestion.
            if (code > encodeInterval(60, INTERVAL_UNIT_MINUTES))
                return refuse(name, value,
                              "the main window would store it as \"" + stored +
                                  "\", above the 60 min it allows (" + INTERVAL_RANGE + ")");
            // "0 min" is stored as 60 seconds, which typed as "60 sec" is stored as 1 min: a form that is
            // itself refused is not offered.
            const auto again = parseInterval(stored);
            if (!again || encodeInterval(again->number, again->unit) != code)
                return refuse(name, value,
                              "the main window would store it as code " + std::to_string(code) +
                                  " (shown \"" + stored + "\"), which no typed interval stores (" +
                                  INTERVAL_RANGE + ")");
            return refuse(name, value,
                          "the main window would store it as \"" + stored +
                              "\" (give that, if it is meant; it takes " + INTERVAL_RANGE + ")");
        }
        s_.set(intervalCode, code);
        return std::nullopt;
    }
    case Shown::Switch: {
        const auto on = parseOnOff(value);
        if (!on) return refuse(name, value, N_("neither \"on\" nor \"off\""));
        // The element is the pair's off field, so the pair is found by that field, and
        // assignSwitch then gets the pair's tag as a number.
        for (const SwitchPair& pair : SWITCH_PAIRS)
            if (isField(e, *pair.offField))
                return assignSwitch(static_cast<int>(pair.which), *on, name, value);
        return std::nullopt;
    }
    case Shown::TimerFlag: {
        const auto on = parseOnOff(value);
        if (!on) return refuse(name, value, N_("neither \"on\" nor \"off\""));
        // The user says on, the field says off: timerOffFlag turns the one into the other.
        s_.set(timerOff, e.index, timerOffFlag(*on));
        // A timer already touched keeps its origin and its timesGiven; only switchGiven is added.
        // After timerStart[0]=07:30 and then timerOff[0]=on, a refusal from finish therefore still
        // quotes timerStart[0], the change that gave the time.
        if (!timers_[e.index]) timers_[e.index] = TimerTouch{{std::string(name), std::string(value)}, false};
        timers_[e.index]->switchGiven = true;
        return std::nullopt;
    }
    case Shown::TimeOfDay: {
        const auto t = parseTimeOfDay(value);
        if (!t) return refuse(name, value, N_("not a time such as \"07:30\""));
        s_.set(Uint32ArrayField{e.info->name, e.info->offset, e.size, e.info->count}, e.index,
               packTimeOfDay(*t));
        // Read before the touch is replaced in the next statement, or an "on" or "off" given
        // earlier would be forgotten. Here the newest time becomes the origin, so that finish
        // quotes the last time given.
        const bool switchGiven = timers_[e.index] && timers_[e.index]->switchGiven;
        timers_[e.index] = TimerTouch{{std::string(name), std::string(value)}, true, switchGiven};
        return std::nullopt;
    }
    case Shown::TimeLapse:
        return assignTimeLapse(name, value);
    case Shown::Digits:
        return assignDigits(e, name, value);
    case Shown::Text:
        if (isField(e, orgName)) return assignOrgName(name, value);
        return assignNetworkText(e, name, value);
    case Shown::MailProvider:
        return assignMailProvider(name, value);
    case Shown::Country:
        return assignCountry(name, value);
    case Shown::Operator:
        return assignAnyOperator(name, value);
    }
    return std::nullopt;
}

// "07:30-18:00", "07:30-18:00 on", "on", "off".
std::optional<Refusal> Editor::assignTimer(std::size_t timer, std::string_view name, std::string_view value) {
    // Split at the first blank: "07:30-18:00 on" gives the times "07:30-18:00" and the flag "on".
    // Without a blank, substr(0, npos) takes the whole text as times.
    const std::string_view v = trimmed(value);
    const std::size_t blank = v.find_first_of(" \t");
    std::string_view times = v.substr(0, blank);
    std::string_view flag = blank == std::string_view::npos ? std::string_view() : trimmed(v.substr(blank));
    // A lone "on" or "off" has landed in times; it is moved to the flag, and the emptied times
    // then mean that none were given.
    if (parseOnOff(times) && flag.empty()) {
        flag = times;
        times = {};
    }
    const std::optional<bool> on = flag.empty() ? std::nullopt : parseOnOff(flag);
    const std::size_t dash = times.find('-');
    std::optional<TimeOfDay> start, stop;
    if (!times.empty() && dash != std::string_view::npos) {
        start = parseTimeOfDay(times.substr(0, dash));
        stop = parseTimeOfDay(times.substr(dash + 1));
    }
    // Both halves are judged before anything is stored, so "07:30-18:00 maybe" does not store its
    // good times. "07:30" alone is refused too: without a dash, start and stop stay empty.
    if ((!flag.empty() && !on) || (!times.empty() && (!start || !stop)))
        return refuse(name, value,
                      N_("not a timer such as \"07:30-18:00 on\", \"07:30-18:00\", \"on\" or \"off\""));
    TimerTouch touch{{std::string(name), std::string(value)}, !times.empty(), on.has_value()};
    // Testing start is enough: the check above lets times through only when both start and stop
    // were read.
    if (start) {
        s_.set(fields::timerStart, timer, packTimeOfDay(*start));
        s_.set(fields::timerStop, timer, packTimeOfDay(*stop));
    }
    if (on) s_.set(fields::timerOff, timer, timerOffFlag(*on));
    // What earlier assignments gave is carried over, while the origin becomes the newest one.
    // After timer1=off and then timer1=07:30-18:00, switchGiven is still true, so finish adds no
    // note that the timer stays off.
    if (timers_[timer] && !touch.timesGiven) touch.timesGiven = timers_[timer]->timesGiven;
    if (timers_[timer] && !touch.switchGiven) touch.switchGiven = timers_[timer]->switchGiven;
    timers_[timer] = touch;
    return std::nullopt;
}

// Stores the switch at once but leaves its check to finish. On records who asked, replacing an
// earlier origin; off removes the record, so that a switch turned on and then off within one
// command is not checked.
std::optional<Refusal> Editor::assignSwitch(int which, bool on, std::string_view name,
                                            std::string_view value) {
    storeSwitch(s_, pairOf(static_cast<Switch>(which)), on);
    if (on)
        switchesOn_[static_cast<std::size_t>(which)] = Origin{std::string(name), std::string(value)};
    else
        switchesOn_[static_cast<std::size_t>(which)].reset();
    return std::nullopt;
}

std::optional<Refusal> Editor::assignDigits(const FieldElement& e, std::string_view name,
                                            std::string_view value) {
    // One function serves both four-digit fields; this flag picks the messages, the field and the
    // switch, which must all belong to the same one.
    const bool password = isField(e, fields::passwordDigits);
    // The text as typed: the dialog compares it before anything is removed.
    const DigitText parsed = parseDigitText(fromUtf8(value));
    switch (parsed.verdict) {
    case DigitVerdict::Accepted:
        break;
    case DigitVerdict::TooLong:
        return refuse(name, value, "more than " + std::to_string(DIGIT_TEXT_MAX_CHARS) + " characters");
    case DigitVerdict::Null:
        return refuse(name, value, toUtf8(password ? NULL_PASSWORD_MESSAGE : NULL_SERIAL_NO_MESSAGE));
    case DigitVerdict::Negative:
        return refuse(name, value,
                      toUtf8(password ? INVALID_PASSWORD_MESSAGE : INVALID_SERIAL_NO_MESSAGE) +
                          " (a negative number has no four digits)");
    }
    // The dialog reads the leading digits of whatever it is given ("12ab" as 0012); only digits are taken
    // here, so that what is stored is what was typed.
    if (value.find_first_not_of("0123456789") != std::string_view::npos)
        return refuse(name, value,
                      "digits only: 1 to " + std::to_string(DIGIT_TEXT_MAX_CHARS) +
                          " of 0-9, e.g. 1234 (12 is stored as 0012)");
    // Reached only when every check has passed, so the four digits are replaced together or not at
    // all.
    const DigitsField f = password ? fields::passwordDigits : fields::serialDigits;
    for (std::size_t i = 0; i < parsed.digits.size(); ++i)
        s_.set(f, i, parsed.digits[i]);
    // Turning the switch on also records this assignment as its origin, so finish checks the
    // digits once more as they then stand in the image.
    return assignSwitch(static_cast<int>(password ? Switch::Password : Switch::SerialNo), true, name, value);
}

std::optional<Refusal> Editor::assignTimeLapse(std::string_view name, std::string_view value) {
    const auto period = parseTimeLapse(value);
    if (!period) return refuse(name, value, N_("not a period such as \"01:30:15\""));
    // Two steps with their own messages: the parser refuses text that is no period at all, this
    // check one that is well formed but that the dialog would not accept.
    const TimeCheck check = checkTimeLapse(*period);
    if (check != TimeCheck::Ok) return refuse(name, value, toUtf8(timeCheckMessage(check)));
    s_.set(fields::timeLapse, packTimeLapse(*period));
    return assignSwitch(static_cast<int>(Switch::TimeLapse), true, name, value);
}

// The text passes three gates before it is stored: characters that cannot be kept, then length and
// emptiness, then whether the checked name still equals what was typed. "ACME " with its trailing
// blank fails only the last, and the refusal suggests the name without it.
std::optional<Refusal> Editor::assignOrgName(std::string_view name, std::string_view value) {
    if (auto why = unstorableText(value)) return refuse(name, value, *why);
    const OrgName checked = checkOrgName(fromUtf8(value));
    switch (checked.verdict) {
    case OrgNameVerdict::Accepted:
        break;
    case OrgNameVerdict::TooLong:
        return refuse(name, value, "more than " + std::to_string(ORG_NAME_MAX_CHARS) + " characters");
    case OrgNameVerdict::Empty:
        return refuse(name, value, toUtf8(EMPTY_NAME_MESSAGE));
    }
    // The dialog drops trailing blanks (the camera pads the stamp with them).
    if (checked.name != fromUtf8(value))
        return refuse(name, value,
                      "the dialog would store it as " + quotedSuggestion(toUtf8(checked.name)) +
                          " (trailing blanks go; give that, if it is meant)");
    s_.writeText(fields::orgName, checked.name);
    return assignSwitch(static_cast<int>(Switch::OrgName), true, name, value);
}

// To be called after the last assign, since it judges the image as all changes together left it.
// It can also write, putting accepted values back in their stored form, and stops at the first
// refusal, switches before timers. Switches and timers that no assignment touched are not looked
// at, even if they are on.
std::optional<Refusal> Editor::finish() {
    for (std::size_t i = 0; i < switchesOn_.size(); ++i)
        if (switchesOn_[i])
            if (auto r = checkSwitchOn(static_cast<int>(i), *switchesOn_[i])) return r;
    for (std::size_t t = 0; t < timers_.size(); ++t)
        if (timers_[t])
            if (auto r = checkTimer(t, *timers_[t])) return r;
    return std::nullopt;
}

// Turning a switch on opens its dialog over the stored value; only an OK there keeps it on, and that
// OK stores the value again in its own form.
std::optional<Refusal> Editor::checkSwitchOn(int which, const Origin& origin) {
    const SwitchPair& pair = pairOf(static_cast<Switch>(which));
    // The image decides, not the record: a switch that it shows as off has no dialog value to
    // check.
    if (!switchShownOn(s_.get(*pair.offField))) return std::nullopt;
    switch (pair.which) {
    case Switch::Password:
    case Switch::SerialNo: {
        const bool password = pair.which == Switch::Password;
        const DigitsField f = password ? fields::passwordDigits : fields::serialDigits;
        FourDigits digits{};
        for (std::size_t i = 0; i < digits.size(); ++i)
            digits[i] = s_.get(f, i);
        // The stored digits are turned into the text the dialog would open with and parsed like
        // typed input, so stored and typed digits are held to the same rule.
        const std::u16string text = digitsOpeningText(digits);
        const DigitVerdict verdict = parseDigitText(text).verdict;
        if (verdict == DigitVerdict::Null)
            return refuse(origin.name, origin.value,
                          toUtf8(password ? NULL_PASSWORD_MESSAGE : NULL_SERIAL_NO_MESSAGE) +
                              " (the stored digits are " + toUtf8(text) + "; give " + std::string(f.name) +
                              " as well)");
        if (verdict != DigitVerdict::Accepted)
            return refuse(origin.name, origin.value,
                          "the stored digits are no four-digit number; give " + std::string(f.name) +
                              " as well");
        // Accepted digits are left as they are, whereas the period and the name below are written
        // back.
        return std::nullopt;
    }
    case Switch::TimeLapse: {
        const TimeLapse period = unpackTimeLapse(s_.get(fields::timeLapse));
        const TimeCheck check = checkTimeLapse(period);
        // The message words the stored period through its element, so findElement must know the
        // name "timeLapse"; its result is used without a test.
        if (check != TimeCheck::Ok)
            return refuse(origin.name, origin.value,
                          toUtf8(timeCheckMessage(check)) + " (the stored period is " +
                              meaningOf(s_, *findElement("timeLapse")) + "; give timeLapse as well)");
        s_.set(fields::timeLapse, packTimeLapse(period));
        return std::nullopt;
    }
    case Switch::OrgName: {
        const OrgName checked = checkOrgName(s_.readText(fields::orgName));
        if (checked.verdict != OrgNameVerdict::Accepted)
            return refuse(origin.name, origin.value, toUtf8(EMPTY_NAME_MESSAGE) + " (give orgName as well)");
        // Written back as checked, so a stored name that ended in blanks loses them here, where a
        // typed one would have been refused.
        s_.writeText(fields::orgName, checked.name);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// The timer dialog's OK: a timer that is on must have legal, different times, which it then stores
// afresh; times given for a timer that is off pass the same checks, as they must have been typed while
// it was on.
std::optional<Refusal> Editor::checkTimer(std::size_t timer, const TimerTouch& touch) {
    const bool on = timerIsOn(s_.get(fields::timerOff, timer));
    // A timer that was only switched off passes whatever times it holds: "timer2=off" works even
    // when the stored start and stop are equal.
    if (!on && !touch.timesGiven) return std::nullopt;
    const TimerTimes times{unpackTimeOfDay(s_.get(fields::timerStart, timer)),
                           unpackTimeOfDay(s_.get(fields::timerStop, timer))};
    // The leading :: is needed: inside the class the plain name finds the member function, which
    // takes other arguments and hides the free one.
    const TimeCheck check = ::checkTimer(times);
    if (check != TimeCheck::Ok)
        return refuse(touch.origin.name, touch.origin.value,
                      toUtf8(timeCheckMessage(check)) + " (timer " + std::to_string(timer + 1) + ": " +
                          timeText(times.start) + "-" + timeText(times.stop) + ")");
    if (on) {
        s_.set(fields::timerStart, timer, packTimeOfDay(times.start));
        s_.set(fields::timerStop, timer, packTimeOfDay(times.stop));
    } else if (!touch.switchGiven) {
        // Times alone leave an off timer off, as the timer dialog does with its box unticked: said, since
        // whoever gives a timer's times most likely means it to run.
        const std::string n = std::to_string(timer + 1);
        // Reached only when neither "on" nor "off" was said: "timer1=07:30-18:00" on an off timer
        // gets the note, "timer1=07:30-18:00 off" does not. The times quoted are those now stored,
        // so the suggested text is right even if only one of them was given.
        notes_.push_back("timer" + n + ": the times are stored, but the timer stays off (\"timer" + n + "=" +
                         timeText(times.start) + "-" + timeText(times.stop) + " on\" switches it on)");
    }
    return std::nullopt;
}
