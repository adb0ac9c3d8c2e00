// SPDX-License-Identifier: Apache-2.0
// The 4G setup's part of Editor: what its OK stores for one changed control, with the setup's own
// enabling (rules/mms_enabling.h) deciding which of its boxes can be typed into, its table of texts
// (rules/mms_texts.h) saying where each text goes and how it is cleaned up, and its table of lists
// (rules/mms_lists.h) saying what each list stores and switches.
#include "cfg/field_edit.h"
#include "language/translation.h"

#include "cfg/field_view.h"
#include "cfg/output_text.h"
#include "cfg/presentation.h"
#include "cfg/text_value.h"
#include "cfg/value_parse.h"
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "rules/mms_commit_rules.h"
#include "rules/mms_enabling.h"
#include "system/text.h"

#include <algorithm>
#include <vector>

namespace {

Refusal refuse(std::string_view name, std::string_view value, std::string reason) {
    return {std::string(name), std::string(value), std::move(reason)};
}

// The 4G setup's row of a text element (rules/mms_texts.h); every text element but orgName has one.
const MmsTextRow* textRowOf(const FieldElement& e) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.offset() == e.offset) return &row;
    return nullptr;
}

std::string inQuotes(std::u16string_view entry) {
    return std::string("\"").append(toUtf8(entry)).append("\"");
}

// What the refusals call each group.
std::string_view groupNoun(MmsGroup g) {
    switch (g) {
    case MmsGroup::Mms:
        return "the MMS settings";
    case MmsGroup::Net:
        return "the 4G settings";
    case MmsGroup::Phone:
        return "the phones";
    case MmsGroup::Mailbox:
        return "the mailboxes";
    case MmsGroup::Smtp:
        return "the SMTP settings";
    }
    return {};
}

// Why the 4G setup, opened on this image, does not let this group be typed into; empty when it does.
std::string disabledBecause(const CameraSettings& s, MmsGroup group) {
    switch (enablingOfImage(s).state(group)) {
    case GroupState::Enabled:
        return {};
    case GroupState::OffInAutoMode:
        return "in Auto mode the operator preset fills it (set apnMode=Manual first)";
    case GroupState::OffBySendVia:
        return std::string(groupNoun(group)) + " are disabled while Send Via is " +
               inQuotes(SEND_VIA_ENTRIES.at(s.get(fields::sendVia)));
    case GroupState::OffByType:
        return "only the mail provider " + inQuotes(mailProvider(OTHER_PROVIDER_INDEX)->name) +
               " is typed in (set smtpType=Other first)";
    }
    return {};
}

std::vector<std::u16string_view> countryNames() {
    std::vector<std::u16string_view> out;
    for (const CountryEntry& c : carrierCatalogue().countries)
        out.push_back(c.name);
    return out;
}

std::vector<std::u16string_view> operatorNames(int country) {
    std::vector<std::u16string_view> out;
    for (const OperatorPreset& p : carrierCatalogue().countries[static_cast<std::size_t>(country)].operators)
        out.push_back(p.name);
    return out;
}

std::vector<std::u16string_view> providerNames() {
    std::vector<std::u16string_view> out;
    for (int i = 0; i < MAIL_PROVIDER_COUNT; ++i)
        out.push_back(mailProvider(i)->name);
    return out;
}

// "Other", the one entry of both carrier lists in Manual mode; by its text only, as "0" is a country.
bool isManualEntry(std::string_view value) {
    return !parseUint32(value) && matchEntry(value, std::span(&MANUAL_CARRIER_ENTRY, 1)) == 0;
}

// The addresses of a recipients' text, as separated by "," or ";" (blank parts not counted).
std::size_t addressCount(std::u16string_view text) {
    std::size_t count = 0;
    bool inAddress = false;
    for (const char16_t c : text) {
        const bool separator = c == u',' || c == u';';
        if (!separator && c != u' ' && !inAddress) ++count;
        inAddress = separator ? false : inAddress || c != u' ';
    }
    return count;
}

} // namespace

std::optional<Refusal> Editor::assignNetworkList(const MmsListRow& row, int position, std::string_view name,
                                                 std::string_view value) {
    if (row.group)
        if (std::string why = disabledBecause(s_, *row.group); !why.empty()) return refuse(name, value, why);
    if (row.list == MmsList::Mode) return assignMode(position, name, value);
    s_.setNumber(*row.info(),
                 row.info()->kind == FieldKind::Byte ? selectionByte(position) : selectionUint32(position));
    if (row.list == MmsList::SendVia) {
        // A recipient group the setup disables is stored empty by its OK.
        const GroupSteps steps = sendViaSteps(storedPosition(s_, mmsList(MmsList::Mode)), position);
        for (const MmsTextRow& text : MMS_TEXTS)
            if ((text.group == MmsGroup::Phone || text.group == MmsGroup::Mailbox) &&
                steps[groupIndex(text.group)] != GroupState::Enabled)
                storeMmsText(s_, text, u"");
    }
    return std::nullopt;
}

