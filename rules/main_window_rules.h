// SPDX-License-Identifier: Apache-2.0
// What the main settings window shows and how its controls map to the settings image, as data and
// small functions, so that any front end (the window, a command-line tool) shares one definition.
//
//   MainWindowList, MAIN_WINDOW_LISTS
//                                the drop-down lists (rows of rules/field_list_row.h): id, image field,
//                                entries in order; in the order the window fills them
//   mainWindowList(which)        a row of that table by its list
//   listPositionOf(value, n)     the list position that shows a stored value; -1 when out of range
//   storedListPosition(sel)      the field value for a list selection; no selection (-1) is 0xFFFFFFFF
//   SWITCH_PAIRS                 the four On/Off radio pairs and their switch fields
//   switchShownOn(stored)        a switch field shows On only when it holds 0
//   storeSwitch(s, pair, on)     writes the switch field (0 on, 1 off) and, when off, clears its value
//   MainWindowValues             what the window's own controls hold: list selections, the two number
//                                boxes, the four "On" buttons
//   mainWindowValuesOf(s)        what the controls show for an image
//   storeMainWindowValues(s, v)  what a save stores from the controls; the window's save and
//                                tarnwick-cfg's fresh image both store through it
#pragma once

#include "rules/field_list_row.h"
#include "settings/camera_settings.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Control ids of template 102 that the window's logic addresses.
namespace main_ids {
inline constexpr int MODE = 1000;
inline constexpr int LANGUAGE = 1015;
inline constexpr int IMAGE_SIZE = 1016;
inline constexpr int VIDEO_SIZE = 1017;
inline constexpr int SHOT_NUMBER = 1018;
inline constexpr int INTERVAL_UNIT = 1020;
inline constexpr int PIR_SENSITIVITY = 1021;
inline constexpr int DATE_STAMP = 1022;
inline constexpr int RECORD_AUDIO = 1024;
inline constexpr int VIDEO_LENGTH = 1035;
inline constexpr int INTERVAL = 1040;
inline constexpr int DEFAULT_CONFIG = 1013;
inline constexpr int TIMER = 1026;
inline constexpr int SETUP_4G = 1031;
inline constexpr int LOAD_CONFIG = 1116;
inline constexpr int SAVE_CONFIG = 1117;
inline constexpr int EXIT = 2;
inline constexpr int PASSWORD_ON = 1103;
inline constexpr int PASSWORD_OFF = 1104;
inline constexpr int SERIAL_NO_ON = 1105;
inline constexpr int SERIAL_NO_OFF = 1106;
inline constexpr int TIME_LAPSE_ON = 1107;
inline constexpr int TIME_LAPSE_OFF = 1108;
inline constexpr int ORG_NAME_ON = 1109;
inline constexpr int ORG_NAME_OFF = 1110;
} // namespace main_ids

namespace main_window_entries {
// The texts as the camera's own menu spells them.
inline constexpr std::u16string_view MODE[] = {u"Picture", u"Video", u"Picture+Video"};
inline constexpr std::u16string_view LANGUAGE[] = {u"English",  u"French",    u"Spanish", u"Portugues",
                                                   u"Dutch",    u"Italian",   u"Chinese", u"Russian",
                                                   u"Japenese", u"Hungarian", u"Swedish"};
inline constexpr std::u16string_view IMAGE_SIZE[] = {u"12M 4032x3024", u"8M  3264x2448", u"5M  2592x1944",
                                                     u"1.3M 1280x960"};
inline constexpr std::u16string_view VIDEO_SIZE[] = {u"FHD 1920x1080", u"HD  1280x720", u"VGA 640x480"};
inline constexpr std::u16string_view SHOT_NUMBER[] = {u"1 Photo", u"2 Photos", u"3 Photos"};
inline constexpr std::u16string_view PIR_SENSITIVITY[] = {u"High", u"Medium", u"Low"};
inline constexpr std::u16string_view DATE_STAMP[] = {u"Off", u"Date", u"Date/Time"};
inline constexpr std::u16string_view INTERVAL_UNIT[] = {u"sec", u"min"};
inline constexpr std::u16string_view RECORD_AUDIO[] = {u"Off", u"On"};
} // namespace main_window_entries

enum class MainWindowList : std::uint8_t {
    Mode,
    Language,
    ImageSize,
    VideoSize,
    ShotNumber,
    PirSensitivity,
    DateStamp,
    IntervalUnit,
    RecordAudio
};

