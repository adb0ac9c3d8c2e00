#include "cfg/fresh_image.h"

#include "app/interval_code.h"
#include "app/main_window_rules.h"
#include "settings/defaults.h"

void storeAsMainWindowShows(CameraSettings& s) {
    for (const MainWindowList& l : MAIN_WINDOW_LISTS)
        if (l.field) s.set(*l.field, storedListPosition(listPositionOf(s.get(*l.field), l.entries.size())));
    s.set(fields::shotNumberMirror, s.get(fields::shotNumber));
    const IntervalShown interval = decodeInterval(s.get(fields::intervalCode));
    s.set(fields::intervalCode, encodeInterval(interval.number, interval.unit));
    for (const SwitchPair& pair : SWITCH_PAIRS)
        storeSwitch(s, pair, switchShownOn(s.get(*pair.offField)));
}

CameraSettings freshImage() {
    CameraSettings s; // all zero, as the process's image is at start
    applyDefaults(s);
    storeAsMainWindowShows(s);
    return s;
}
