// SPDX-License-Identifier: Apache-2.0
// Main settings window. The caption is set by the window itself.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

// Lays out the main settings window as constant rows: id, kind, text, then x, y, width, height and
// style. The rows are not in reading order: Load Config File at y 143 comes first and Mode at y 15
// near the end. In each On/Off pair the On button has TAB_GROUP and starts a new group, so Off
// must stay right after it or it would join another pair's group. The unit list 1020 follows the
// edit 1040 with no label between them, so it carries a spoken name of its own.
constexpr ControlTemplate controls[] = {
    {1116, PushButton, "Load Config File", 104, 143, 70, 22, TAB_GROUP},
    {1013, PushButton, "Default Config", 14, 143, 55, 22, TAB},
    {1003, Label, "Language", 6, 39, 47, 8, LABEL},
    {1015, DropList, "", 58, 38, 69, 30, TAB},
    {1004, Label, "Image Size", 6, 63, 47, 8, LABEL},
    {1016, DropList, "", 58, 62, 69, 14, TAB},
    {1005, Label, "Video Size", 6, 88, 47, 8, LABEL},
    {1017, DropList, "", 58, 86, 69, 30, TAB},
    {1007, Label, "Video Length", 6, 112, 47, 8, LABEL},
    {1035, Edit, "", 58, 113, 30, 12, TAB},
    {1042, Label, "(5sec-60sec)", 7, 120, 45, 8, LABEL},
    {1008, Label, "Interval", 109, 111, 48, 8, LABEL},
    {1040, Edit, "", 159, 112, 40, 12, TAB},
    {1020, DropList, "", 200, 112, 26, 30, TAB, "Interval unit"},
    {1041, Label, " (3sec-60min)", 106, 119, 51, 8, LABEL},
    {1009, Label, "PIR Sensitivity", 151, 42, 51, 8, LABEL},
    {1021, DropList, "", 206, 40, 48, 14, TAB},
    {1010, Label, "Date Stamp", 151, 65, 51, 8, LABEL},
    {1022, DropList, "", 206, 63, 48, 30, TAB},
    {1012, Label, "Record Audio", 151, 88, 51, 8, LABEL},
    {1024, DropList, "", 206, 86, 48, 30, TAB},
    {1095, Label, "Serial No.", 288, 41, 40, 8, LABEL},
    {1105, RadioButton, "On", 333, 39, 25, 10, TAB_GROUP},
    {1106, RadioButton, "Off", 358, 39, 24, 10, TAB},
    {1072, Label, "Time-lapse", 288, 65, 40, 8, LABEL},
    {1107, RadioButton, "On", 333, 64, 25, 10, TAB_GROUP},
    {1108, RadioButton, "Off", 358, 64, 24, 10, TAB},
    {1098, Label, "Org. Name", 288, 89, 40, 8, LABEL},
    {1109, RadioButton, "On", 333, 88, 25, 10, TAB_GROUP},
    {1110, RadioButton, "Off", 358, 88, 24, 10, TAB},
    {1031, PushButton, "4G Setup", 323, 111, 56, 15, TAB},
    {1117, PushButton, "Save Config File", 214, 143, 70, 22, TAB},
    {2, PushButton, "Exit", 321, 143, 49, 22, TAB},
    {1002, Label, "Mode", 7, 17, 47, 8, LABEL},
    {1000, DropList, "", 58, 15, 69, 30, TAB},
    {1006, Label, "Shot Number", 151, 17, 51, 8, LABEL},
    {1018, DropList, "", 206, 15, 48, 14, TAB},
    {1065, Label, "Password", 288, 16, 40, 8, LABEL},
    {1103, RadioButton, "On", 333, 15, 25, 10, TAB_GROUP},
    {1104, RadioButton, "Off", 358, 15, 24, 10, TAB},
    {1026, PushButton, "Timer", 248, 111, 56, 15, TAB},
};

} // namespace

// Ids repeat between templates: 1065 is the Password label here and a Stop Time label in template
// 130, so a control is identified by template and id together. The width of 389 leaves 7 units
// beside the Off buttons, which end at 358 + 24 = 382.
constinit const DialogTemplate mainWindowTemplate{102, 389, 173, "", "微软雅黑", 9, MAIN_FRAME, controls};
