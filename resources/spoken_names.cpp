// SPDX-License-Identifier: Apache-2.0
#include "resources/spoken_names.h"

#include "resources/dialog_templates.h"

namespace {

// Gives fixed spoken names to certain controls, found by a linear search on template id and
// control id together. Both are needed because control ids repeat between dialogs: 1073 is a
// minute box in the timer dialog and the hours box in the time-lapse dialog.
struct SpokenNameRow {
    int templateId;
    int controlId;
    const char* name;
};

constexpr SpokenNameRow SPOKEN_NAMES[] = {
    {IDD_TARNWICK_DIALOG, 1020, "Interval unit"},
    // Each timer's hours and minutes, the timer's number being its group's title.
    {IDD_TIMER, 1058, "Start Time hour"},
    {IDD_TIMER, 1059, "Start Time minute"},
    {IDD_TIMER, 1061, "Stop Time hour"},
    {IDD_TIMER, 1060, "Stop Time minute"},
    {IDD_TIMER, 1063, "Start Time hour"},
    {IDD_TIMER, 1064, "Start Time minute"},
    {IDD_TIMER, 1066, "Stop Time hour"},
    {IDD_TIMER, 1067, "Stop Time minute"},
    {IDD_TIMER, 1069, "Start Time hour"},
    {IDD_TIMER, 1070, "Start Time minute"},
    {IDD_TIMER, 1072, "Stop Time hour"},
    {IDD_TIMER, 1073, "Stop Time minute"},
    {IDD_TIME_LAPSE, 1073, "Time-lapse hours"},
    {IDD_TIME_LAPSE, 1074, "Time-lapse minutes"},
    {IDD_TIME_LAPSE, 1075, "Time-lapse seconds"},
};

} // namespace

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* spokenNameOverride(int templateId, int controlId) {
    for (const SpokenNameRow& row : SPOKEN_NAMES)
        if (row.templateId == templateId && row.controlId == controlId) return row.name;
    return nullptr;
}
