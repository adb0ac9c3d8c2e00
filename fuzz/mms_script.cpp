// SPDX-License-Identifier: Apache-2.0
#include "mms_script.h"

#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "cellular/mms_setup_dlg.h"
#include "resources/dialog_templates.h"

#include <algorithm>
#include <array>

namespace {

// How a text is cleaned up before it is stored, written here apart from the dialog's own rules.
enum class Clean { Spaces, Url, ProxyIp, Mailbox };

void removeAll(std::u16string& s, std::u16string_view chars) {
    std::erase_if(s, [&](char16_t c) { return chars.find(c) != std::u16string_view::npos; });
}

// In place: the session's copies of the shown texts are cleaned as the stored form.
void clean(std::u16string& text, Clean how) {
    switch (how) {
    case Clean::Spaces:
        return removeAll(text, u" ");
    case Clean::ProxyIp:
        return removeAll(text, u" :");
    case Clean::Mailbox:
        return removeAll(text, u" ;,");
    case Clean::Url:
        removeAll(text, u" ");
        text.erase(0, std::min(text.find_first_not_of(u'/'), text.size()));
        if (text.starts_with(u"http://")) text.erase(0, 7);
        return;
    }
}

struct TextSlot {
    int editId;
    std::size_t offset;
    std::size_t width;
    Clean clean;
};

// The edits and the field each is stored in; the SMTP password (last) is taken from its edit only for
// "Other".
const std::array<TextSlot, 19> TEXT_SLOTS = [] {
    using namespace fields;
    auto slot = [](int id, const auto& f, Clean c) { return TextSlot{id, f.offset, f.width, c}; };
    auto element = [](int id, const TextArrayField& f, std::size_t i, Clean c) {
        return TextSlot{id, f.offset + i * f.width, f.width, c};
    };
    return std::array<TextSlot, 19>{
        slot(IDC_MMS_APN, mmsApn, Clean::Spaces),
        slot(IDC_MMS_ACCOUNT, mmsAccount, Clean::Spaces),
        slot(IDC_MMS_PASSWORD, mmsPassword, Clean::Spaces),
        slot(IDC_NET_APN, netApn, Clean::Spaces),
        slot(IDC_NET_ACCOUNT, netAccount, Clean::Spaces),
        slot(IDC_NET_PASSWORD, netPassword, Clean::Spaces),
        slot(IDC_MMS_URL, mmsUrl, Clean::Url),
        slot(IDC_MMS_PROXY_IP, mmsProxyIp, Clean::ProxyIp),
        slot(IDC_MMS_PROXY_PORT, mmsProxyPort, Clean::Spaces),
        slot(IDC_SMTP_SERVER, smtpServer, Clean::Spaces),
        slot(IDC_SMTP_PORT, smtpPort, Clean::Spaces),
        slot(IDC_SMTP_EMAIL, smtpEmail, Clean::Spaces),
        element(IDC_PHONE1, phone, 0, Clean::Spaces),
        element(IDC_PHONE2, phone, 1, Clean::Spaces),
        element(IDC_PHONE3, phone, 2, Clean::Spaces),
        element(IDC_MAILBOX1, mailbox, 0, Clean::Mailbox),
        element(IDC_MAILBOX2, mailbox, 1, Clean::Mailbox),
        element(IDC_MAILBOX3, mailbox, 2, Clean::Mailbox),
        slot(IDC_SMTP_PASSWORD, smtpPassword, Clean::Spaces),
    };
}();

constexpr std::array<int, 8> LISTS = {IDC_MODE,         IDC_COUNTRY,  IDC_OPERATOR,   IDC_SMTP_TYPE,
                                      IDC_SMTP_ENCRYPT, IDC_SEND_VIA, IDC_MMS_STATUS, IDC_NET_STATUS};

// The fields the dialog may write.
const FieldMask& mmsFields() {
    static const FieldMask mask = fieldMask(
        {"mmsStatus",   "netStatus",    "mmsApn",       "mmsAccount",    "mmsPassword", "mmsUrl",
         "mmsProxyIp",  "mmsProxyPort", "smtpType",     "smtpEncrypt",   "smtpServer",  "smtpPort",
         "smtpEmail",   "smtpPassword", "phone",        "mailbox",       "netApn",      "netAccount",
         "netPassword", "apnMode",      "countryIndex", "operatorIndex", "sendVia"});
    return mask;
}

int selection(const CDialogEx& d, int id) {
    return d.GetDlgItem(id)->curSel();
}

// A position held in a byte or 32-bit field as its list shows it: beyond the list, no selection.
int shownPosition(std::uint32_t stored, std::size_t entries) {
    return stored < entries ? static_cast<int>(stored) : -1;
}

void checkOpening(const CDialogEx& d) {
    const CameraSettings& img = cameraSettings();
    FUZZ_REQUIRE(selection(d, IDC_MODE) == shownPosition(img.get(fields::apnMode), 2));
    FUZZ_REQUIRE(selection(d, IDC_SEND_VIA) == shownPosition(img.get(fields::sendVia), 3));
    FUZZ_REQUIRE(selection(d, IDC_MMS_STATUS) == shownPosition(img.get(fields::mmsStatus), 3));
    FUZZ_REQUIRE(selection(d, IDC_NET_STATUS) == shownPosition(img.get(fields::netStatus), 3));
    FUZZ_REQUIRE(selection(d, IDC_SMTP_TYPE) ==
                 shownPosition(img.get(fields::smtpType), MAIL_PROVIDER_COUNT));
    if (img.get(fields::apnMode) != 0) {
        FUZZ_REQUIRE(d.GetDlgItem(IDC_COUNTRY)->items().size() == 1 && selection(d, IDC_COUNTRY) == 0);
        FUZZ_REQUIRE(d.GetDlgItem(IDC_OPERATOR)->items().size() == 1 && selection(d, IDC_OPERATOR) == 0);
        return;
    }
    const auto& countries = carrierCatalogue().countries;
    const int country = shownPosition(img.get(fields::countryIndex), countries.size());
    FUZZ_REQUIRE(selection(d, IDC_COUNTRY) == country);
    if (country < 0) return;
    const CountryEntry& entry = countries[static_cast<std::size_t>(country)];
    const int op = shownPosition(img.get(fields::operatorIndex), entry.operators.size());
    FUZZ_REQUIRE(selection(d, IDC_OPERATOR) == op);
    if (op < 0) return;
    // The chosen operator's preset fills the nine network edits.
    const auto columns = entry.operators[static_cast<std::size_t>(op)].columns();
    for (std::size_t i = 0; i < NETWORK_EDITS.size(); ++i)
        FUZZ_REQUIRE(d.GetDlgItem(NETWORK_EDITS[i])->text() == columns[i + 1]);
}

void userActs(Session& s, CDialogEx& d) {
    for (int actions = s.choose.below(16); actions > 0; --actions) {
        if (s.choose.flip()) {
            const int list = LISTS[static_cast<std::size_t>(s.choose.below(static_cast<int>(LISTS.size())))];
            const int count = static_cast<int>(d.GetDlgItem(list)->items().size());
            d.userSelect(list, s.choose.below(count + 1)); // one past the end is ignored
        } else {
            const TextSlot& slot =
                TEXT_SLOTS[static_cast<std::size_t>(s.choose.below(static_cast<int>(TEXT_SLOTS.size())))];
            d.userType(slot.editId, s.choose.text(slot.width + 2)); // beyond the limit is cut
        }
        checkControls(d, true);
    }
}

} // namespace

