// SPDX-License-Identifier: Apache-2.0
#include "mms_script.h"

#include "cellular/mms_setup_dlg.h"
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "resources/dialog_templates.h"
#include "rules/camera_summary.h"
#include "settings/text_field.h"

#include <algorithm>
#include <array>
#include <vector>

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

// The oracle's own clean-up for the way a row is cleaned.
Clean cleanOf(TextCleanUp how) {
    switch (how) {
    case TextCleanUp::Spaces:
        return Clean::Spaces;
    case TextCleanUp::Url:
        return Clean::Url;
    case TextCleanUp::ProxyIp:
        return Clean::ProxyIp;
    case TextCleanUp::Mailbox:
        return Clean::Mailbox;
    }
    return Clean::Spaces;
}

// Every list of the dialog: the carrier lists and Type, then the fixed lists of MMS_LISTS.
constexpr std::array<int, 3 + MMS_LISTS.size()> LISTS = [] {
    std::array<int, 3 + MMS_LISTS.size()> ids{mms_ids::COUNTRY, mms_ids::OPERATOR, mms_ids::SMTP_TYPE};
    for (std::size_t i = 0; i < MMS_LISTS.size(); ++i)
        ids[3 + i] = MMS_LISTS[i].id;
    return ids;
}();
constexpr std::size_t COUNTRY_AT = 0, OPERATOR_AT = 1, TYPE_AT = 2;

constexpr std::size_t listAt(MmsList which) {
    return 3 + listIndex(which);
}

// The fields the dialog may write: its texts, its lists and the carrier choice.
const FieldMask& mmsFields() {
    static const FieldMask mask = [] {
        FieldMask m = fieldMask({"smtpType", "countryIndex", "operatorIndex"});
        for (const MmsTextRow& row : MMS_TEXTS)
            m |= fieldMask({row.info->name});
        for (const MmsListRow& row : MMS_LISTS)
            m |= fieldMask({row.info()->name});
        return m;
    }();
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
    const CameraSettings& img = fuzzImage();
    // Encrypt shows the provider's encryption unless Type is "Other" or none.
    for (const MmsListRow& row : MMS_LISTS)
        if (row.list != MmsList::Encrypt)
            FUZZ_REQUIRE(selection(d, row.id) == shownPosition(img.number(*row.info()), row.entries.size()));
    FUZZ_REQUIRE(selection(d, mms_ids::SMTP_TYPE) ==
                 shownPosition(img.get(fields::smtpType), MAIL_PROVIDER_COUNT));
    if (!modeFillsFromPreset(img.get(fields::apnMode))) {
        FUZZ_REQUIRE(d.GetDlgItem(mms_ids::COUNTRY)->items().size() == 1 &&
                     selection(d, mms_ids::COUNTRY) == 0);
        FUZZ_REQUIRE(d.GetDlgItem(mms_ids::OPERATOR)->items().size() == 1 &&
                     selection(d, mms_ids::OPERATOR) == 0);
        return;
    }
    const auto& countries = carrierCatalogue().countries;
    const int country = shownPosition(img.get(fields::countryIndex), countries.size());
    FUZZ_REQUIRE(selection(d, mms_ids::COUNTRY) == country);
    if (country < 0) return;
    const CountryEntry& entry = countries[static_cast<std::size_t>(country)];
    const int op = shownPosition(img.get(fields::operatorIndex), entry.operators.size());
    FUZZ_REQUIRE(selection(d, mms_ids::OPERATOR) == op);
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
            const MmsTextRow& row =
                MMS_TEXTS[static_cast<std::size_t>(s.choose.below(static_cast<int>(MMS_TEXTS.size())))];
            d.userType(row.id, s.choose.text(row.width() + 2)); // beyond the limit is cut
        }
        checkControls(d, true);
    }
}

} // namespace

