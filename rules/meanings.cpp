// SPDX-License-Identifier: Apache-2.0
#include "rules/meanings.h"

#include "language/translation.h"

// Looks meanings up by name or id and fills values into patterns. The tables hold English, and a
// lookup translates the text it found; a control tied to a setting takes that setting's sentence.
std::u16string meaningText(std::u16string_view sourcePattern,
                           std::initializer_list<std::u16string_view> values) {
    // The pattern in the user's language; the values are the file's and the program's as given.
    const std::u16string_view pattern = translated(sourcePattern);
    std::u16string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        // Reads a single digit from 1 to 9, so "%10" is the first value followed by a 0.
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - u'1');
            if (n < values.size()) {
                out += values.begin()[n];
                ++i;
                continue;
            }
        }
        // A placeholder without a value stays as written: with two values given, "%3" comes out as
        // "%3".
        out += c;
    }
    return out;
}

std::u16string_view settingMeaning(std::string_view name) {
    for (const SettingMeaning& m : SETTING_MEANINGS)
        if (m.name == name) return translated(m.text);
    return {};
}

std::u16string_view windowPurpose(int templateId) {
    for (const WindowMeaning& w : WINDOW_MEANINGS)
        if (w.templateId == templateId) return translated(w.purpose);
    return {};
}

std::u16string_view controlMeaning(int templateId, int controlId) {
    for (const ControlMeaning& c : CONTROL_MEANINGS)
        if (c.templateId == templateId && c.controlId == controlId)
            return c.setting.empty() ? translated(c.text) : settingMeaning(c.setting);
    return {};
}
