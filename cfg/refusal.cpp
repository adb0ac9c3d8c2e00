// SPDX-License-Identifier: Apache-2.0
#include "cfg/refusal.h"

#include "cfg/field_elements.h"
#include "cfg/output_text.h"
#include "cfg/presentation.h"
#include "cfg/text_output.h"
#include "language/translation.h"

#include <algorithm>

// Words a refused value as one line of message without giving away secrets or passing raw bytes to
// the terminal. describe asks valueIsHidden whether the value may appear, and has quotedForMessage
// shorten and escape it if so.
std::string quotedForMessage(std::string_view text) {
    std::string out = "\"";
    const std::size_t shown = std::min(text.size(), MESSAGE_QUOTE_MAX);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else {
            appendPrintable(out, c);
        }
    }
    out += "\"";
    // The count is of the whole text, not of the part left out: 50 bytes show the first 40, then
    // "... (50 bytes)".
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string quotedSuggestion(std::string_view text) {
    std::string out = "\"";
    out += shownName(text);
    out += '"';
    return out;
}

bool valueIsHidden(std::string_view field) {
    if (field == "form") return true;
    if (field.starts_with("fields.")) field.remove_prefix(7);
    // Keeps the name up to the first dot: "fields.smtpPassword.x" has become "smtpPassword.x" and
    // now becomes "smtpPassword". Without a dot, find gives npos and the whole name stays.
    field = field.substr(0, field.find('.'));
    const FieldElement* e = findElement(field);
    return e && (isSecret(*e) || e->info->kind == FieldKind::Digits);
}

std::string describe(const Refusal& r) {
    // A field name can come from outside too (an unknown name): bare only when quoting changes nothing.
    const std::string quoted = quotedForMessage(r.field);
    const std::string field = quoted == "\"" + r.field + "\"" ? r.field : quoted;
    const std::string value = valueIsHidden(r.field) || !r.valueShown
                                  ? std::string(translatedUtf8(N_("(value not shown)")))
                                  : quotedForMessage(r.value);
    // The reason quotes outside texts escaped; what a builder let through is escaped here. The setting's
    // name stays as scripts give it; the words around it are the user's language.
    return formattedUtf8("%1: %2 refused: %3", {field, value, shownEscaped(translatedUtf8(r.reason))});
}
