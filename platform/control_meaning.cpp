// SPDX-License-Identifier: Apache-2.0
#include "platform/control_meaning.h"

#include "language/translation.h"

#include "platform/control_names.h"
#include "rules/meanings.h"
#include "system/text.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// How far, in dialog units, a label that names nothing may stand from the control it is about.
constexpr int NEAR_REACH = 24;

bool isStatic(const ControlTemplate& c) {
    return c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox || c.kind == ControlKind::Icon;
}

bool inside(const ControlTemplate& frame, const ControlTemplate& c) {
    return c.x >= frame.x && c.y >= frame.y && c.x < frame.x + frame.cx && c.y < frame.y + frame.cy;
}

std::vector<std::u16string_view> workOut(const DialogTemplate& t) {
    const std::size_t n = t.controls.size();
    std::vector<std::u16string_view> out(n);
    for (std::size_t i = 0; i < n; ++i)
        if (t.controls[i].id != -1) out[i] = controlMeaning(t.id, t.controls[i].id);
    // Labels that name a control, by the control they name.
    std::vector<std::optional<std::size_t>> names(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (isStatic(t.controls[i])) continue;
        const SpokenName spoken = spokenNameOf(t, i);
        if (spoken.label >= 0) names[static_cast<std::size_t>(spoken.label)] = i;
    }
    // The input control nearest a label that names nothing, within reach; else the window as a whole.
    const auto nearestInput = [&](std::size_t from) -> std::u16string_view {
        const ControlTemplate& l = t.controls[from];
        std::u16string_view best = windowPurpose(t.id);
        int bestGap = NEAR_REACH + 1;
        for (std::size_t j = 0; j < n; ++j) {
            const ControlTemplate& c = t.controls[j];
            if (isStatic(c) || out[j].empty()) continue;
            const int dx = std::max({0, c.x - (l.x + l.cx), l.x - (c.x + c.cx)});
            const int dy = std::max({0, c.y - (l.y + l.cy), l.y - (c.y + c.cy)});
            if (dx + dy < bestGap) {
                bestGap = dx + dy;
                best = out[j];
            }
        }
        return best;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const ControlTemplate& c = t.controls[i];
        if (!out[i].empty() || !isStatic(c)) continue;
        if (c.kind == ControlKind::Icon) {
            out[i] = windowPurpose(t.id);
        } else if (c.kind == ControlKind::GroupBox) {
            for (std::size_t j = 0; j < n && out[i].empty(); ++j)
                if (!isStatic(t.controls[j]) && inside(c, t.controls[j])) out[i] = out[j];
        } else if (names[i]) {
            out[i] = out[*names[i]];
        } else {
            out[i] = nearestInput(i);
        }
    }
    return out;
}

// A control's name as a screen reader hears it, and the titled frame around it.
struct HelpName {
    std::string name, group;
};

HelpName nameOf(const DialogTemplate& t, std::size_t index) {
    const SpokenName spoken = spokenNameOf(t, index);
    std::string name;
    const ControlTemplate& c = t.controls[index];
    const bool captioned = c.kind == ControlKind::PushButton || c.kind == ControlKind::CheckBox;
    if (spoken.label >= 0)
        name = spokenText(t.controls[static_cast<std::size_t>(spoken.label)].text);
    else if (captioned || spoken.name.empty())
        name = withoutMnemonic(c.text ? c.text : ""); // a button by its caption, its frame after it
    else
        name = spoken.name;
    return {name, spoken.group != name ? spoken.group : std::string()};
}

} // namespace

std::span<const std::u16string_view> controlMeanings(const DialogTemplate& t) {
    static std::mutex lock;
    // In the language of the moment: the meanings are the catalogue's, worked out again after a change.
    static std::map<std::pair<const DialogTemplate*, unsigned>, std::vector<std::u16string_view>> made;
    const std::lock_guard hold(lock);
    const auto key = std::make_pair(&t, languageGeneration());
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, workOut(t)).first;
    return it->second;
}

std::u16string_view meaningOfControl(const DialogTemplate& t, std::size_t index) {
    const auto meanings = controlMeanings(t);
    return index < meanings.size() ? meanings[index] : std::u16string_view{};
}

std::u16string windowHelpText(const DialogTemplate& t) {
    std::u16string out(windowPurpose(t.id));
    out += u"\n\n";
    out += meaning_texts::HELP_SETTINGS;
    const auto meanings = controlMeanings(t);
    // Controls in a row with one meaning are one entry: their names, once each ("Phone 1, Phone 2,
    // Phone 3"), then their frame and the meaning.
    std::vector<std::string> names;
    std::string group;
    std::u16string_view meaning;
    const auto flush = [&] {
        if (names.empty()) return;
        std::string line;
        for (const std::string& n : names)
            line += (line.empty() ? "" : ", ") + n;
        if (!group.empty()) line += " (" + group + ")";
        out += u"\n";
        out += fromUtf8(line);
        out += u": ";
        out += meaning;
        names.clear();
    };
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        if (isStatic(t.controls[i])) continue;
        const HelpName name = nameOf(t, i);
        if (names.empty() || meanings[i] != meaning || name.group != group) {
            flush();
            meaning = meanings[i];
            group = name.group;
        }
        // "Start Time minute" beside "Start Time" says nothing more.
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string& n) { return name.name.starts_with(n); }))
            names.push_back(name.name);
    }
    flush();
    return out;
}

std::u16string windowHelpCaption(std::u16string_view title) {
    return meaningText(meaning_texts::HELP_CAPTION, {title});
}
