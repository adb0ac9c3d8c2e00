// SPDX-License-Identifier: Apache-2.0
#include "rules/mms_commit_rules.h"

#include "settings/text_field.h"

#include <algorithm>

namespace {

const std::uint8_t* at(const CameraSettings& s, const MmsTextRow& row) {
    return s.bytes().data() + row.offset();
}

} // namespace

std::u16string readMmsText(const CameraSettings& s, const MmsTextRow& row) {
    return readTextField(at(s, row), row.width());
}

MmsTexts readMmsTexts(const CameraSettings& s) {
    MmsTexts t;
    for (const MmsTextRow& row : MMS_TEXTS)
        t.*row.held = readMmsText(s, row);
    return t;
}

void setNetworkTextsFrom(MmsTexts& t, const OperatorPreset& preset) {
    const auto columns = preset.columns();
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) t.*row.held = std::u16string(columns[row.operatorColumn]);
}

void setSmtpTextsFrom(MmsTexts& t, const MailProviderPreset& provider) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.provider) t.*row.held = provider.*row.provider;
}

std::u16string removeAll(std::u16string_view text, char16_t c) {
    std::u16string out(text);
    out.erase(std::remove(out.begin(), out.end(), c), out.end());
    return out;
}

std::u16string withoutSpaces(std::u16string_view text) {
    return removeAll(text, u' ');
}

std::u16string normaliseMmsUrl(std::u16string_view url) {
    std::u16string out = withoutSpaces(url);
    out.erase(0, out.find_first_not_of(u'/')); // npos erases everything: a URL of slashes only
    constexpr std::u16string_view scheme = u"http://";
    if (out.starts_with(scheme)) out.erase(0, scheme.size());
    return out;
}

std::u16string normaliseProxyIp(std::u16string_view ip) {
    return removeAll(withoutSpaces(ip), u':');
}

std::u16string normaliseMailbox(std::u16string_view mailbox) {
    return removeAll(removeAll(withoutSpaces(mailbox), u';'), u',');
}

std::u16string cleanedUp(const MmsTextRow& row, std::u16string_view text) {
    switch (row.cleanUp) {
    case TextCleanUp::Spaces:
        return withoutSpaces(text);
    case TextCleanUp::Url:
        return normaliseMmsUrl(text);
    case TextCleanUp::ProxyIp:
        return normaliseProxyIp(text);
    case TextCleanUp::Mailbox:
        return normaliseMailbox(text);
    }
    return std::u16string(text);
}

std::u16string settledCleanUp(const MmsTextRow& row, std::u16string_view text) {
    std::u16string out = cleanedUp(row, text);
    // Each pass that changes the text makes it shorter, so this ends.
    for (std::u16string next = cleanedUp(row, out); next != out; next = cleanedUp(row, out))
        out = std::move(next);
    return out;
}

void normaliseMmsTexts(MmsTexts& t) {
    for (const MmsTextRow& row : MMS_TEXTS)
        t.*row.held = cleanedUp(row, t.*row.held);
}

void storeMmsText(CameraSettings& s, const MmsTextRow& row, std::u16string_view text) {
    writeTextField(cleanedUp(row, text), s.bytes().data() + row.offset(), row.width());
}

void writeMmsTexts(CameraSettings& s, const MmsTexts& t) {
    for (const MmsTextRow& row : MMS_TEXTS)
        writeTextField(t.*row.held, s.bytes().data() + row.offset(), row.width());
}

std::uint8_t selectionByte(int position) {
    return static_cast<std::uint8_t>(position);
}

std::uint32_t selectionUint32(int position) {
    return static_cast<std::uint32_t>(position);
}

int storedPosition(const CameraSettings& s, const MmsListRow& row) {
    const std::uint32_t stored = s.number(*row.info());
    return stored < row.entries.size() ? static_cast<int>(stored) : NO_SELECTION;
}

void storeListSelections(CameraSettings& s, const MmsListSelections& sel) {
    for (const MmsListRow& row : MMS_LISTS) {
        const int position = sel[listIndex(row.list)];
        s.setNumber(*row.info(), row.info()->kind == FieldKind::Byte ? selectionByte(position)
                                                                     : selectionUint32(position));
    }
}

void storeCarrierChoice(CameraSettings& s, int apnMode, int country, int op) {
    if (!modeFillsFromPreset(apnMode)) return;
    s.set(fields::countryIndex, selectionByte(country));
    s.set(fields::operatorIndex, selectionByte(op));
}

void commitMmsSetup(CameraSettings& s, MmsTexts& t, const MmsChoices& c) {
    storeListSelections(s, c.lists);
    s.set(fields::smtpType, selectionByte(c.smtpType));
    if (c.smtpType == OTHER_PROVIDER_INDEX) t.smtpPassword = c.passwordBox;
    storeCarrierChoice(s, c.lists[listIndex(MmsList::Mode)], c.country, c.op);
    normaliseMmsTexts(t);
    writeMmsTexts(s, t);
}

UnheldMmsText firstUnheldMmsText(const MmsTexts& t, const MmsChoices& c) {
    for (const MmsTextRow& row : MMS_TEXTS) {
        const std::u16string& text = row.held == &MmsTexts::smtpPassword && c.smtpType == OTHER_PROVIDER_INDEX
                                         ? c.passwordBox
                                         : t.*row.held;
        if (const std::u16string_view ch = firstUnheldCharacter(text); !ch.empty()) return {&row, ch};
    }
    return {};
}
