// SPDX-License-Identifier: Apache-2.0
#include "cfg/field_view.h"

#include "cfg/presentation.h"
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "rules/digit_rules.h"
#include "rules/interval_code.h"
#include "rules/main_window_rules.h"
#include "rules/mms_commit_rules.h"
#include "rules/timer_rules.h"
#include "system/text.h"

#include <cstdio>

namespace {

// Turns the stored bytes of one settings element into the text a window shows and a note on why
// the value is out of range. The calls go through view, which asks presentationOf how the element
// is shown, reads its bytes accordingly and fills value and problem separately, so a bad value can
// be both shown and reported. viewField masks secrets on top of that, while meaningOf and
// outOfRange take the unmasked result. The image is only read, and nothing is kept between calls.
std::string twoDigits(unsigned v) {
    char buf[8];
    // Two is a minimum width: 7 gives "07", while 123 keeps its three digits.
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

std::string join(const std::string& a, const std::string& b) {
    // An empty side adds no separator, so a first problem stands alone and a second follows it
    // after "; ".
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "; " + b;
}

std::string listRange(std::size_t count) {
    // The last index is shown, so 5 entries give "0 to 4"; count must be at least 1, as the
    // unsigned subtraction wraps at 0.
    return "0 to " + std::to_string(count - 1);
}

FourDigits digitsOf(const CameraSettings& s, const FieldElement& e) {
    FourDigits d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = s.bytes()[e.offset + i];
    return d;
}

// The carrier lists show the catalogue only for a stored Mode that fills from the preset; any other
// byte, one past the list included, shows the manual entry, as the 4G setup opens on it.
bool autoMode(const CameraSettings& s) {
    return modeFillsFromPreset(s.get(fields::apnMode));
}

// The meaning and the range problem, unmasked.
FieldView view(const CameraSettings& s, const FieldElement& e) {
    const Presentation p = presentationOf(e);
    // value starts absent and stays so only for NotShown; a shown field with an unknown value gets
    // "" instead.
    FieldView v;
    switch (p.shown) {
    case Shown::List:
    case Shown::MirrorList: {
        // Lists sit on fields of either width, so the field's kind picks the reader.
        const std::uint32_t raw = e.info->kind == FieldKind::Byte ? rawByte(s, e) : rawUint32(s, e);
        const int pos = listPositionOf(raw, p.entries.size());
        v.value = pos < 0 ? std::string() : toUtf8(p.entries[static_cast<std::size_t>(pos)]);
        // The mirror is never shown, so no value of it is out of range.
        if (pos < 0 && p.shown == Shown::List)
            v.problem =
                std::to_string(raw) + " is not an entry of the list (" + listRange(p.entries.size()) + ")";
        break;
    }
    case Shown::NotShown:
        break;
    case Shown::Number:
        v.value = std::to_string(rawUint32(s, e));
        break;
    case Shown::Interval: {
        const std::uint32_t code = rawUint32(s, e);
        const IntervalShown shown = decodeInterval(code);
        v.value =
            std::to_string(shown.number) + " " +
            toUtf8(
                mainWindowList(MainWindowList::IntervalUnit).entries[static_cast<std::size_t>(shown.unit)]);
        // The window stores at most 60 min; a code above that is shown, and capped by the next save.
        if (code > encodeInterval(60, INTERVAL_UNIT_MINUTES)) v.problem = "above 60 min";
        break;
    }
    case Shown::Switch:
    case Shown::TimerFlag: {
        const std::uint32_t raw = rawUint32(s, e);
        // The stored sense is inverted: 0 is on and anything else reads as off, so 5 shows "off"
        // and is also reported.
        v.value = raw == 0 ? "on" : "off";
        if (raw > 1) v.problem = std::to_string(raw) + " is neither 0 (on) nor 1 (off)";
        break;
    }
    case Shown::TimeOfDay: {
        const std::uint32_t raw = rawUint32(s, e);
        const TimeOfDay t = unpackTimeOfDay(raw);
        v.value = twoDigits(t.hours) + ":" + twoDigits(t.minutes);
        if (t.hours > 23 || t.minutes > 59) v.problem = "not a time of day (00:00 to 23:59)";
        // Packing the unpacked time gives back only the bits a time uses, so a difference means
        // upper bits are set. It is joined, as the time itself may be wrong too.
        if (raw != packTimeOfDay(t)) v.problem = join(v.problem, "bits 16-31 are set");
        break;
    }
    case Shown::TimeLapse: {
        const std::uint32_t raw = rawUint32(s, e);
        const TimeLapse t = unpackTimeLapse(raw);
        v.value = twoDigits(t.hours) + ":" + twoDigits(t.minutes) + ":" + twoDigits(t.seconds);
        if (checkTimeLapse(t) == TimeCheck::IllegalTime) v.problem = "not a period (00:00:01 to 23:59:59)";
        if (raw != packTimeLapse(t)) v.problem = join(v.problem, "bits 24-31 are set");
        break;
    }
    case Shown::Digits: {
        const FourDigits d = digitsOf(s, e);
        v.value = toUtf8(digitsOpeningText(d));
        // The message is assigned, not joined, so several bad digits still give one problem.
        for (std::uint8_t digit : d)
            if (digit > 9) v.problem = "a digit value above 9";
        break;
    }
    case Shown::Text:
        v.value = toUtf8(readTextField(s.bytes().data() + e.offset, e.size));
        break;
    case Shown::MailProvider: {
        const std::uint8_t raw = rawByte(s, e);
        const MailProviderPreset* row = mailProvider(raw);
        v.value = row ? toUtf8(row->name) : std::string();
        if (!row)
            v.problem =
                std::to_string(raw) + " is not a mail provider (" + listRange(MAIL_PROVIDER_COUNT) + ")";
        break;
    }
    case Shown::Country: {
        const std::uint8_t raw = rawByte(s, e);
        const auto countries = carrierCatalogue().countries;
        const bool known = raw < countries.size();
        if (!autoMode(s))
            v.value = toUtf8(MANUAL_CARRIER_ENTRY);
        else
            v.value = known ? toUtf8(countries[raw].name) : std::string();
        // Checked in every mode: under manual entry the value reads "Other", yet a bad stored
        // index is still reported.
        if (!known)
            v.problem = std::to_string(raw) + " is not a country (" + listRange(countries.size()) + ")";
        break;
    }
    case Shown::Operator: {
        const std::uint8_t c = s.get(fields::countryIndex);
        const std::uint8_t o = rawByte(s, e);
        const auto countries = carrierCatalogue().countries;
        const OperatorPreset* preset = operatorPreset(c, o);
        if (!autoMode(s))
            v.value = toUtf8(MANUAL_CARRIER_ENTRY);
        else
            v.value = preset ? toUtf8(countries[c].name) + " / " + toUtf8(preset->name) : std::string();
        // The country comes first because the second message indexes countries[c], which would
        // read past the end for an unknown country.
        if (c >= countries.size())
            v.problem = "no operator: countryIndex " + std::to_string(c) + " is not a country";
        else if (!preset)
            v.problem = std::to_string(o) + " is not an operator of " + toUtf8(countries[c].name) + " (" +
                        listRange(countries[c].operators.size()) + ")";
        break;
    }
    }
    return v;
}

} // namespace

std::uint32_t rawUint32(const CameraSettings& s, const FieldElement& e) {
    // Describes this element alone as a field at its own offset, so "timerStart[1]" is read from
    // its own bytes and not from the start of the array.
    return s.get(Uint32Field{e.info->name, e.offset, e.size, 1});
}

std::uint8_t rawByte(const CameraSettings& s, const FieldElement& e) {
    return s.get(ByteField{e.info->name, e.offset, e.size, 1});
}

FieldView viewField(const CameraSettings& s, const FieldElement& e, bool showSecrets) {
    FieldView v = view(s, e);
    // Only the value is withheld: problem stays, so a secret out of its range is still reported.
    // The masked flag tells this apart from a field no window shows.
    if (isSecret(e) && !showSecrets) {
        v.value.reset();
        v.masked = true;
    }
    return v;
}

std::string meaningOf(const CameraSettings& s, const FieldElement& e) {
    return view(s, e).value.value_or(std::string());
}

// As view reads them: every meaning its element's bytes, the country and operator also the stored Mode,
// the operator its country.
std::vector<ByteRange> meaningBytes(const FieldElement& e) {
    // Must follow what view reads: GivenMeanings works a meaning out again only when one of these
    // bytes changes, so a byte left out here would leave a stale meaning there.
    std::vector<ByteRange> out{{e.offset, e.size}};
    const Shown shown = presentationOf(e).shown;
    if (shown == Shown::Country || shown == Shown::Operator)
        out.push_back({fields::apnMode.offset, fields::apnMode.width});
    if (shown == Shown::Operator) out.push_back({fields::countryIndex.offset, fields::countryIndex.width});
    return out;
}

std::vector<RangeProblem> outOfRange(const CameraSettings& s) {
    std::vector<RangeProblem> out;
    for (const FieldElement& e : fieldElements()) {
        std::string problem = view(s, e).problem;
        // The pointer refers to the element in the fieldElements() table, not to a copy. A bad
        // countryIndex yields two entries, its own and the operator's.
        if (!problem.empty()) out.push_back({&e, std::move(problem)});
    }
    return out;
}
