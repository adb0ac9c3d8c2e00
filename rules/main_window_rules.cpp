// SPDX-License-Identifier: Apache-2.0
#include "rules/main_window_rules.h"

#include "rules/interval_code.h"

// Carries the main window's values out of the settings image and back into it. Reading turns a
// list field into a position, and a value beyond the entries into -1; saving that -1 writes
// 0xFFFFFFFF, so the value read is not kept. The interval's number and unit pass together through
// one code.
int listPositionOf(std::uint32_t value, std::size_t entryCount) {
    return value < entryCount ? static_cast<int>(value) : -1;
}

std::uint32_t storedListPosition(int selection) {
    return static_cast<std::uint32_t>(selection);
}

void storeSwitch(CameraSettings& s, const SwitchPair& pair, bool on) {
    s.set(*pair.offField, on ? 0u : 1u);
    if (on) return;
    // Clears on every store of an off switch, not just when it changes, so digits set while it is
    // off do not last.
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

constexpr std::size_t INTERVAL_UNIT_LIST = listIndex(MainWindowList::IntervalUnit);

} // namespace

MainWindowValues mainWindowValuesOf(const CameraSettings& s) {
    MainWindowValues v;
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i) {
        const MainWindowListRow& l = MAIN_WINDOW_LISTS[i];
        // The unit list has no field, so its slot waits for the decoded interval below.
        if (l.info()) v.lists[i] = listPositionOf(s.number(*l.info()), l.entries.size());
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
        const MainWindowListRow& l = MAIN_WINDOW_LISTS[i];
        if (l.info()) s.setNumber(*l.info(), storedListPosition(v.lists[i]));
    }
    // Has to follow the loop, which has just stored the shotNumber copied here.
    s.set(fields::shotNumberMirror, s.get(fields::shotNumber));
    s.set(fields::videoLength, v.videoLength);
    // 90 with seconds selected becomes 90 / 60 + 60 = 61, which reads back as 1 minute.
    s.set(fields::intervalCode, encodeInterval(v.interval, v.lists[INTERVAL_UNIT_LIST]));
    for (std::size_t i = 0; i < SWITCH_PAIRS.size(); ++i)
        storeSwitch(s, SWITCH_PAIRS[i], v.switchesOn[i]);
}
