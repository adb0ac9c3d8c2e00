// The 4G setup's part of Editor: what its OK stores for one changed control, with the enabling rules
// that decide which of its boxes can be typed into.
#include "cfg/field_edit.h"

#include "cfg/field_view.h"
#include "cfg/presentation.h"
#include "cfg/text_value.h"
#include "cfg/value_parse.h"
#include "network/carrier_catalogue.h"
#include "network/mail_providers.h"
#include "network/mms_commit_rules.h"
#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace {

Refusal refuse(std::string_view name, std::string_view value, std::string reason) {
    return {std::string(name), std::string(value), std::move(reason)};
}

// Each text field of the 4G setup with the held text that carries it, so that the setup's own clean-up
// (normaliseMmsTexts) decides how a text is stored.
struct HeldText {
    std::string_view element;
    std::u16string MmsTexts::*held;
};
constexpr HeldText HELD_TEXTS[] = {
    {"mmsApn", &MmsTexts::mmsApn},
    {"mmsAccount", &MmsTexts::mmsAccount},
    {"mmsPassword", &MmsTexts::mmsPassword},
    {"netApn", &MmsTexts::netApn},
    {"netAccount", &MmsTexts::netAccount},
    {"netPassword", &MmsTexts::netPassword},
    {"mmsUrl", &MmsTexts::mmsUrl},
    {"mmsProxyIp", &MmsTexts::mmsProxyIp},
    {"mmsProxyPort", &MmsTexts::mmsProxyPort},
    {"smtpServer", &MmsTexts::smtpServer},
    {"smtpPort", &MmsTexts::smtpPort},
    {"smtpEmail", &MmsTexts::smtpEmail},
    {"smtpPassword", &MmsTexts::smtpPassword},
    {"phone[0]", &MmsTexts::phone1},
    {"phone[1]", &MmsTexts::phone2},
    {"phone[2]", &MmsTexts::phone3},
    {"mailbox[0]", &MmsTexts::mailbox1},
    {"mailbox[1]", &MmsTexts::mailbox2},
    {"mailbox[2]", &MmsTexts::mailbox3},
};

// The nine network texts, in the order of a preset's columns 1 to 9.
constexpr std::string_view NETWORK_TEXTS[] = {"mmsApn", "mmsAccount", "mmsPassword",
                                              "netApn", "netAccount", "netPassword",
                                              "mmsUrl", "mmsProxyIp", "mmsProxyPort"};

const HeldText& heldText(std::string_view element) {
    for (const HeldText& h : HELD_TEXTS)
        if (h.element == element) return h;
    return HELD_TEXTS[0];
}

// The text as the 4G setup's OK stores it.
std::u16string normalised(std::string_view element, std::u16string_view text) {
    MmsTexts t;
    t.*heldText(element).held = std::u16string(text);
    normaliseMmsTexts(t);
    return t.*heldText(element).held;
}

void writeText(CameraSettings& s, std::string_view element, std::u16string_view text) {
    const FieldElement& e = *findElement(element);
    writeTextField(normalised(element, text), s.field(TextField{e.info->name, e.offset, e.size, 1}), e.size);
}

bool inMmsGroup(std::string_view element) {
    return element.starts_with("mms");
}

std::string inQuotes(std::u16string_view entry) {
    return "\"" + toUtf8(entry) + "\"";
}

// Why the 4G setup does not let this text be typed now; empty when it does. With a mode or Send Via
// outside its list the setup behaves as for Manual and "BOTH".
std::string disabledBecause(const CameraSettings& s, std::string_view element) {
    const int mode = s.get(fields::apnMode);
    const int via = s.get(fields::sendVia);
    const bool network =
        std::find(std::begin(NETWORK_TEXTS), std::end(NETWORK_TEXTS), element) != std::end(NETWORK_TEXTS);
    if (network) {
        if (mode == APN_MODE_AUTO)
            return "in Auto mode the operator preset fills it (set apnMode=Manual first)";
        if (inMmsGroup(element) && via == SEND_VIA_SMTP)
            return "the MMS settings are disabled while Send Via is " +
                   inQuotes(SEND_VIA_ENTRIES[SEND_VIA_SMTP]);
        if (!inMmsGroup(element) && via == SEND_VIA_MMS)
            return "the 4G settings are disabled while Send Via is " +
                   inQuotes(SEND_VIA_ENTRIES[SEND_VIA_MMS]);
        return {};
    }
    if (element.starts_with("phone") && via == SEND_VIA_SMTP)
        return "the phones are disabled while Send Via is " + inQuotes(SEND_VIA_ENTRIES[SEND_VIA_SMTP]);
    if (element.starts_with("mailbox") && via == SEND_VIA_MMS)
        return "the mailboxes are disabled while Send Via is " + inQuotes(SEND_VIA_ENTRIES[SEND_VIA_MMS]);
    if (element.starts_with("smtp") && s.get(fields::smtpType) != OTHER_PROVIDER_INDEX)
        return "only the mail provider " + inQuotes(mailProvider(OTHER_PROVIDER_INDEX)->name) +
               " is typed in (set smtpType=Other first)";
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

} // namespace