void expectMmsDialog(Session& s) {
    s.ws.expectDialog(IDD_MMS_SETUP, [&s](CDialogEx& d) {
        const CameraSettings& img = cameraSettings();
        const Image before = imageBytes();
        // Without a built-in provider the password kept is the one read at opening.
        const std::u16string storedPassword = img.readText(fields::smtpPassword);
        checkControls(d, true);
        paintAndColour(d);
        checkOpening(d);
        for (const TextSlot& slot : TEXT_SLOTS)
            FUZZ_REQUIRE(d.item(slot.editId).limitText() == static_cast<int>(slot.width));

        userActs(s, d);
        paintAndColour(d);

        if (s.choose.flip()) {
            d.userCancel();
            FUZZ_REQUIRE(d.isEnded() && d.result() == IDCANCEL);
            FUZZ_REQUIRE(imageBytes() == before);
            return;
        }

        // What OK must store, taken from what the dialog shows before it is pressed.
        std::array<std::u16string, TEXT_SLOTS.size()> shown;
        for (std::size_t i = 0; i < TEXT_SLOTS.size(); ++i)
            shown[i] = d.GetDlgItemText(TEXT_SLOTS[i].editId);
        std::array<int, LISTS.size()> sel{};
        for (std::size_t i = 0; i < LISTS.size(); ++i)
            sel[i] = selection(d, LISTS[i]);
        const int mode = sel[0], country = sel[1], op = sel[2], type = sel[3];
        if (type != OTHER_PROVIDER_INDEX)
            shown.back() = type >= 0 ? mailProvider(type)->password : storedPassword;

        const std::size_t messages = s.ws.messages.size();
        d.userClick(IDOK);
        FUZZ_REQUIRE(d.isEnded() && d.result() == IDOK && s.ws.messages.size() == messages);

        for (std::size_t i = 0; i < TEXT_SLOTS.size(); ++i) {
            const TextSlot& slot = TEXT_SLOTS[i];
            clean(shown[i], slot.clean);
            FUZZ_REQUIRE(fieldHoldsText(slot.offset, slot.width, shown[i]));
        }
        FUZZ_REQUIRE(img.get(fields::apnMode) == static_cast<std::uint8_t>(mode));
        FUZZ_REQUIRE(img.get(fields::smtpType) == static_cast<std::uint8_t>(type));
        FUZZ_REQUIRE(img.get(fields::smtpEncrypt) == static_cast<std::uint8_t>(sel[4]));
        FUZZ_REQUIRE(img.get(fields::sendVia) == static_cast<std::uint8_t>(sel[5]));
        FUZZ_REQUIRE(img.get(fields::mmsStatus) == static_cast<std::uint32_t>(sel[6]));
        FUZZ_REQUIRE(img.get(fields::netStatus) == static_cast<std::uint32_t>(sel[7]));
        const bool automatic = mode == 0;
        const std::size_t countryAt = fields::countryIndex.offset, operatorAt = fields::operatorIndex.offset;
        FUZZ_REQUIRE(img.get(fields::countryIndex) ==
                     (automatic ? static_cast<std::uint8_t>(country) : before[countryAt]));
        FUZZ_REQUIRE(img.get(fields::operatorIndex) ==
                     (automatic ? static_cast<std::uint8_t>(op) : before[operatorAt]));
        FUZZ_REQUIRE(onlyMaskedChanged(before, imageBytes(), mmsFields()));
    });
}