void expectMmsDialog(Session& s) {
    s.ws.expectDialog(IDD_MMS_SETUP, [&s](CDialogEx& d) {
        const CameraSettings& img = fuzzImage();
        const Image before = imageBytes();
        // Without a built-in provider the password kept is the one read at opening.
        const std::u16string storedPassword = img.readText(fields::smtpPassword);
        checkControls(d, true);
        paintAndColour(d);
        checkOpening(d);
        for (const MmsTextRow& row : MMS_TEXTS)
            FUZZ_REQUIRE(d.item(row.id).limitText() == static_cast<int>(row.width()));

        userActs(s, d);
        paintAndColour(d);

        if (s.choose.flip()) {
            d.userCancel();
            FUZZ_REQUIRE(d.isEnded() && d.result() == IDCANCEL);
            FUZZ_REQUIRE(imageBytes() == before);
            return;
        }

        // What OK must store, taken from what the dialog shows before it is pressed.
        std::array<std::u16string, MMS_TEXTS.size()> shown;
        bool unheld = false; // a character some text field would give back as another one
        for (std::size_t i = 0; i < MMS_TEXTS.size(); ++i) {
            shown[i] = d.GetDlgItemText(MMS_TEXTS[i].id);
            unheld = unheld || !firstUnheldCharacter(shown[i]).empty();
        }
        std::array<int, LISTS.size()> sel{};
        for (std::size_t i = 0; i < LISTS.size(); ++i)
            sel[i] = selection(d, LISTS[i]);
        const int mode = sel[listAt(MmsList::Mode)], country = sel[COUNTRY_AT], op = sel[OPERATOR_AT],
                  type = sel[TYPE_AT];
        // The SMTP password is taken from its edit only for "Other".
        if (type != OTHER_PROVIDER_INDEX)
            for (std::size_t i = 0; i < MMS_TEXTS.size(); ++i)
                if (MMS_TEXTS[i].held == &MmsTexts::smtpPassword)
                    shown[i] = type >= 0 ? mailProvider(type)->password : storedPassword;

        std::size_t messages = s.ws.messages.size();
        d.userClick(IDOK);
        // A built-in provider without its sender account is asked about first: unanswered, the answer is
        // No and the window stays; answered Yes, OK goes on as it would have.
        const bool withoutAccount =
            type >= 0 && type < OTHER_PROVIDER_INDEX && mailProvider(type)->account.empty();
        if (!d.isEnded() && s.ws.messages.size() == messages + 1 &&
            s.ws.messages.back().buttons == MbButtons::YesNo) {
            FUZZ_REQUIRE(withoutAccount && !unheld);
            FUZZ_REQUIRE(imageBytes() == before);
            if (s.choose.flip()) {
                d.userCancel();
                FUZZ_REQUIRE(d.isEnded() && imageBytes() == before);
                return;
            }
            s.ws.answerMessageBox(IDYES);
            messages = s.ws.messages.size() + 1; // the question once more
            d.userClick(IDOK);
            FUZZ_REQUIRE(d.isEnded());
        } else {
            FUZZ_REQUIRE(!withoutAccount || unheld);
        }
        // Such a character is refused with a warning before anything is stored.
        if (!d.isEnded()) {
            FUZZ_REQUIRE(unheld);
            FUZZ_REQUIRE(isOwnMessage(onlyNewMessage(s, messages), MbIcon::Warning));
            FUZZ_REQUIRE(imageBytes() == before);
            d.userCancel();
            FUZZ_REQUIRE(d.isEnded() && imageBytes() == before);
            return;
        }
        FUZZ_REQUIRE(d.result() == IDOK);
        // What OK stored and the camera cannot send with is told once, as a warning, and stored all the
        // same; a missing sender account was the question above.
        std::vector<SummaryWarning> cannotSend = sendingWarnings(img);
        std::erase_if(cannotSend, [](const SummaryWarning& w) { return w.code == "noSender"; });
        FUZZ_REQUIRE(s.ws.messages.size() == messages + (cannotSend.empty() ? 0 : 1));
        if (!cannotSend.empty())
            FUZZ_REQUIRE(s.ws.messages.back().icon == MbIcon::Warning &&
                         s.ws.messages.back().buttons == MbButtons::Ok &&
                         s.ws.messages.back().ownerTemplate == IDD_MMS_SETUP);

        for (std::size_t i = 0; i < MMS_TEXTS.size(); ++i) {
            const MmsTextRow& row = MMS_TEXTS[i];
            clean(shown[i], cleanOf(row.cleanUp));
            FUZZ_REQUIRE(fieldHoldsText(row.offset(), row.width(), shown[i]));
        }
        FUZZ_REQUIRE(img.get(fields::smtpType) == static_cast<std::uint8_t>(type));
        // A position as its field keeps it: no selection is 255 in a byte, all bits in a uint32.
        for (const MmsListRow& row : MMS_LISTS) {
            const auto position = static_cast<std::uint32_t>(sel[listAt(row.list)]);
            FUZZ_REQUIRE(img.number(*row.info()) ==
                         (row.info()->kind == FieldKind::Byte ? position & 0xFF : position));
        }
        const bool automatic = modeFillsFromPreset(mode);
        const std::size_t countryAt = fields::countryIndex.offset, operatorAt = fields::operatorIndex.offset;
        FUZZ_REQUIRE(img.get(fields::countryIndex) ==
                     (automatic ? static_cast<std::uint8_t>(country) : before[countryAt]));
        FUZZ_REQUIRE(img.get(fields::operatorIndex) ==
                     (automatic ? static_cast<std::uint8_t>(op) : before[operatorAt]));
        FUZZ_REQUIRE(onlyMaskedChanged(before, imageBytes(), mmsFields()));
    });
}