std::optional<Refusal> Editor::assignNetworkList(const FieldElement& e, int position, std::string_view name,
                                                 std::string_view value) {
    using namespace fields;
    if (isField(e, mmsStatus) || isField(e, netStatus)) {
        s_.set(isField(e, mmsStatus) ? mmsStatus : netStatus, selectionUint32(position));
        return std::nullopt;
    }
    if (isField(e, smtpEncrypt)) {
        if (std::string why = disabledBecause(s_, "smtpServer"); !why.empty())
            return refuse(name, value, why);
        s_.set(smtpEncrypt, selectionByte(position));
        return std::nullopt;
    }
    if (isField(e, sendVia)) {
        s_.set(sendVia, selectionByte(position));
        // A group the setup disables is stored empty by its OK.
        if (position == SEND_VIA_SMTP)
            for (std::string_view p : {"phone[0]", "phone[1]", "phone[2]"})
                writeText(s_, p, u"");
        if (position == SEND_VIA_MMS)
            for (std::string_view m : {"mailbox[0]", "mailbox[1]", "mailbox[2]"})
                writeText(s_, m, u"");
        return std::nullopt;
    }
    // apnMode
    if (position == APN_MODE_MANUAL) {
        goManual();
        return std::nullopt;
    }
    const int country = s_.get(countryIndex);
    const int op = s_.get(operatorIndex);
    if (!operatorPreset(country, op))
        return refuse(name, value,
                      "Auto mode needs an operator, and the stored countryIndex " + std::to_string(country) +
                          " with operatorIndex " + std::to_string(op) +
                          " is none (give operator=COUNTRY/OPERATOR)");
    chooseOperator(country, op);
    return std::nullopt;
}

std::optional<Refusal> Editor::assignNetworkText(const FieldElement& e, std::string_view name,
                                                 std::string_view value) {
    if (std::string why = disabledBecause(s_, e.name); !why.empty()) return refuse(name, value, why);
    if (auto why = unstorableText(value)) return refuse(name, value, *why);
    const std::u16string text = fromUtf8(value);
    // The edit takes no more than the field holds.
    if (text.size() > e.size)
        return refuse(name, value, "more than " + std::to_string(e.size) + " characters");
    // What the setup's OK would make of it (spaces, separators, a scheme, a port glued to the address
    // removed) is not what was asked for: the stored form is named instead, or for a password only that
    // it would change.
    if (const std::u16string stored = normalised(e.name, text); stored != text)
        return refuse(name, value,
                      isSecret(e) ? "the 4G setup would store it without its spaces (give it without them)"
                                  : "the 4G setup would store it as " + quotedForMessage(toUtf8(stored)) +
                                        " (give that, if it is meant)");
    writeText(s_, e.name, text);
    return std::nullopt;
}

// The provider's row, as the setup's OK stores it; for "Other", the row is what the image holds.
std::optional<Refusal> Editor::assignMailProvider(std::string_view name, std::string_view value) {
    const std::vector<std::u16string_view> names = providerNames();
    const int position = matchEntry(value, names);
    if (position < 0) return refuse(name, value, "not a mail provider: " + entryList(names));
    MmsTexts stored = readMmsTexts(s_);
    std::int32_t encryption = s_.get(fields::smtpEncrypt);
    if (position != OTHER_PROVIDER_INDEX) {
        const MailProviderPreset& row = *mailProvider(position);
        encryption = row.encryption;
        stored.smtpServer = row.server;
        stored.smtpPort = row.port;
        stored.smtpEmail = row.account;
        stored.smtpPassword = row.password;
    }
    // An encryption outside the Encrypt list leaves it without a selection.
    const int encryptPosition =
        encryption >= 0 && static_cast<std::size_t>(encryption) < ENCRYPT_ENTRIES.size() ? encryption
                                                                                         : NO_SELECTION;
    s_.set(fields::smtpType, selectionByte(position));
    s_.set(fields::smtpEncrypt, selectionByte(encryptPosition));
    writeText(s_, "smtpServer", stored.smtpServer);
    writeText(s_, "smtpPort", stored.smtpPort);
    writeText(s_, "smtpEmail", stored.smtpEmail);
    writeText(s_, "smtpPassword", stored.smtpPassword);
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
            return refuse(name, value, "not \"COUNTRY / OPERATOR\" (the stored country is none)");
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

// Auto mode with this operator: the setup's lists record the choice and its OK stores the preset's texts.
void Editor::chooseOperator(int country, int op) {
    s_.set(fields::apnMode, selectionByte(APN_MODE_AUTO));
    storeCarrierChoice(s_, APN_MODE_AUTO, country, op);
    applyOperatorTexts(*operatorPreset(country, op));
}

void Editor::applyOperatorTexts(const OperatorPreset& preset) {
    const auto columns = preset.columns();
    for (std::size_t i = 0; i < std::size(NETWORK_TEXTS); ++i)
        writeText(s_, NETWORK_TEXTS[i], columns[i + 1]);
}

// Switching to Manual empties the nine network boxes, and the setup's OK stores what they show. Already
// in Manual mode, the stored texts stay; the stored country and operator stay in any case.
void Editor::goManual() {
    if (s_.get(fields::apnMode) == APN_MODE_MANUAL) return;
    s_.set(fields::apnMode, selectionByte(APN_MODE_MANUAL));
    for (std::string_view t : NETWORK_TEXTS)
        writeText(s_, t, u"");
}