// A Mode entry typed by the user (from another mode) empties the network texts; one filled from the
// preset needs the stored operator and applies its preset. The entry stored is the one given.
std::optional<Refusal> Editor::assignMode(int position, std::string_view name, std::string_view value) {
    if (!modeFillsFromPreset(position)) {
        typeNetworkTexts(position);
        return std::nullopt;
    }
    const int country = s_.get(fields::countryIndex);
    const int op = s_.get(fields::operatorIndex);
    if (!operatorPreset(country, op))
        return refuse(name, value,
                      "Auto mode needs an operator, and the stored countryIndex " + std::to_string(country) +
                          " with operatorIndex " + std::to_string(op) +
                          " is none (give operator=COUNTRY/OPERATOR)");
    chooseOperator(country, op, position);
    return std::nullopt;
}

std::optional<Refusal> Editor::assignNetworkText(const FieldElement& e, std::string_view name,
                                                 std::string_view value) {
    const MmsTextRow* found = textRowOf(e);
    if (!found) return refuse(name, value, N_("no window edits it"));
    const MmsTextRow& row = *found;
    if (std::string why = disabledBecause(s_, row.group); !why.empty()) return refuse(name, value, why);
    if (auto why = unstorableText(value, isSecret(e))) return refuse(name, value, *why);
    const std::u16string text = fromUtf8(value);
    // The edit takes no more than the field holds.
    if (text.size() > row.width())
        return refuse(name, value, "more than " + std::to_string(row.width()) + " characters");
    // What the setup's OK would make of it (spaces, separators, a scheme, a port glued to the address
    // removed) is not what was asked for: the stored form is named instead, or for a password only that
    // it would change.
    // The form offered is one the OK leaves as it is, so that given, it is taken.
    if (const std::u16string stored = settledCleanUp(row, text); stored != text) {
        if (isSecret(e))
            return refuse(name, value,
                          N_("the 4G setup would store it without its spaces (give it without them)"));
        const std::u16string once = cleanedUp(row, text);
        const std::string suggestion = quotedSuggestion(toUtf8(stored));
        // Several addresses glued into one are no address: each has a mailbox of its own.
        if (row.cleanUp == TextCleanUp::Mailbox && addressCount(text) > 1)
            return refuse(
                name, value,
                "one address a mailbox: the 4G setup would store it as " + suggestion +
                    "; give each address to a mailbox of its own (mailbox[0], mailbox[1], mailbox[2])");
        return refuse(name, value,
                      "the 4G setup would store it as " + suggestion +
                          (once == stored
                               ? " (give that, if it is meant)"
                               : " (its OK makes " + quotedSuggestion(toUtf8(once)) + " of it, and " +
                                     suggestion + " of that; give " + suggestion + ", if it is meant)"));
    }
    storeMmsText(s_, row, text);
    return std::nullopt;
}

namespace {

// Why the accounts file gave a provider no account, escaped (its lines may hold anything), with the file
// named where the reason names only its line: "(line 3)" becomes "(FILE, line 3)".
std::string accountRefusalWithItsFile(const std::string& why) {
    const std::string file = shownName(mailProviderAccountsFile().string());
    std::string shown = shownName(why);
    const std::size_t line = shown.rfind("(line ");
    if (!file.empty() && line != std::string::npos && shown.back() == ')')
        shown.replace(line, 1, "(" + file + ", ");
    return shown;
}

} // namespace

// The provider's row, as the setup's OK stores it; for "Other", the row is what the image holds.
std::optional<Refusal> Editor::assignMailProvider(std::string_view name, std::string_view value) {
    const std::vector<std::u16string_view> names = providerNames();
    const int position = matchEntry(value, names);
    if (position < 0) return refuse(name, value, "not a mail provider: " + entryList(names));
    MmsTexts stored = readMmsTexts(s_);
    std::int32_t encryption = s_.get(fields::smtpEncrypt);
    // A provider whose account the preset file could not give whole says why, instead of storing it empty.
    if (const std::optional<std::string> why = mailProviderRefusal(position))
        return refuse(name, value, accountRefusalWithItsFile(*why));
    if (position != OTHER_PROVIDER_INDEX) {
        const MailProviderPreset& provider = *mailProvider(position);
        encryption = provider.encryption;
        setSmtpTextsFrom(stored, provider);
    }
    // An encryption outside the Encrypt list leaves it without a selection.
    const int encryptPosition =
        encryption >= 0 && static_cast<std::size_t>(encryption) < ENCRYPT_ENTRIES.size() ? encryption
                                                                                         : NO_SELECTION;
    s_.set(fields::smtpType, selectionByte(position));
    s_.set(fields::smtpEncrypt, selectionByte(encryptPosition));
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.provider) storeMmsText(s_, row, stored.*row.held);
    return std::nullopt;
}

