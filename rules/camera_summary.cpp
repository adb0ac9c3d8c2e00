// SPDX-License-Identifier: Apache-2.0
#include "rules/camera_summary.h"

#include "language/translation.h"

#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "rules/interval_code.h"
#include "rules/main_window_rules.h"
#include "rules/meanings.h"
#include "rules/mms_commit_rules.h"
#include "rules/mms_lists.h"
#include "rules/timer_rules.h"

#include <cstdio>
#include <optional>

namespace {

using namespace meaning_texts;

std::u16string number(std::uint32_t n) {
    std::u16string out;
    for (char c : std::to_string(n))
        out += static_cast<char16_t>(c);
    return out;
}

// Two is the least width, not a limit: 7 gives "07", 59 gives "59" and 123 gives "123", so a time
// that is out of range still shows its real numbers.
std::u16string twoDigits(unsigned n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02u", n);
    std::u16string out;
    for (const char* c = text; *c; ++c)
        out += static_cast<char16_t>(*c);
    return out;
}

std::u16string timeOfDay(TimeOfDay t) {
    return twoDigits(t.hours) + u":" + twoDigits(t.minutes);
}

std::u16string period(TimeLapse p) {
    return twoDigits(p.hours) + u":" + twoDigits(p.minutes) + u":" + twoDigits(p.seconds);
}

// Puts AND between the texts, with none before the first or after the last. The caller's empty
// text stands in for a list without items.
std::u16string joined(const std::vector<std::u16string>& texts, std::u16string_view empty) {
    if (texts.empty()) return std::u16string(empty);
    std::u16string out;
    for (const std::u16string& t : texts) {
        if (!out.empty()) out += AND;
        out += t;
    }
    return out;
}

// A list's entry for a stored value, or nothing when it is not a position of the list.
template <class Row> std::optional<std::u16string_view> entryOf(const Row& row, std::uint32_t value) {
    // Positions run from 0 to size - 1, so with three entries a value of 3 is already outside.
    if (value >= row.entries.size()) return std::nullopt;
    return row.entries[value];
}

// Looks up stored list positions and gathers the warnings on the way. It holds only references, so
// the settings and the warnings vector must outlive it, and every warning lands directly in the
// caller's vector.
struct Reader {
    const CameraSettings& s;
    std::vector<SummaryWarning>& warnings;

    // The list must have a field of its own: info() is dereferenced unchecked and is nullptr for a
    // list stored another way, such as the interval unit. An unknown position is warned of and
    // reads "?", so the callers can use the result without a test.
    std::u16string_view mainEntry(MainWindowList which) {
        const MainWindowListRow& row = mainWindowList(which);
        const std::uint32_t value = s.number(*row.info());
        if (auto e = entryOf(row, value)) return *e;
        outOfRange(row.info()->name, value);
        return u"?";
    }
    // Unlike mainEntry, an unknown position comes back as nothing, after its warning, so that
    // sending() can tell it from a real entry.
    std::optional<std::u16string_view> mmsEntry(MmsList which) {
        const MmsListRow& row = mmsList(which);
        const std::uint32_t value = s.number(*row.info());
        if (auto e = entryOf(row, value)) return e;
        outOfRange(row.info()->name, value);
        return std::nullopt;
    }
    // The flag set to true here is what sendingWarnings filters on.
    void outOfRange(std::string_view field, std::uint32_t value) {
        warn("outOfRange", true, WARN_OUT_OF_RANGE, {fromAscii(field), number(value)});
    }
    // The code is kept as a view, so pass a string literal. The values are needed only until the
    // text is built, so temporaries made in the call are fine.
    void warn(std::string_view code, bool range, std::u16string_view pattern,
              std::initializer_list<std::u16string_view> values) {
        warnings.push_back({code, range, meaningText(pattern, values)});
    }
    static std::u16string fromAscii(std::string_view text) {
        return std::u16string(text.begin(), text.end());
    }
};

// Closes gaps but keeps the order: with the first and third slots filled, the result has two
// texts.
std::vector<std::u16string> filled(const CameraSettings& s, const TextArrayField& f) {
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i < f.count; ++i)
        if (std::u16string t = s.readText(f, i); !t.empty()) out.push_back(std::move(t));
    return out;
}

// An unknown status, already warned of by mmsEntry, counts as not sending. The test compares the
// entry's own text with "Off", so a translated or renamed entry would count as sending.
bool statusSends(std::optional<std::u16string_view> entry) {
    return entry && *entry != u"Off";
}