using MainWindowListRow = FieldListRow<MainWindowList>;

// clang-format off
inline constexpr std::array MAIN_WINDOW_LISTS = [] {
    using L = MainWindowList;
    using namespace main_window_entries;
    constexpr auto f = fieldIndex;
    return std::to_array<MainWindowListRow>({
        // list               control                    field                 entries
        {L::Mode,             main_ids::MODE,            f("captureMode"),     MODE},
        {L::Language,         main_ids::LANGUAGE,        f("language"),        LANGUAGE},
        {L::ImageSize,        main_ids::IMAGE_SIZE,      f("imageSize"),       IMAGE_SIZE},
        {L::VideoSize,        main_ids::VIDEO_SIZE,      f("videoSize"),       VIDEO_SIZE},
        // Stored into shotNumberMirror as well.
        {L::ShotNumber,       main_ids::SHOT_NUMBER,     f("shotNumber"),      SHOT_NUMBER},
        {L::PirSensitivity,   main_ids::PIR_SENSITIVITY, f("pirSensitivity"),  PIR_SENSITIVITY},
        {L::DateStamp,        main_ids::DATE_STAMP,      f("dateStamp"),       DATE_STAMP},
        // Stored through intervalCode, with the interval's number.
        {L::IntervalUnit,     main_ids::INTERVAL_UNIT,   NO_FIELD,             INTERVAL_UNIT},
        {L::RecordAudio,      main_ids::RECORD_AUDIO,    f("recordAudio"),     RECORD_AUDIO},
    });
}();
// clang-format on

static_assert(rowsInEnumOrder(MAIN_WINDOW_LISTS),
              "MAIN_WINDOW_LISTS has one row per MainWindowList, in its order");
static_assert(
    [] {
        for (const MainWindowListRow& row : MAIN_WINDOW_LISTS)
            if (!storesPositions(row) ||
                (row.storesField() && FIELD_TABLE[row.field].kind != FieldKind::Uint32))
                return false;
        return true;
    }(),
    "every main-window list stores its position in a uint32 field, or in none");

constexpr const MainWindowListRow& mainWindowList(MainWindowList which) {
    return MAIN_WINDOW_LISTS[listIndex(which)];
}

int listPositionOf(std::uint32_t value, std::size_t entryCount);
std::uint32_t storedListPosition(int selection);

enum class Switch { Password, SerialNo, TimeLapse, OrgName };

struct SwitchPair {
    Switch which;
    int onId;
    int offId;
    const Uint32Field* offField; // 0 on, 1 off
};

inline constexpr std::array SWITCH_PAIRS = std::to_array<SwitchPair>({
    {Switch::Password, main_ids::PASSWORD_ON, main_ids::PASSWORD_OFF, &fields::passwordOff},
    {Switch::SerialNo, main_ids::SERIAL_NO_ON, main_ids::SERIAL_NO_OFF, &fields::serialNoOff},
    {Switch::TimeLapse, main_ids::TIME_LAPSE_ON, main_ids::TIME_LAPSE_OFF, &fields::timeLapseOff},
    {Switch::OrgName, main_ids::ORG_NAME_ON, main_ids::ORG_NAME_OFF, &fields::orgNameOff},
});

constexpr bool switchShownOn(std::uint32_t stored) {
    return stored == 0;
}

// A switch that is off loses its value (password digits, serial digits, time-lapse period), so that
// the camera never sees a stale one; the organisation name is kept, whatever the switch says.
void storeSwitch(CameraSettings& s, const SwitchPair& pair, bool on);

// The values of the main window's own controls, as a save reads them.
struct MainWindowValues {
    std::array<int, MAIN_WINDOW_LISTS.size()>
        lists{}; // selections, in the order of MAIN_WINDOW_LISTS; -1 none
    std::uint32_t videoLength = 0;
    std::uint32_t interval = 0;                         // the number; its unit is the interval unit list's
    std::array<bool, SWITCH_PAIRS.size()> switchesOn{}; // the "On" button checked, by SWITCH_PAIRS
};

MainWindowValues mainWindowValuesOf(const CameraSettings& s);

// Each list with a field stores its selection (none as 0xFFFFFFFF) and shotNumberMirror follows
// shotNumber; videoLength; intervalCode encoded from the number and its unit; each switch, a switch
// that is off clearing its value.
void storeMainWindowValues(CameraSettings& s, const MainWindowValues& v);
