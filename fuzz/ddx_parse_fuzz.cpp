// SPDX-License-Identifier: Apache-2.0
// The data exchange's reading of numbers and texts against a reference written here from the rules:
// leading blanks, one optional sign, a run of decimal digits, anything after them ignored; a byte field
// takes 0 to 255 (so "-0" is 0), a 32-bit field takes 0 to 4294967295 and no minus sign at all; a
// longer number is refused, never wrapped. Then the same text goes through a dialog's exchange: the
// first refusal shows its message, focuses its field with the text selected and stops the exchange.
#include "fuzz_support.h"

#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/scripted/scripted_window_system.h"
#include "platform/window_system.h"
#include "resources/dialog_templates.h"

#include <optional>

namespace {

struct Reading {
    bool digits = false;
    bool minus = false;
    bool beyond32Bits = false;
    std::uint64_t value = 0;
};

Reading readNumber(std::u16string_view text) {
    Reading r;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) r.minus = text[i++] == u'-';
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        r.digits = true;
        if (!r.beyond32Bits) r.value = r.value * 10 + static_cast<std::uint64_t>(text[i] - u'0');
        if (r.value > 0xFFFFFFFFull) r.beyond32Bits = true;
    }
    return r;
}

std::optional<std::uint8_t> referenceByte(std::u16string_view text) {
    const Reading r = readNumber(text);
    if (!r.digits || r.beyond32Bits) return std::nullopt;
    if (r.minus) return r.value == 0 ? std::optional<std::uint8_t>(0) : std::nullopt;
    if (r.value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(r.value);
}

std::optional<std::uint32_t> referenceUint(std::u16string_view text) {
    const Reading r = readNumber(text);
    if (!r.digits || r.minus || r.beyond32Bits) return std::nullopt;
    return static_cast<std::uint32_t>(r.value);
}

// Three edits of the time-lapse template, exchanged as a byte, a 32-bit number and a limited text.
constexpr int BYTE_EDIT = 1073, UINT_EDIT = 1074, TEXT_EDIT = 1075;

class ProbeDialog : public CDialogEx {
  public:
    explicit ProbeDialog(int maxChars) : CDialogEx(dialogTemplate(IDD_TIME_LAPSE)), maxChars_(maxChars) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, BYTE_EDIT, byte);
        DDX_Text(pDX, UINT_EDIT, number);
        DDX_Text(pDX, TEXT_EDIT, text);
        DDV_MaxChars(pDX, text, maxChars_);
    }
    std::uint8_t byte = 7;
    std::uint32_t number = 7;
    std::u16string text = u"seven";

  private:
    int maxChars_;
};

// The input as a text: Latin-1 bytes (digits, blanks and signs come up often), or with the first bit
// set UTF-16 code units, which brings in characters beyond one byte.
std::u16string textOf(const std::uint8_t* data, std::size_t size, bool wide) {
    std::u16string s;
    if (!wide) {
        for (std::size_t i = 0; i < size; ++i)
            s.push_back(static_cast<char16_t>(data[i]));
        return s;
    }
    for (std::size_t i = 0; i + 1 < size; i += 2)
        s.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int maxChars = 1 + (data[0] >> 1) % 64;
    const std::u16string text = textOf(data + 1, size - 1, (data[0] & 1) != 0);

    const std::optional<std::uint8_t> byte = parseByteField(text);
    const std::optional<std::uint32_t> number = parseUintField(text);
    FUZZ_REQUIRE(byte == referenceByte(text));
    FUZZ_REQUIRE(number == referenceUint(text));

    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    ProbeDialog d(maxChars);
    for (int id : {BYTE_EDIT, UINT_EDIT, TEXT_EDIT})
        d.SetDlgItemText(id, text);
    const bool accepted = d.UpdateData(true);

    // The first field that refuses ends the exchange; the fields after it keep their values.
    int refused = 0;
    std::u16string message;
    if (!byte) {
        refused = BYTE_EDIT;
        message = std::u16string(DDX_MSG_BYTE);
    } else if (!number) {
        refused = UINT_EDIT;
        message = std::u16string(DDX_MSG_UINT);
    } else if (text.size() > static_cast<std::size_t>(maxChars)) {
        refused = TEXT_EDIT;
        message = u"输入的字符请不要多于 " + decimalText(static_cast<std::uint32_t>(maxChars)) + u" 个。";
    }
    FUZZ_REQUIRE(accepted == (refused == 0));
    FUZZ_REQUIRE(d.byte == (byte ? *byte : 7));
    FUZZ_REQUIRE(d.number == (byte && number ? *number : 7));
    FUZZ_REQUIRE(d.text == (byte && number ? text : u"seven"));
    if (refused != 0) {
        FUZZ_REQUIRE(ws.messages.size() == 1);
        const auto& m = ws.messages.front();
        FUZZ_REQUIRE(m.text == message && m.icon == MbIcon::Warning && m.caption == programName());
        FUZZ_REQUIRE(m.ownerTemplate == IDD_TIME_LAPSE);
        FUZZ_REQUIRE(d.focusId() == refused);
        const Control& c = d.item(refused);
        FUZZ_REQUIRE(c.selStart() == 0 && c.selEnd() == static_cast<int>(c.text().size()));
    } else {
        FUZZ_REQUIRE(ws.messages.empty());
    }

    // Loading shows the numbers in decimal and limits the text; typing then cannot pass the limit.
    FUZZ_REQUIRE(d.UpdateData(false));
    FUZZ_REQUIRE(d.GetDlgItemText(BYTE_EDIT) == decimalText(d.byte));
    FUZZ_REQUIRE(d.GetDlgItemText(UINT_EDIT) == decimalText(d.number));
    FUZZ_REQUIRE(d.item(TEXT_EDIT).limitText() == maxChars);
    d.userType(TEXT_EDIT, text);
    FUZZ_REQUIRE(d.GetDlgItemText(TEXT_EDIT) == text.substr(0, static_cast<std::size_t>(maxChars)));
    return 0;
}