// A country chosen in the list selects its first operator.
std::optional<Refusal> Editor::assignCountry(std::string_view name, std::string_view value) {
    if (isManualEntry(value)) {
        goManual();
        return std::nullopt;
    }
    const std::vector<std::u16string_view> names = countryNames();
    const int country = matchEntry(value, names);
    if (country < 0) return refuse(name, value, "not a country of the carrier presets: " + entryList(names));
    chooseOperator(country, 0);
    return std::nullopt;
}

// "Germany / Vodafone" or "12/3"; an operator alone ("Vodafone", "3") within the stored country;
// "Other" for Manual mode.
std::optional<Refusal> Editor::assignOperator(std::string_view name, std::string_view value) {
    if (isManualEntry(value)) {
        goManual();
        return std::nullopt;
    }
    const std::vector<std::u16string_view> countries = countryNames();
    const int stored = s_.get(fields::countryIndex);
    const bool storedKnown = static_cast<std::size_t>(stored) < countries.size();
    // An operator of the stored country, by name or position; its name may hold a "/" ("TDC/TELMORE").
    if (storedKnown)
        if (const int op = matchEntry(value, operatorNames(stored)); op >= 0) {
            chooseOperator(stored, op);
            return std::nullopt;
        }
    // Country names hold no "/".
    const std::size_t slash = value.find('/');
    if (slash == std::string_view::npos) {
        if (!storedKnown)
            return refuse(name, value, N_("not \"COUNTRY / OPERATOR\" (the stored country is none)"));
        return refuse(name, value,
                      "not an operator of " + toUtf8(countries[static_cast<std::size_t>(stored)]) + " (" +
                          entryList(operatorNames(stored)) + "), nor \"COUNTRY / OPERATOR\"");
    }
    const std::string_view countryText = trimmed(value.substr(0, slash));
    const int country = matchEntry(countryText, countries);
    if (country < 0)
        return refuse(name, value,
                      quotedForMessage(countryText) +
                          " is not a country of the carrier presets: " + entryList(countries));
    const std::vector<std::u16string_view> ops = operatorNames(country);
    const int op = matchEntry(trimmed(value.substr(slash + 1)), ops);
    if (op < 0)
        return refuse(name, value,
                      "not an operator of " + toUtf8(countries[static_cast<std::size_t>(country)]) + ": " +
                          entryList(ops));
    chooseOperator(country, op);
    return std::nullopt;
}

// A mode filled from the preset with this operator: the setup's lists record the choice and its OK stores
// the preset's texts. An operator picked alone keeps a stored mode that fills from the preset, as the
// carrier lists do, and turns any other to Auto.
void Editor::chooseOperator(int country, int op, std::optional<int> mode) {
    const int stored = s_.get(fields::apnMode);
    const int chosen = mode.value_or(modeFillsFromPreset(stored) ? stored : APN_MODE_AUTO);
    s_.set(fields::apnMode, selectionByte(chosen));
    storeCarrierChoice(s_, chosen, country, op);
    applyOperatorTexts(*operatorPreset(country, op));
}

void Editor::applyOperatorTexts(const OperatorPreset& preset) {
    MmsTexts texts = readMmsTexts(s_);
    setNetworkTextsFrom(texts, preset);
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) storeMmsText(s_, row, texts.*row.held);
}

// Switching to a Mode entry typed by the user empties the nine network boxes, and the setup's OK stores
// what they show. Already in that mode, the stored texts stay; the stored country and operator stay in
// any case.
void Editor::typeNetworkTexts(int mode) {
    if (s_.get(fields::apnMode) == selectionByte(mode)) return;
    s_.set(fields::apnMode, selectionByte(mode));
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) storeMmsText(s_, row, u"");
}

// "Other" in the carrier lists: Manual, unless the stored mode is already one typed by the user.
void Editor::goManual() {
    if (!modeTypedByUser(s_.get(fields::apnMode))) typeNetworkTexts(APN_MODE_MANUAL);
}