// Sending: the way it sends, and for each way on, where to and what is missing.
void sending(const CameraSettings& s, Reader& r, std::vector<SummaryFact>* facts) {
    const std::uint8_t via = s.get(fields::sendVia);
    // A Send Via without an entry works as BOTH in the 4G setup.
    const bool viaKnown = via < SEND_VIA_ENTRIES.size();
    if (!viaKnown) r.outOfRange("sendVia", via);
    const bool viaMail = !viaKnown || via == SEND_VIA_SMTP || via == SEND_VIA_BOTH;
    const bool viaMms = !viaKnown || via == SEND_VIA_MMS || via == SEND_VIA_BOTH;
    // Both statuses are read even when Send Via rules one out, so that an unknown value in either
    // is warned of.
    const auto net = r.mmsEntry(MmsList::NetStatus);
    const auto mms = r.mmsEntry(MmsList::MmsStatus);
    // A way is on only when Send Via includes it and its status sends. That also proves that the
    // status has an entry, which is why *net and *mms need no test below.
    const bool mail = viaMail && statusSends(net);
    const bool mmsOn = viaMms && statusSends(mms);
    // With a null facts pointer the same checks run for their warnings alone, so the summary and
    // the 4G setup's OK cannot come to differ.
    const auto fact = [&](std::u16string text) {
        if (facts) facts->push_back({"sending", std::move(text)});
    };
    if (!mail && !mmsOn)
        fact(meaningText(SENDS_NOTHING,
                         {viaKnown ? translated(SEND_VIA_ENTRIES[via]) : std::u16string_view(u"?")}));
    if (mail) {
        const int type = s.get(fields::smtpType);
        const MailProviderPreset* provider = mailProvider(type);
        if (!provider) r.outOfRange("smtpType", static_cast<std::uint32_t>(type));
        const std::u16string name = provider ? provider->name : u"?";
        const std::u16string sender = s.readText(fields::smtpEmail);
        const std::u16string server = s.readText(fields::smtpServer);
        const auto encrypt = r.mmsEntry(MmsList::Encrypt);
        const std::vector<std::u16string> to = filled(s, fields::mailbox);
        fact(meaningText(SENDS_EMAIL,
                         {*net, name, server.empty() ? std::u16string(translated(NONE)) : server,
                          s.readText(fields::smtpPort), encrypt ? *encrypt : std::u16string_view(u"?"),
                          sender.empty() ? std::u16string(translated(NO_SENDER)) : sender,
                          joined(to, translated(NOBODY))}));
        // At most one of these two is given: a missing server under the "other" provider comes
        // before a missing sender. An unknown provider has its range warning already and gets no
        // sender warning.
        if (type == OTHER_PROVIDER_INDEX && server.empty())
            r.warn("noSmtpServer", false, WARN_NO_SMTP_SERVER, {});
        else if (provider && sender.empty())
            r.warn("noSender", false, WARN_NO_SENDER, {name});
        // E-mail goes through the network APN, while MMS is checked against its own APN below, so
        // one can be complete without the other.
        if (s.readText(fields::netApn).empty()) r.warn("noNetApn", false, WARN_NO_NET_APN, {});
        if (to.empty()) r.warn("noMailbox", false, WARN_NO_MAILBOX, {});
    }
    if (mmsOn) {
        const std::u16string url = s.readText(fields::mmsUrl);
        const std::u16string apn = s.readText(fields::mmsApn);
        const std::vector<std::u16string> to = filled(s, fields::phone);
        fact(meaningText(SENDS_MMS, {*mms, url.empty() ? std::u16string(translated(NONE)) : url, apn,
                                     joined(to, translated(NOBODY))}));
        if (url.empty()) r.warn("noMmsServer", false, WARN_NO_MMS_SERVER, {});
        if (apn.empty()) r.warn("noMmsApn", false, WARN_NO_MMS_APN, {});
        if (to.empty()) r.warn("noPhone", false, WARN_NO_PHONE, {});
    }
}

// A value above 9 is put in brackets so that it cannot be taken for two digits: 1, 2, 12, 4 gives
// "12[12]4".
std::u16string digitsText(const CameraSettings& s, const DigitsField& f) {
    std::u16string out;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint8_t d = s.get(f, i);
        out += d <= 9 ? std::u16string(1, static_cast<char16_t>(u'0' + d)) : u"[" + number(d) + u"]";
    }
    return out;
}

