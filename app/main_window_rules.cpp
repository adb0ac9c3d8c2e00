/*
 * Translates between the main window's controls and the stored settings: finds a list by control
 * id, converts list positions, and writes a switch's inverted flag, clearing some dependent values
 * on Off.
 */
#include "app/main_window_rules.h"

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
    // No selection, -1, wraps to 4294967295, which lies past the end of the list, so
    // listPositionOf gives -1 again.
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
    // Off changes only the flag here; nothing else is cleared.
    case Switch::OrgName:
        break;
    }
}
