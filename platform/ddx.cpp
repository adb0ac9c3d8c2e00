// SPDX-License-Identifier: Apache-2.0
#include "platform/ddx.h"

#include "language/translation.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_system.h"

#include <iterator>
#include <string>

namespace {

bool isBlank(char16_t c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed;
    // wider Unicode spaces such as U+3000 are not skipped, so a number after one is read as having
    // no digits.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Leading white space, an optional sign, a run of decimal digits; what follows is ignored.
struct ScannedNumber {
    bool digits = false;
    bool negative = false;
    bool overflow = false; // beyond 32 bits
    std::uint64_t magnitude = 0;
};

// Never fails itself: "12ab" gives 12, while "", "-" and "+-5" come back with digits false, which
// both parsers refuse.
ScannedNumber scanNumber(std::u16string_view text) {
    ScannedNumber n;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) n.negative = text[i++] == u'-';
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        n.digits = true;
        n.magnitude = n.magnitude * 10 + static_cast<std::uint64_t>(text[i] - u'0');
        if (n.magnitude > 0xFFFFFFFFull) {
            n.overflow = true;
            // Holding the value just past 32 bits keeps the next step, at most ten times this plus
            // 9, far inside 64 bits, however many digits follow.
            n.magnitude = 0x100000000ull; // keeps growing numbers bounded
        }
    }
    return n;
}

} // namespace

std::optional<std::uint8_t> parseByteField(std::u16string_view text) {
    ScannedNumber n = scanNumber(text);
    if (!n.digits || n.overflow) return std::nullopt;
    if (n.negative) {
        // "-0" reads as 0 here, while "-5" is refused; parseUintField refuses both.
        if (n.magnitude != 0) return std::nullopt;
        return std::uint8_t{0};
    }
    if (n.magnitude > 255) return std::nullopt;
    return static_cast<std::uint8_t>(n.magnitude);
}

std::optional<std::uint32_t> parseUintField(std::u16string_view text) {
    ScannedNumber n = scanNumber(text);
    if (!n.digits || n.negative || n.overflow) return std::nullopt;
    return static_cast<std::uint32_t>(n.magnitude);
}

std::u16string ddxMaxCharsMessage(int n) {
    std::u16string count;
    for (char c : std::to_string(n))
        count.push_back(static_cast<char16_t>(c));
    return formatted(u"输入的字符请不要多于 %1 个。", {count});
}

void CDataExchange::Fail(int id, std::u16string message) {
    // Set before the message is shown; every later DDX_Text and DDV_MaxChars of this exchange then
    // returns at once.
    failed_ = true;
    MessageBox({std::move(message), programName(), MbButtons::Ok, MbIcon::Warning, dlgWnd});
    dlgWnd->GotoDlgCtrl(id);
}

namespace {
std::u16string decimal(std::uint32_t v) {
    // Ten digits hold the largest value, 4294967295; they are filled from the end backwards.
    char16_t digits[10];
    char16_t* first = std::end(digits);
    // The body runs before the test so that 0 gives "0" and not an empty text.
    do {
        *--first = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    return std::u16string(first, std::end(digits));
}
} // namespace

namespace {
// Number fields: shown in decimal; read by the given rule, refused with the given message.
template <class T, class Parse>
void exchangeNumber(CDataExchange* pDX, int id, T& value, Parse parse, std::u16string_view refusal) {
    // After a refusal, fields exchanged earlier have already changed their members; the refused
    // one and those after it keep their old values.
    if (pDX->failed()) return;
    pDX->lastId = id;
    Control& c = pDX->dlgWnd->item(id);
    if (!pDX->saveAndValidate) {
        c.setText(decimal(value));
        return;
    }
    if (auto v = parse(c.text()))
        value = *v;
    else
        pDX->Fail(id, std::u16string(refusal));
}
} // namespace

void DDX_Text(CDataExchange* pDX, int id, std::uint8_t& value) {
    exchangeNumber(pDX, id, value, parseByteField, DDX_MSG_BYTE);
}

void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value) {
    exchangeNumber(pDX, id, value, parseUintField, DDX_MSG_UINT);
}

void DDX_Text(CDataExchange* pDX, int id, std::u16string& value) {
    if (pDX->failed()) return;
    pDX->lastId = id;
    Control& c = pDX->dlgWnd->item(id);
    if (pDX->saveAndValidate)
        value = c.text();
    else
        c.setText(value);
}

void DDV_MaxChars(CDataExchange* pDX, const std::u16string& value, int n) {
    if (pDX->failed()) return;
    if (!pDX->saveAndValidate) {
        // Relies on lastId, so the DDX_Text of the same field must come directly before this call.
        pDX->dlgWnd->item(pDX->lastId).setLimitText(n);
        return;
    }
    // Counts UTF-16 units, so a character outside the basic plane counts as two; exactly n units
    // pass.
    if (value.size() > static_cast<std::size_t>(n)) pDX->Fail(pDX->lastId, ddxMaxCharsMessage(n));
}

void DDX_Control(CDataExchange* pDX, int id, CComboBox& combo) {
    // Bound on the first exchange only; later ones, loading or reading, leave the combo as it is.
    if (!combo.attached()) combo = CComboBox(&pDX->dlgWnd->item(id));
}