bool digitsValid(const CameraSettings& s, const DigitsField& f) {
    for (std::size_t i = 0; i < 4; ++i)
        if (s.get(f, i) > 9) return false;
    return true;
}

} // namespace

// Walks the settings once, adding facts in a fixed order while the Reader appends warnings to the
// same result. A bad value never stops the walk: it is warned of and shown as "?" or as its
// number, and the remaining topics still follow.
CameraSummary summariseCamera(const CameraSettings& s) {
    CameraSummary out;
    Reader r{s, out.warnings};
    auto& facts = out.facts;
    using L = MainWindowList;

    // Capture.
    const std::u16string_view pir = r.mainEntry(L::PirSensitivity);
    const std::u16string_view shots = r.mainEntry(L::ShotNumber);
    const std::u16string_view image = r.mainEntry(L::ImageSize);
    const std::u16string_view video = r.mainEntry(L::VideoSize);
    // Any value but 0 counts as sound here, even one that the list does not know.
    const std::u16string_view audio = s.get(fields::recordAudio) == 0 ? WITHOUT_SOUND : WITH_SOUND;
    r.mainEntry(L::RecordAudio); // a value the list does not know is warned of
    const std::uint32_t length = s.get(fields::videoLength);
    const std::uint32_t mode = s.get(fields::captureMode);
    const std::u16string seconds = number(length);
    switch (mode) {
    case 0:
        facts.push_back({"capture", meaningText(CAPTURE_PICTURES, {pir, shots, image})});
        break;
    case 1:
        facts.push_back({"capture", meaningText(CAPTURE_VIDEO, {pir, seconds, video, audio})});
        break;
    case 2:
        facts.push_back({"capture", meaningText(CAPTURE_BOTH, {pir, shots, image, seconds, video, audio})});
        break;
    default:
        facts.push_back({"capture", meaningText(CAPTURE_UNKNOWN, {number(mode)})});
        r.outOfRange("captureMode", mode);
    }
    // 5 and 60 themselves are accepted. Only mode 0 skips the check, so an unknown capture mode
    // still has its video length checked.
    if (mode != 0 && (length < 5 || length > 60)) r.warn("videoLength", false, WARN_VIDEO_LENGTH, {seconds});

    const IntervalShown interval = decodeInterval(s.get(fields::intervalCode));
    facts.push_back(
        {"interval",
         meaningText(INTERVAL, {meaningText(interval.unit == INTERVAL_UNIT_MINUTES ? MINUTES : SECONDS,
                                            {number(interval.number)})})});
    // Only a count of seconds can be too short: 2 seconds is warned of, 1 minute is not.
    if (interval.unit == INTERVAL_UNIT_SECONDS && interval.number < 3)
        r.warn("interval", false, WARN_INTERVAL, {number(interval.number)});

    // Timers and time-lapse.
    bool anyTimer = false;
    // Timers that are off are skipped entirely, so their stored times cause no warning. The texts
    // count from 1, the fields from 0.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!timerIsOn(s.get(fields::timerOff, i))) continue;
        anyTimer = true;
        const TimerTimes t{unpackTimeOfDay(s.get(fields::timerStart, i)),
                           unpackTimeOfDay(s.get(fields::timerStop, i))};
        const std::u16string which = number(static_cast<std::uint32_t>(i + 1));
        facts.push_back({"timers", meaningText(TIMER_WORKS, {which, timeOfDay(t.start), timeOfDay(t.stop)})});
        // An illegal time is flagged as out of range; any other failed check is a plain warning
        // about times that are valid in themselves.
        if (const TimeCheck check = checkTimer(t); check != TimeCheck::Ok)
            r.warn("timer", check == TimeCheck::IllegalTime, WARN_TIMER,
                   {which, timeOfDay(t.start), timeOfDay(t.stop)});
    }
    // One fact covers all the timers, and only when none is on.
    if (!anyTimer) facts.push_back({"timers", std::u16string(TIMERS_OFF)});
    if (switchShownOn(s.get(fields::timeLapseOff))) {
        const TimeLapse p = unpackTimeLapse(s.get(fields::timeLapse));
        facts.push_back({"timeLapse", meaningText(TIME_LAPSE_ON, {period(p)})});
        if (const TimeCheck check = checkTimeLapse(p); check != TimeCheck::Ok)
            r.warn("timeLapse", check == TimeCheck::IllegalTime, WARN_TIME_LAPSE, {period(p)});
    } else {
        facts.push_back({"timeLapse", std::u16string(TIME_LAPSE_OFF)});
    }

    // Stamps and password.
    std::vector<std::u16string> stamps;
    r.mainEntry(L::DateStamp); // a value the list does not know is warned of
    // Value 0 adds no stamp, and neither does an unknown one, which the line above has warned of.
    if (s.get(fields::dateStamp) == 1) stamps.emplace_back(STAMP_DATE);
    if (s.get(fields::dateStamp) == 2) stamps.emplace_back(STAMP_DATE_TIME);
    if (switchShownOn(s.get(fields::serialNoOff))) {
        stamps.push_back(meaningText(STAMP_SERIAL, {digitsText(s, fields::serialDigits)}));
        if (!digitsValid(s, fields::serialDigits))
            r.warn("digits", true, WARN_DIGITS, {u"Serial No.", digitsText(s, fields::serialDigits)});
    }
    if (switchShownOn(s.get(fields::orgNameOff)))
        stamps.push_back(meaningText(STAMP_ORG_NAME, {s.readText(fields::orgName)}));
    // joined() gets a filled list here, so its text for an empty one is never used.
    facts.push_back({"stamps", stamps.empty() ? std::u16string(STAMPS_NOTHING)
                                              : meaningText(STAMPS, {joined(stamps, translated(NONE))})});
    if (switchShownOn(s.get(fields::passwordOff))) {
        facts.push_back({"password", std::u16string(PASSWORD_ON)});
        // The digits themselves are not told: the summary may be shown to others.
        if (!digitsValid(s, fields::passwordDigits))
            r.warn("digits", true, WARN_DIGITS, {u"Password", u"****"});
    } else {
        facts.push_back({"password", std::u16string(PASSWORD_OFF)});
    }
    facts.push_back({"language", meaningText(LANGUAGE, {r.mainEntry(L::Language)})});

    // Network and sending.
    const std::uint8_t apnMode = s.get(fields::apnMode);
    const std::u16string netApn = s.readText(fields::netApn);
    // The country must be checked before the operator, because the operator's bound is read from
    // that country's own list. If either is unknown the name stays "?", while the stored APN is
    // shown all the same.
    if (apnMode == APN_MODE_AUTO) {
        const auto& countries = carrierCatalogue().countries;
        const std::uint8_t c = s.get(fields::countryIndex);
        const std::uint8_t o = s.get(fields::operatorIndex);
        std::u16string name = u"?";
        if (c >= countries.size())
            r.outOfRange("countryIndex", c);
        else if (o >= countries[c].operators.size())
            r.outOfRange("operatorIndex", o);
        else
            name =
                std::u16string(countries[c].name) + u" / " + std::u16string(countries[c].operators[o].name);
        facts.push_back({"network", meaningText(NETWORK_AUTO, {name, netApn})});
    } else {
        // An unknown mode is warned of and then described like Manual, by the stored APN alone.
        if (apnMode != APN_MODE_MANUAL) r.outOfRange("apnMode", apnMode);
        facts.push_back({"network", meaningText(NETWORK_MANUAL, {netApn})});
    }
    sending(s, r, &facts);
    return out;
}

// Range warnings are dropped only after sending() has run, so unknown values still steer it: an
// unknown Send Via has both ways checked, and a missing phone number or mailbox is then reported
// although the bad value itself is not.
std::vector<SummaryWarning> sendingWarnings(const CameraSettings& s) {
    std::vector<SummaryWarning> warnings;
    Reader r{s, warnings};
    sending(s, r, nullptr);
    std::erase_if(warnings, [](const SummaryWarning& w) { return w.outOfRange; });
    return warnings;
}

// Two facts A and B with one warning W give A, B, a blank line, the heading and "- W", each on its
// own line and with no line break at the end. Without warnings the heading is left out too.
std::u16string summaryText(const CameraSummary& summary) {
    std::u16string out;
    for (const SummaryFact& f : summary.facts) {
        if (!out.empty()) out += u"\n";
        out += f.text;
    }
    if (summary.warnings.empty()) return out;
    out += u"\n\n";
    out += WARNINGS;
    for (const SummaryWarning& w : summary.warnings) {
        out += u"\n- ";
        out += w.text;
    }
    return out;
}
