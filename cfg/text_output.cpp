// SPDX-License-Identifier: Apache-2.0
#include "cfg/text_output.h"

#include "cfg/field_view.h"
#include "cfg/output_text.h"
#include "cfg/presentation.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iomanip>

namespace {

// Builds the table of settings fields that people read. printFields walks the elements of
// fieldElements() and joins two columns: humanMeaning words the value through viewField, and
// humanRaw shows what is stored. Each of the two does its own masking, so a secret stays out of
// both columns only while both keep their check.
constexpr int NAME_WIDTH = 17;
constexpr int MEANING_WIDTH = 30;

std::string escapedBytes(std::span<const std::uint8_t> bytes) {
    // The fill after the text, zero bytes or the blanks of the defaults, is counted rather than shown.
    std::size_t zeros = bytes.size();
    // Zeros go first, so only blanks directly before the zero fill count as padding: A, B, two
    // blanks and three zeros give "AB" +2 SP +3 NUL.
    while (zeros > 0 && bytes[zeros - 1] == 0)
        --zeros;
    std::size_t blanks = zeros;
    while (blanks > 0 && bytes[blanks - 1] == ' ')
        --blanks;
    std::string out = "\"";
    for (std::size_t i = 0; i < blanks; ++i) {
        appendPrintable(out, bytes[i]);
    }
    out += "\"";
    if (blanks < zeros) out += " +" + std::to_string(zeros - blanks) + " SP";
    if (zeros < bytes.size()) out += " +" + std::to_string(bytes.size() - zeros) + " NUL";
    return out;
}

} // namespace

std::string humanMeaning(const CameraSettings& s, const FieldElement& e, bool showSecrets) {
    const FieldView v = viewField(s, e, showSecrets);
    if (v.masked) return "(masked)";
    if (!v.value) return "-";
    if (e.info->kind == FieldKind::Text) return jsonQuoted(*v.value);
    // Tested after the Text case, so an empty text still prints as a quoted empty string.
    if (v.value->empty() && !v.problem.empty()) return "(none)";
    return *v.value;
}

std::string humanRaw(const CameraSettings& s, const FieldElement& e, bool showSecrets) {
    if (isSecret(e) && !showSecrets) return "(masked)";
    const auto bytes = s.bytes().subspan(e.offset, e.size);
    switch (e.info->kind) {
    case FieldKind::Uint32:
        return std::to_string(rawUint32(s, e));
    case FieldKind::Byte:
        return std::to_string(rawByte(s, e));
    case FieldKind::Digits: {
        std::string out;
        for (std::uint8_t b : bytes)
            out.append(out.empty() ? "" : " ").append(std::to_string(b));
        return out;
    }
    case FieldKind::Text:
        return escapedBytes(bytes);
    }
    return {};
}

// setw holds for one item only and is repeated, while left and right persist. Widths are minimums:
// a longer meaning shifts the raw column and is not cut.
void printFields(std::ostream& out, const CameraSettings& s, bool showSecrets) {
    out << std::left << "offset " << std::setw(NAME_WIDTH) << "field"
        << " " << std::setw(MEANING_WIDTH) << "meaning"
        << " raw\n";
    for (const FieldElement& e : fieldElements()) {
        const FieldView v = viewField(s, e, showSecrets);
        out << std::right << std::setw(6) << e.offset << " " << std::left << std::setw(NAME_WIDTH) << e.name
            << " " << std::setw(MEANING_WIDTH) << humanMeaning(s, e, showSecrets) << " "
            << humanRaw(s, e, showSecrets);
        if (!v.problem.empty()) out << "  !! " << v.problem;
        out << "\n";
    }
}

void appendPrintable(std::string& out, unsigned char b) {
    // Quote and backslash are escaped too, as \x22 and \x5c, so neither can be mistaken for the
    // closing quote or the start of an escape.
    if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
        out.push_back(static_cast<char>(b));
        return;
    }
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", b);
    out += buf;
}
