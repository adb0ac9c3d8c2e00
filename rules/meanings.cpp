// SPDX-License-Identifier: Apache-2.0
#include "rules/meanings.h"

std::u16string meaningText(std::u16string_view pattern, std::initializer_list<std::u16string_view> values) {
    std::u16string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - u'1');
            if (n < values.size()) {
                out += values.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::u16string_view settingMeaning(std::string_view name) {
    for (const SettingMeaning& m : SETTING_MEANINGS)
        if (m.name == name) return m.text;
    return {};
}

std::u16string_view windowPurpose(int templateId) {
    for (const WindowMeaning& w : WINDOW_MEANINGS)
        if (w.templateId == templateId) return w.purpose;
    return {};
}

std::u16string_view controlMeaning(int templateId, int controlId) {
    for (const ControlMeaning& c : CONTROL_MEANINGS)
        if (c.templateId == templateId && c.controlId == controlId)
            return c.setting.empty() ? c.text : settingMeaning(c.setting);
    return {};
}
