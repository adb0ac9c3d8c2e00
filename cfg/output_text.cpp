// SPDX-License-Identifier: Apache-2.0
#include "cfg/output_text.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::string_view PROGRAM_PREFIX = "tarnwick-cfg: ";

void appendCode(std::string& out, const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

// The code point of the UTF-8 sequence at text[i] and its length; length 0 when the bytes there are no
// UTF-8 (a stray continuation byte, a cut sequence, an overlong form, a surrogate).
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t c = 0, least = 0;
    if (lead < 0x80) return {lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (i + length > text.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, length};
}

// Characters that move the cursor, end a line or turn the direction of what follows.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The dump escapes the C0 controls; the other controls (DEL, C1, the direction marks) can stand only
// inside a string there, where \uXXXX means the same character.
std::string escapeControlsInJson(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = decodeAt(text, i);
        // The line breaks of the indentation are the dump's own; in strings it escaped the C0 controls.
        if (length == 0 || c < 0x7F || !isControl(c)) {
            out.append(text, i, length == 0 ? 1 : length);
            i += length == 0 ? 1 : length;
            continue;
        }
        appendCode(out, "\\u%04x", static_cast<unsigned>(c));
        i += length;
    }
    return out;
}

template <class Json> std::string dumpEscaped(const Json& value, int indent) {
    return escapeControlsInJson(value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool hexDigits(std::string_view text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) return false;
    for (std::size_t k = from; k < from + count; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(text[k]))) return false;
    return true;
}

// Whether what stands at text[at] will be shown as, or looks like, one of the escapes above: \xNN, \uNNNN,
// a control or a byte that is not UTF-8.
bool readsAsEscape(std::string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    const auto [c, length] = decodeAt(text, at);
    return length == 0 || isControl(c) || (c == 'x' && hexDigits(text, at + 1, 2)) ||
           (c == 'u' && hexDigits(text, at + 1, 4));
}

// The one rule for every text that leaves the program; backslashes as shownName says, or as they are
// in a text whose outside parts are escaped already.
std::string escaped(std::string_view text, bool backslashes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = decodeAt(text, i);
        if (length == 0) {
            appendCode(out, "\\x%02x", static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        if (c == '\\' && backslashes) {
            // A run of backslashes is shown as typed, as in a Windows path or a share's name, and doubled
            // where what follows reads as an escape: an even run before one is the name's own.
            std::size_t run = 1;
            while (i + run < text.size() && text[i + run] == '\\')
                ++run;
            out.append(readsAsEscape(text, i + run) ? 2 * run : run, '\\');
            i += run;
            continue;
        }
        if (c < 0x80 && isControl(c))
            appendCode(out, "\\x%02x", static_cast<unsigned>(c));
        else if (isControl(c))
            appendCode(out, "\\u%04x", static_cast<unsigned>(c));
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

std::ostream& errorLine(std::ostream& err) {
    return err << PROGRAM_PREFIX;
}

std::string shownName(std::string_view text) {
    return escaped(text, true);
}

std::string shownEscaped(std::string_view text) {
    return escaped(text, false);
}

std::string jsonText(const nlohmann::ordered_json& value) {
    return dumpEscaped(value, 2);
}

std::string jsonText(const nlohmann::json& value) {
    return dumpEscaped(value, 2);
}

std::string jsonQuoted(std::string_view text) {
    return dumpEscaped(nlohmann::json(std::string(text)), -1);
}
