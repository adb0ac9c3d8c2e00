// SPDX-License-Identifier: Apache-2.0
// 4G setup dialog. The rows follow the tab order, which is not the visual order of the boxes.
#include "resources/template_list.h"
#include "resources/template_styles.h"

namespace {

using enum ControlKind;
using namespace template_styles;

constexpr ControlTemplate controls[] = {
    {-1, GroupBox, "Setup", 3, 0, 298, 62, GROUP_BOX},
    {1120, Label, "Mode", 14, 13, 18, 8, LABEL},
    {1122, DropList, "", 45, 11, 97, 30, TAB},
    {1123, Label, "Country", 13, 30, 27, 8, LABEL},
    {1124, DropList, "", 45, 28, 98, 30, TAB},
    {1125, Label, "Operator", 13, 47, 30, 8, LABEL},
    {1126, DropList, "", 45, 45, 97, 30, TAB},
    {-1, GroupBox, "Phone Number", 3, 200, 291, 73, GROUP_BOX},
    {1088, Label, "Phone 1", 17, 215, 27, 8, LABEL},
    {1089, Edit, "", 57, 213, 224, 14, TAB},
    {1092, Label, "Phone 2", 17, 236, 27, 8, LABEL},
    {1093, Edit, "", 57, 233, 224, 14, TAB},
    {1094, Label, "Phone 3", 17, 255, 27, 8, LABEL},
    {1095, Edit, "", 57, 254, 224, 14, TAB},
    {1090, Label, "MailBox 1", 322, 193, 31, 8, LABEL},
    {1091, Edit, "", 360, 191, 206, 14, TAB},
    {1096, Label, "MailBox 2", 322, 213, 31, 8, LABEL},
    {1097, Edit, "", 360, 211, 206, 14, TAB},
    {1098, Label, "MailBox 3", 322, 234, 31, 8, LABEL},
    {1099, Edit, "", 360, 231, 206, 14, TAB},
    {1100, GroupBox, "MMS APN", 3, 66, 287, 72, GROUP_BOX},
    {1080, Label, "APN", 17, 81, 14, 8, LABEL},
    {1081, Edit, "", 59, 78, 220, 14, SUNKEN},
    {1082, Label, "Account", 17, 101, 27, 8, LABEL},
    {1083, Edit, "", 59, 98, 220, 14, TAB},
    {1065, Label, " Password", 16, 120, 34, 8, LABEL},
    {1064, Edit, "", 59, 118, 220, 14, PASSWORD},
    {1084, Label, "Url", 14, 155, 10, 8, LABEL},
    {1113, Label, "http://", 32, 155, 22, 8, LABEL},
    {1085, Edit, "", 59, 153, 222, 14, TAB},
    {1086, Label, "IP  address", 15, 176, 37, 8, LABEL},
    {1087, Edit, "", 59, 174, 142, 14, TAB},
    {1118, Label, "Port", 212, 177, 14, 8, LABEL},
    {1119, Edit, "", 234, 174, 47, 14, TAB},
    {1, PushButton, "OK", 381, 259, 72, 18, DEFAULT},
    {2, PushButton, "Cancel", 503, 259, 72, 18, TAB},
    {1134, GroupBox, "Server for MMS", 3, 140, 290, 56, GROUP_BOX},
    {-1, GroupBox, "Recipient Email", 310, 179, 265, 70, GROUP_BOX},
    {1135, GroupBox, "Server for SMTP", 309, 81, 266, 96, GROUP_BOX},
    {1141, Label, "Type", 322, 97, 17, 8, LABEL},
    {1142, DropList, "", 360, 94, 75, 30, TAB},
    {1136, Label, "Server", 322, 116, 22, 8, LABEL},
    {1137, Edit, "", 360, 113, 151, 14, TAB},
    {1138, Label, "Port", 518, 115, 14, 8, LABEL},
    {1139, Edit, "", 536, 112, 31, 14, TAB},
    {1140, Label, "Email", 322, 136, 17, 8, LABEL},
    {1143, Edit, "", 360, 134, 206, 14, TAB},
    {1101, Label, "Password", 322, 158, 32, 8, LABEL},
    {1102, Edit, "", 360, 155, 206, 14, PASSWORD},
    {1144, Label, "Encrypt", 467, 96, 26, 8, LABEL},
    {1145, DropList, "", 503, 94, 64, 30, TAB},
    {1148, Label, "Send Via", 161, 12, 28, 8, LABEL},
    {1147, DropList, "", 204, 11, 87, 30, TAB},
    {1103, GroupBox, "4G Network Settings", 309, 7, 266, 70, GROUP_BOX},
    {1104, Label, "APN", 318, 21, 14, 8, LABEL},
    {1105, Edit, "", 360, 18, 202, 14, SUNKEN},
    {1106, Label, "Account", 318, 41, 27, 8, LABEL},
    {1107, Edit, "", 360, 38, 202, 14, TAB},
    {1066, Label, " Password", 317, 61, 34, 8, LABEL},
    {1067, Edit, "", 360, 58, 202, 14, PASSWORD},
    {1011, Label, "MMS Status", 161, 30, 38, 8, LABEL},
    {1023, DropList, "", 204, 28, 87, 30, TAB},
    {1012, Label, "4G Status", 161, 47, 32, 8, LABEL},
    {1024, DropList, "", 204, 45, 87, 30, TAB},
    // Added in free space left of OK, after every other control in the tab order.
    {1149, PushButton, "Find APN…", 310, 259, 60, 18, TAB},
    // The built-in providers' sender account, in the free space between OK and Cancel, last in the tab
    // order.
    {1150, PushButton, "Account…", 458, 259, 40, 18, TAB},
};

} // namespace

// The size is nearly used up: the right-hand groups end at x 575 of 589 and the bottom buttons at
// y 277 of 279. That button row is full too: Find APN spans 310 to 370, OK 381 to 453, Account 458
// to 498 and Cancel 503 to 575, so another button there means a wider dialog or narrower
// neighbours. Some ids here also occur in the main window with another meaning: 1024 is the 4G
// Status list here and the Record Audio list there.
constinit const DialogTemplate mmsSetupTemplate{
    135, 589, 279, "4G Setup", SHELL_FONT, 8, SUB_DIALOG_FRAME, controls};
