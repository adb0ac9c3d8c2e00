// SPDX-License-Identifier: Apache-2.0
#include "rules/main_window_rules.h"

#include "rules/interval_code.h"

#include <stdexcept>
#include <string>

const MainWindowList& mainWindowList(int id) {
    for (const MainWindowList& list : MAIN_WINDOW_LISTS)
        if (list.id == id) return list;
    throw std::logic_error("the main window has no list " + std::to_string(id));
}

int listPositionOf(std::uint32_t value, std::size_t entryCount) {
    return value < entryCount ? static_cast<int>(value) : -1;
}

std::uint32_t storedListPosition(int selection) {
    return static_cast<std::uint32_t>(selection);
}

void storeSwitch(CameraSettings& s, const SwitchPair& pair, bool on) {
    s.set(*pair.offField, on ? 0u : 1u);
    if (on) return;
    switch (pair.which) {
    case Switch::Password:
        for (std::size_t i = 0; i < fields::passwordDigits.width; ++i)
            s.set(fields::passwordDigits, i, 0);
        break;
    case Switch::SerialNo:
        for (std::size_t i = 0; i < fields::serialDigits.width; ++i)
            s.set(fields::serialDigits, i, 0);
        break;
    case Switch::TimeLapse:
        s.set(fields::timeLapse, 0);
        break;
    case Switch::OrgName:
        break;
    }
}

namespace {

constexpr std::size_t INTERVAL_UNIT_LIST = [] {
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i)
        if (MAIN_WINDOW_LISTS[i].id == main_ids::INTERVAL_UNIT) return i;
    throw "the interval unit list is missing";
}();

} // namespace

MainWindowValues mainWindowValuesOf(const CameraSettings& s) {
    MainWindowValues v;
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i) {
        const MainWindowList& l = MAIN_WINDOW_LISTS[i];
        if (l.field) v.lists[i] = listPositionOf(s.get(*l.field), l.entries.size());
    }
    v.videoLength = s.get(fields::videoLength);
    const IntervalShown interval = decodeInterval(s.get(fields::intervalCode));
    v.interval = interval.number;
    v.lists[INTERVAL_UNIT_LIST] = interval.unit;
    for (std::size_t i = 0; i < SWITCH_PAIRS.size(); ++i)
        v.switchesOn[i] = switchShownOn(s.get(*SWITCH_PAIRS[i].offField));
    return v;
}

void storeMainWindowValues(CameraSettings& s, const MainWindowValues& v) {
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i) {
        const MainWindowList& l = MAIN_WINDOW_LISTS[i];
        if (l.field) s.set(*l.field, storedListPosition(v.lists[i]));
    }
    s.set(fields::shotNumberMirror, s.get(fields::shotNumber));
    s.set(fields::videoLength, v.videoLength);
    s.set(fields::intervalCode, encodeInterval(v.interval, v.lists[INTERVAL_UNIT_LIST]));
    for (std::size_t i = 0; i < SWITCH_PAIRS.size(); ++i)
        storeSwitch(s, SWITCH_PAIRS[i], v.switchesOn[i]);
}
