// SPDX-License-Identifier: Apache-2.0
// What each setting does on the camera and what each window and control is for, written once as data:
// the tool tips and the help of every window backend, `tarnwick-cfg set --help`, its man page and the
// summary of what the camera will do all read these rows. Every text a user reads about the meaning of a
// setting is here, in English, so that the translation catalogue takes them from one place.
//
//   SETTING_MEANINGS / settingMeaning(name)
//                      a sentence per field of settings/field_table.h (and per composite name that
//                      tarnwick-cfg set takes: timer1..timer3, operator); a new field without its
//                      sentence does not compile
//   WINDOW_MEANINGS / windowPurpose(templateId)
//                      a paragraph per window: what it is for
//   CONTROL_MEANINGS / controlMeaning(templateId, controlId)
//                      the controls of each window tied to a meaning: by the setting they edit, or by a
//                      text of their own (buttons); labels and group boxes share the meaning of the
//                      control they name (platform/control_meaning.h), unless they have a row here
//   meaning_texts::    the fixed texts of the help, the summary and its warnings
#pragma once

#include "language/translation.h"

#include "settings/field_table.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Holds the English texts that explain the settings, windows and controls, and checks at compile
// time that setting and control rows fit together. A control row either names a setting, and so
// borrows that setting's sentence, or carries a text of its own; controlMeaning follows that link.
// The texts are translated when they are looked up or filled in, so the tables stay the same
// whatever the user's language. Patterns with %1, %2 and so on are completed by meaningText, which
// picks the values by these numbers.
struct SettingMeaning {
    std::string_view name; // a field of FIELD_TABLE, or a composite name of tarnwick-cfg set
    std::u16string_view text;
};

// windowPurpose takes the first row whose templateId matches, so a second row for the same window
// would not be shown.
struct WindowMeaning {
    int templateId;
    std::u16string_view purpose;
};

// The two ids together form the key, because control ids repeat between windows: 1064 is a start
// time in TIMER, the digits in PASSWORD and the MMS password in SETUP_4G. A row that names a
// setting leaves text out, and the default {} keeps it empty.
struct ControlMeaning {
    int templateId;
    int controlId;
    std::string_view setting; // the field (or composite name) it edits; empty: text is its own
    std::u16string_view text = {};
};

// The templates, by resource id (resources/dialog_templates.h names them; this layer is below it).
namespace meaning_windows {
inline constexpr int ABOUT = 100;
// The template that main_ids in rules/main_window_rules.h numbers its controls for. A control
// renumbered there, such as LOAD_CONFIG with 1116, needs its MAIN row in CONTROL_MEANINGS changed
// as well, since the rows write the numbers out.
inline constexpr int MAIN = 102;
inline constexpr int TIMER = 130;
inline constexpr int PASSWORD = 131;
inline constexpr int SERIAL_NO = 132;
inline constexpr int TIME_LAPSE = 133;
inline constexpr int ORG_NAME = 134;
// Its control ids overlap with those of MAIN: 1105 is the 4G APN here and the serial number's On
// button there.
inline constexpr int SETUP_4G = 135;
inline constexpr int FIND_APN = 136;
inline constexpr int SENDER_ACCOUNT = 137;
} // namespace meaning_windows

// clang-format off
inline constexpr std::array SETTING_MEANINGS = std::to_array<SettingMeaning>({
    {"captureMode", N_(u"What a trigger of the motion sensor records: pictures, a video, or pictures followed by a video.")},
    {"language", N_(u"The language of the camera's own menu on its screen.")},
    {"imageSize", N_(u"The size of each picture, in megapixels and pixels; larger pictures take more of the card.")},
    {"videoSize", N_(u"The frame size of the videos the camera records.")},
    {"shotNumber", N_(u"How many pictures the camera takes at each trigger, one after another (1 to 3).")},
    {"shotNumberMirror", N_(u"A copy of the shot number that the camera keeps; always saved equal to it.")},
    {"videoLength", N_(u"How long each video lasts, in seconds (the camera records 5 to 60).")},
    {"intervalCode", N_(u"How long the camera waits after a trigger before the motion sensor may trigger it again: 3 seconds to 60 minutes.")},
    {"pirSensitivity", N_(u"How little movement of warm bodies triggers the motion (PIR) sensor: High reacts to small or distant animals, Low only to near ones.")},
    {"dateStamp", N_(u"What the camera prints into the corner of each picture: nothing, the date, or the date and time.")},
    {"recordAudio", N_(u"Whether the videos record sound.")},
    {"passwordOff", N_(u"Whether the camera asks for its four-digit password when it is switched on (Off clears the password).")},
    {"passwordDigits", N_(u"The four digits the camera asks for when it is switched on, while its password is on.")},
    {"serialNoOff", N_(u"Whether the camera stamps its four-digit serial number on each picture (Off clears the number).")},
    {"serialDigits", N_(u"The four-digit number stamped on each picture, to tell several cameras apart.")},
    {"timeLapseOff", N_(u"Whether the camera also takes pictures at a fixed period, without any motion (Off clears the period).")},
    {"timeLapse", N_(u"The time-lapse period: hours, minutes and seconds between two pictures taken without motion.")},
    {"orgNameOff", N_(u"Whether the camera stamps the organisation name on each picture (the name is kept when off).")},
    {"orgName", N_(u"The organisation name stamped on each picture, up to 8 characters.")},
    {"timer1..timer3", N_(u"Three daily work periods: when any timer is on, the camera works only between its start and stop times.")},
    {"timerOff", N_(u"Whether this daily work timer is on: the camera then works only between its start and stop times.")},
    {"timerStart", N_(u"The time of day, in hours (0 to 23) and minutes (0 to 59), at which the camera starts working.")},
    {"timerStop", N_(u"The time of day, in hours (0 to 23) and minutes (0 to 59), at which the camera stops working.")},
    {"apnMode", N_(u"Auto takes the 4G and MMS settings from the built-in preset of the chosen operator; Manual takes the texts typed in.")},
    {"operator", N_(u"The country and mobile operator whose preset fills the 4G and MMS settings (Auto mode).")},
    {"countryIndex", N_(u"The country of the SIM card's operator (Auto mode).")},
    {"operatorIndex", N_(u"The mobile operator of the SIM card, whose preset is used (Auto mode).")},
    {"sendVia", N_(u"How the camera sends its pictures: by e-mail over the 4G network (SMTP), as MMS to phones, or both.")},
    {"mmsStatus", N_(u"The size of the pictures the camera sends by MMS, or Off to send none.")},
    {"netStatus", N_(u"What the camera sends by e-mail over the 4G network: the picture as taken, a small video, or Off to send nothing.")},
    {"mmsApn", N_(u"The access point name (APN) of the operator's MMS service.")},
    {"mmsAccount", N_(u"The user name of the operator's MMS access point, if it asks for one.")},
    {"mmsPassword", N_(u"The password of the operator's MMS access point, if it asks for one.")},
    {"mmsUrl", N_(u"The address of the operator's MMS server (MMSC), without http://.")},
    {"mmsProxyIp", N_(u"The IP address of the operator's MMS proxy.")},
    {"mmsProxyPort", N_(u"The port of the operator's MMS proxy.")},
    {"netApn", N_(u"The access point name (APN) through which the camera reaches the internet over 4G.")},
    {"netAccount", N_(u"The user name of the 4G access point, if the operator asks for one.")},
    {"netPassword", N_(u"The password of the 4G access point, if the operator asks for one.")},
    {"smtpType", N_(u"The mail provider that sends the camera's e-mail: a built-in provider with your sender account, or Other for a server of your own.")},
    {"smtpEncrypt", N_(u"How the connection to the mail server is encrypted.")},
    {"smtpServer", N_(u"The mail (SMTP) server through which the camera sends its e-mail.")},
    {"smtpPort", N_(u"The port of the mail server (25, 465 or 587 as a rule).")},
    {"smtpEmail", N_(u"The sender account: the e-mail address the camera sends from and logs in with.")},
    {"smtpPassword", N_(u"The password of the sender account (an app password for the built-in providers).")},
    {"phone", N_(u"A phone number that receives the camera's pictures by MMS.")},
    {"mailbox", N_(u"An e-mail address that receives the camera's pictures.")},
    {"aux192", N_(u"A value of the camera's that no window shows; Default Config sets it.")},
    {"aux300", N_(u"A value of the camera's that no window shows; Default Config sets it.")},
    {"aux308", N_(u"A value of the camera's that no window shows; Default Config sets it.")},
    {"aux836", N_(u"A value of the camera's that no window shows; Default Config sets it.")},
});

// Has one row for each id in meaning_windows. A new window needs its row added here by hand: the
// assertions at the end cover the settings and controls, and windowPurpose returns an empty text
// for an id without a row.
inline constexpr std::array WINDOW_MEANINGS = std::to_array<WindowMeaning>({
    {meaning_windows::ABOUT, N_(u"Shows the program's name and version.")},
    {meaning_windows::MAIN, N_(u"Composes the config file the camera reads from its memory card (menu.cfg in the card's top folder): how it takes pictures and videos, what it stamps on them, and, through Timer and 4G Setup, when it works and how it sends. Nothing reaches the card until Save Config File.")},
    {meaning_windows::TIMER, N_(u"Sets three daily work periods. While any timer is on, the camera works only between its start and stop times; with all off it works all day.")},
    {meaning_windows::PASSWORD, N_(u"Sets the four-digit password the camera asks for when it is switched on.")},
    {meaning_windows::SERIAL_NO, N_(u"Sets the four-digit serial number the camera stamps on each picture.")},
    {meaning_windows::TIME_LAPSE, N_(u"Sets the time-lapse period: the camera also takes a picture each time this period passes, without any motion.")},
    {meaning_windows::ORG_NAME, N_(u"Sets the organisation name the camera stamps on each picture.")},
    {meaning_windows::SETUP_4G, N_(u"Sets how the camera sends its pictures: its 4G network, MMS to phones or e-mail through a mail provider, and who receives them. Auto mode takes the network settings from the chosen operator's preset.")},
    {meaning_windows::FIND_APN, N_(u"Looks up an operator's 4G and MMS settings in the public provider database and fills them into the 4G setup (Manual mode).")},
    {meaning_windows::SENDER_ACCOUNT, N_(u"Stores the sender account of a built-in mail provider in your own accounts file, from which the 4G setup takes it.")},
});

// Built inside a lambda so that the short window names (MAIN, TIMER and the rest) can be used in
// the rows without a using directive that would reach every file including this header. Being
// constexpr, the table is still made at compile time.
inline constexpr std::array CONTROL_MEANINGS = [] {
    using namespace meaning_windows;
    // The array takes its size from the rows, so there is no count to update. Rows have two forms:
    // {window, control, "setting"} borrows the setting's sentence, and {window, control, "", text}
    // has its own. Several controls may name the same setting, as the On and Off buttons of a
    // switch do. controlMeaning stops at the first match, so a window and control pair should
    // appear once.
    return std::to_array<ControlMeaning>({
        {ABOUT, 1, "", N_(u"Closes the About box.")},

        {MAIN, 1116, "", N_(u"Loads a config file, from the camera's card or elsewhere, into the windows.")},
        {MAIN, 1013, "", N_(u"Puts the camera's default settings into the windows (the 4G network texts, the mode, the country and the operator stay).")},
        {MAIN, 1015, "language"},
        {MAIN, 1016, "imageSize"},
        {MAIN, 1017, "videoSize"},
        {MAIN, 1035, "videoLength"},
        {MAIN, 1042, "videoLength"},
        {MAIN, 1040, "intervalCode"},
        {MAIN, 1020, "", N_(u"The unit of the interval: seconds (below 60) or minutes (1 to 60).")},
        {MAIN, 1041, "intervalCode"},
        {MAIN, 1021, "pirSensitivity"},
        {MAIN, 1022, "dateStamp"},
        {MAIN, 1024, "recordAudio"},
        {MAIN, 1105, "serialNoOff"},
        {MAIN, 1106, "serialNoOff"},
        {MAIN, 1107, "timeLapseOff"},
        {MAIN, 1108, "timeLapseOff"},
        {MAIN, 1109, "orgNameOff"},
        {MAIN, 1110, "orgNameOff"},
        {MAIN, 1031, "", N_(u"Opens the 4G setup: the network, MMS and e-mail sending settings and who receives the pictures.")},
        {MAIN, 1117, "", N_(u"Writes the settings into a config file; save it as menu.cfg in the top folder of the camera's card.")},
        {MAIN, 2, "", N_(u"Ends the program without saving.")},
        {MAIN, 1000, "captureMode"},
        {MAIN, 1018, "shotNumber"},
        {MAIN, 1103, "passwordOff"},
        {MAIN, 1104, "passwordOff"},
        {MAIN, 1026, "", N_(u"Opens the three daily work timers.")},

        {TIMER, 1131, "timerOff"}, {TIMER, 1132, "timerOff"}, {TIMER, 1133, "timerOff"},
        {TIMER, 1058, "timerStart"}, {TIMER, 1059, "timerStart"}, {TIMER, 1061, "timerStop"}, {TIMER, 1060, "timerStop"},
        {TIMER, 1063, "timerStart"}, {TIMER, 1064, "timerStart"}, {TIMER, 1066, "timerStop"}, {TIMER, 1067, "timerStop"},
        {TIMER, 1069, "timerStart"}, {TIMER, 1070, "timerStart"}, {TIMER, 1072, "timerStop"}, {TIMER, 1073, "timerStop"},
        {TIMER, 1, "", N_(u"Stores the timers and closes the window; a timer whose start equals its stop is refused.")},
        {TIMER, 2, "", N_(u"Closes the window; a timer already stored stays.")},

        {PASSWORD, 1064, "passwordDigits"},
        {PASSWORD, 1151, "", N_(u"Shows the digits typed instead of dots.")},
        {PASSWORD, 1, "", N_(u"Stores the password and turns it on.")},
        {PASSWORD, 2, "", N_(u"Closes the window; the password stays off.")},

        {SERIAL_NO, 1069, "serialDigits"},
        {SERIAL_NO, 1, "", N_(u"Stores the serial number and turns its stamp on.")},
        {SERIAL_NO, 2, "", N_(u"Closes the window; the stamp stays off.")},

        {TIME_LAPSE, 1073, "timeLapse"}, {TIME_LAPSE, 1074, "timeLapse"}, {TIME_LAPSE, 1075, "timeLapse"},
        {TIME_LAPSE, 1, "", N_(u"Stores the period and turns time-lapse on; a period of zero is refused.")},
        {TIME_LAPSE, 2, "", N_(u"Closes the window; time-lapse stays off.")},

        {ORG_NAME, 1079, "orgName"},
        {ORG_NAME, 1, "", N_(u"Stores the name and turns its stamp on.")},
        {ORG_NAME, 2, "", N_(u"Closes the window; the stamp stays off.")},

        {SETUP_4G, 1122, "apnMode"},
        {SETUP_4G, 1124, "countryIndex"},
        {SETUP_4G, 1126, "operatorIndex"},
        {SETUP_4G, 1089, "phone"}, {SETUP_4G, 1093, "phone"}, {SETUP_4G, 1095, "phone"},
        {SETUP_4G, 1091, "mailbox"}, {SETUP_4G, 1097, "mailbox"}, {SETUP_4G, 1099, "mailbox"},
        {SETUP_4G, 1081, "mmsApn"},
        {SETUP_4G, 1083, "mmsAccount"},
        {SETUP_4G, 1064, "mmsPassword"},
        {SETUP_4G, 1085, "mmsUrl"},
        {SETUP_4G, 1087, "mmsProxyIp"},
        {SETUP_4G, 1119, "mmsProxyPort"},
        {SETUP_4G, 1, "", N_(u"Stores the 4G, MMS and e-mail settings; it warns first when the camera could not send with them.")},
        {SETUP_4G, 2, "", N_(u"Closes the window without storing anything.")},
        {SETUP_4G, 1142, "smtpType"},
        {SETUP_4G, 1137, "smtpServer"},
        {SETUP_4G, 1139, "smtpPort"},
        {SETUP_4G, 1143, "smtpEmail"},
        {SETUP_4G, 1102, "smtpPassword"},
        {SETUP_4G, 1145, "smtpEncrypt"},
        {SETUP_4G, 1147, "sendVia"},
        {SETUP_4G, 1105, "netApn"},
        {SETUP_4G, 1107, "netAccount"},
        {SETUP_4G, 1067, "netPassword"},
        {SETUP_4G, 1023, "mmsStatus"},
        {SETUP_4G, 1024, "netStatus"},
        {SETUP_4G, 1149, "", N_(u"Looks up the operator's settings in the public provider database (Manual mode).")},
        {SETUP_4G, 1150, "", N_(u"Stores a sender account for the built-in mail provider chosen under Type.")},

        {FIND_APN, 1201, "", N_(u"The country whose operators the database lists.")},
        {FIND_APN, 1203, "", N_(u"The operator whose settings are filled in.")},
        {FIND_APN, 1205, "", N_(u"The operator's plan, where it has several with their own settings.")},
        {FIND_APN, 1206, "", N_(u"The settings come from the public provider database; OK fills them into the 4G setup's texts.")},
        {FIND_APN, 1, "", N_(u"Fills the chosen plan's settings into the 4G setup.")},
        {FIND_APN, 2, "", N_(u"Closes the window; the 4G setup stays as it was.")},

        {SENDER_ACCOUNT, 1211, "smtpEmail"},
        {SENDER_ACCOUNT, 1213, "", N_(u"The account's app password, made in the account's security settings (at most 32 characters, no spaces).")},
        {SENDER_ACCOUNT, 1214, "", N_(u"The account is stored in your own accounts file, which only you can read.")},
        {SENDER_ACCOUNT, 1, "", N_(u"Checks the account and stores it in your accounts file.")},
        {SENDER_ACCOUNT, 2, "", N_(u"Closes the window; no account is stored.")},
    });
}();

// The fixed texts of the help window, the summary of what the camera will do, and its warnings. %1,
// %2 ... stand for the values put in (meaningText fills them).
namespace meaning_texts {
// Filled with a window's title: the value "Timer" gives "Help: Timer".
inline constexpr std::u16string_view HELP_CAPTION = N_(u"Help: %1");
// Promises the Tab order, so the entries listed under it have to be in the order in which Tab
// visits the controls.
inline constexpr std::u16string_view HELP_SETTINGS = N_(u"In this window, in Tab order:");
// The three dots follow the usual menu convention for an item that opens a window.
inline constexpr std::u16string_view SUMMARY_MENU_ITEM = N_(u"What the camera will do...");
// The same words as the menu item without the dots; reword the two together, so that the window's
// title matches the item that opened it.
inline constexpr std::u16string_view SUMMARY_CAPTION = N_(u"What the camera will do");

// The number in a placeholder, not its place in the sentence, picks the value, so a translation
// may reorder %1 to %3 freely. %2 has no noun after it and needs one in its value, as in "2
// Photos".
inline constexpr std::u16string_view CAPTURE_PICTURES =
    N_(u"When the motion sensor (sensitivity %1) is triggered, it takes %2 at %3.");
// %4 takes a whole phrase about the sound, WITH_SOUND or WITHOUT_SOUND, not a yes or no.
inline constexpr std::u16string_view CAPTURE_VIDEO =
    N_(u"When the motion sensor (sensitivity %1) is triggered, it records a video of %2 seconds at %3, %4.");
// The numbering differs from CAPTURE_VIDEO: the pictures come in as %2 and %3, which moves the
// video's length, size and sound from %2, %3, %4 to %4, %5, %6. The two patterns therefore need
// value lists of their own.
inline constexpr std::u16string_view CAPTURE_BOTH =
    N_(u"When the motion sensor (sensitivity %1) is triggered, it takes %2 at %3, then records a video of %4 seconds at %5, %6.");
// A fragment, hence no capital or full stop. meaningText translates the pattern but inserts values
// as given, so a fragment has to be translated before it is passed in, or an English phrase lands
// in a translated sentence.
inline constexpr std::u16string_view WITH_SOUND = N_(u"with sound");
inline constexpr std::u16string_view WITHOUT_SOUND = N_(u"without sound");
// For a stored captureMode outside the three entries of the window's mode list, whose positions
// are 0 to 2; a stored 3 is the first such value. Showing the value in %1 tells the user what the
// file holds.
inline constexpr std::u16string_view CAPTURE_UNKNOWN =
    N_(u"Its capture mode is not one the camera knows (%1).");
// Carries no unit, so %1 has to bring it. The text is made in two steps: SECONDS filled with 30
// gives "30 seconds", and that phrase goes in here.
inline constexpr std::u16string_view INTERVAL =
    N_(u"After a trigger it waits %1 before it can be triggered again.");
// Pairs with MINUTES as decodeInterval does with its two units: code 45 is 45 seconds, while code
// 65 is 65 - 60 = 5 minutes.
inline constexpr std::u16string_view SECONDS = N_(u"%1 seconds");
inline constexpr std::u16string_view MINUTES = N_(u"%1 minutes");
// Says that no timer is on, so it is true only when all three are off; with one or more on,
// TIMER_WORKS describes a timer at a time.
inline constexpr std::u16string_view TIMERS_OFF = N_(u"It works all day: no timer is on.");
// %1 is the timer's number, %2 its start and %3 its stop.
inline constexpr std::u16string_view TIMER_WORKS = N_(u"Timer %1: it works from %2 to %3.");
// The words in brackets explain the format of %1, so the value has to keep that order: "00:05:00"
// reads as five minutes.
inline constexpr std::u16string_view TIME_LAPSE_ON =
    N_(u"Time-lapse: it also takes a picture every %1 (hours:minutes:seconds), without motion.");
inline constexpr std::u16string_view TIME_LAPSE_OFF = N_(u"Time-lapse is off.");
// %1 is the whole list of stamps, already joined. The date and a serial number of 0042 give "It
// stamps on each picture: the date, the serial number 0042." An empty list would leave nothing
// after the colon, which is the case STAMPS_NOTHING is worded for.
inline constexpr std::u16string_view STAMPS = N_(u"It stamps on each picture: %1.");
inline constexpr std::u16string_view STAMPS_NOTHING = N_(u"It stamps nothing on its pictures.");
// Excludes STAMP_DATE_TIME, since dateStamp holds a single choice of Off, Date or Date/Time.
inline constexpr std::u16string_view STAMP_DATE = N_(u"the date");
inline constexpr std::u16string_view STAMP_DATE_TIME = N_(u"the date and time");
// Filled on its own first; the result is then one item in the list that goes into STAMPS.
inline constexpr std::u16string_view STAMP_SERIAL = N_(u"the serial number %1");
// The name is inserted as it stands. meaningText scans the pattern and not the values, so a name
// containing "%1" keeps it, even through the second fill in STAMPS.
inline constexpr std::u16string_view STAMP_ORG_NAME = N_(u"the organisation name \"%1\"");
// Has no placeholder for the digits, so the sentence tells that a password is set without showing
// it.
inline constexpr std::u16string_view PASSWORD_ON =
    N_(u"It asks for its four-digit password when switched on.");
inline constexpr std::u16string_view PASSWORD_OFF = N_(u"It asks for no password.");
// Takes the name of a language, as in "Its menu is in French."
inline constexpr std::u16string_view LANGUAGE = N_(u"Its menu is in %1.");
// %1 is the operator and %2 the APN.
inline constexpr std::u16string_view NETWORK_AUTO = N_(u"4G network: the preset of %1 (Auto), APN \"%2\".");
// The APN is %1 here, not %2 as in NETWORK_AUTO, because there is no operator to name. Passing the
// list meant for the other pattern would show the operator as the APN.
inline constexpr std::u16string_view NETWORK_MANUAL =
    N_(u"4G network: settings typed in (Manual), APN \"%1\".");
// Which of the two statuses matters depends on sendVia, so %1 names the way chosen: with sending
// by MMS alone, for example, only MMS Status decides.
inline constexpr std::u16string_view SENDS_NOTHING =
    N_(u"It sends nothing: MMS Status and 4G Status are Off for the way it sends (%1).");
// Uses seven values, the most of any pattern here; meaningText can address nine. %5 stands without
// a noun, unlike the server and port before it, so its value has to explain itself. %6 is the
// sender and %7 the recipients.
inline constexpr std::u16string_view SENDS_EMAIL =
    N_(u"It sends %1 by e-mail through %2 (server %3, port %4, %5), from %6, to %7.");
// %1 is the picture size, %2 the MMS server, %3 the MMS APN and %4 the phones. The recipients are
// %4 here but %7 in SENDS_EMAIL.
inline constexpr std::u16string_view SENDS_MMS =
    N_(u"It sends pictures (%1) by MMS through the server %2 (APN \"%3\") to %4.");
// Worded to stand after "to", where SENDS_EMAIL and SENDS_MMS name the recipients, when there are
// none.
inline constexpr std::u16string_view NOBODY = N_(u"nobody");
// Fits the place after "from" in SENDS_EMAIL when the account is empty, so that the sentence has
// no gap.
inline constexpr std::u16string_view NO_SENDER = N_(u"no sender account");
inline constexpr std::u16string_view NONE = N_(u"none");
// A comma and a space in spite of its name, for joining the items of a list. It is the only text
// here without N_, so it is not marked for translation.
inline constexpr std::u16string_view AND = u", ";

// Ends with a colon, as a heading for warnings below it; without any warning it would announce an
// empty list.
inline constexpr std::u16string_view WARNINGS = N_(u"What will not work:");
// For the built-in providers, with the provider's name in %1. Other has no stored sender account
// to pick up and gets the next text, so the two tell the user different steps.
inline constexpr std::u16string_view WARN_NO_SENDER =
    N_(u"E-mail through %1 has no sender account, so the camera cannot send e-mail. In 4G Setup press Account… to store one, or pick Other and type your own server and account.");
// Needs no value, since Other is the only choice for which the user types the server.
inline constexpr std::u16string_view WARN_NO_SMTP_SERVER =
    N_(u"E-mail through Other has no mail server. Type the server, its port and the account in 4G Setup.");
// Concerns the APN for e-mail (netApn). MMS has an APN of its own (mmsApn) and a separate warning,
// because either may be missing without the other.
inline constexpr std::u16string_view WARN_NO_NET_APN =
    N_(u"E-mail goes over the 4G network, which has no APN. Pick the operator in Auto mode, or type the APN in Manual mode.");
// Offers two ways out, and both make the settings agree: give a recipient, or stop sending by
// setting 4G Status to Off. The names in these texts (MailBox, 4G Status) have to match the labels
// the user sees in the window.
inline constexpr std::u16string_view WARN_NO_MAILBOX =
    N_(u"E-mail sending is on but no recipient address is given. Type at least one MailBox in 4G Setup, or set 4G Status to Off.");
// The server is the setting mmsUrl, which the text calls Url, as the place to type it in.
inline constexpr std::u16string_view WARN_NO_MMS_SERVER =
    N_(u"MMS sending has no MMS server. Pick the operator in Auto mode, or type the Url in Manual mode.");
// An MMS server alone is not enough: the camera reaches it through the MMS APN, so each has its
// own text.
inline constexpr std::u16string_view WARN_NO_MMS_APN =
    N_(u"MMS sending has no MMS APN. Pick the operator in Auto mode, or type the MMS APN in Manual mode.");
// The counterpart of WARN_NO_MAILBOX for MMS; here MMS Status, not 4G Status, is the switch to
// turn off.
inline constexpr std::u16string_view WARN_NO_PHONE =
    N_(u"MMS sending is on but no phone number is given. Type at least one Phone in 4G Setup, or set MMS Status to Off.");
// %1 is the setting and %2 the value it holds. One source of such a value is a list saved without
// a selection: storedListPosition turns -1 into 0xFFFFFFFF, which is 4294967295.
inline constexpr std::u16string_view WARN_OUT_OF_RANGE =
    N_(u"%1 holds %2, which the camera does not know. Pick a value in the window (or with tarnwick-cfg set) before saving.");
// The limits 5 and 60 also stand in the videoLength sentence of SETTING_MEANINGS; change them in
// both places.
inline constexpr std::u16string_view WARN_VIDEO_LENGTH =
    N_(u"The video length is %1 seconds; the camera records 5 to 60. Type a length in that range.");
// Can speak of seconds alone, because an interval in minutes is at least one minute: the codes
// that are too short are 0, 1 and 2. The 3 is repeated in the intervalCode sentence above.
inline constexpr std::u16string_view WARN_INTERVAL =
    N_(u"The interval is %1 seconds; the camera takes 3 seconds at least. Type a longer interval.");
// Asks only that the stop differs from the start, not that it is later, so a period such as 22:00
// to 06:00 is not what it objects to.
inline constexpr std::u16string_view WARN_TIMER =
    N_(u"Timer %1 is on but its times (%2 to %3) are not a working period. Set hours 0 to 23, minutes 0 to 59, and a stop other than the start.");
// Matters only while time-lapse is on: storeSwitch sets the period to zero when it is off, so a
// zero is normal then. The limit below 60 applies to minutes and seconds, not to hours.
inline constexpr std::u16string_view WARN_TIME_LAPSE =
    N_(u"Time-lapse is on but its period (%1) is not one the camera takes. Set a period above zero with minutes and seconds below 60.");
// Serves both the password and the serial number, which have four digits each; %1 tells which one
// is meant, and %2 shows the digits as they are.
inline constexpr std::u16string_view WARN_DIGITS =
    N_(u"%1 is on but its digits (%2) are not four digits 0 to 9. Type them again in its window.");
// Like WARNINGS, a heading for a list, but limited to sending. It suits the check that the OK
// button of the 4G setup is described as making before it stores.
inline constexpr std::u16string_view SENDING_WILL_NOT_WORK =
    N_(u"The camera could not send with these settings:");
} // namespace meaning_texts
// clang-format on

// A text with %1, %2 ... replaced by the values, in order.
std::u16string meaningText(std::u16string_view pattern, std::initializer_list<std::u16string_view> values);

// Empty when the name has no row.
std::u16string_view settingMeaning(std::string_view name);
// Returns the paragraph in the user's language, or an empty view when the template has no row.
std::u16string_view windowPurpose(int templateId);
// The control's own row: its text, else the meaning of the setting it edits; empty without a row.
std::u16string_view controlMeaning(int templateId, int controlId);

namespace meanings_detail {
// Compares the whole name, so the composite row is found by "timer1..timer3" and not by "timer1".
// The first row with the name decides: if its text is empty the answer is false, even if a later
// row has one.
constexpr bool hasSetting(std::string_view name) {
    for (const SettingMeaning& m : SETTING_MEANINGS)
        if (m.name == name) return !m.text.empty();
    return false;
}
// Checks in one direction only. Rows whose name is no field, such as the composite "operator", are
// allowed, while a field added to FIELD_TABLE without a sentence stops the build.
constexpr bool everyFieldHasAMeaning() {
    for (const FieldInfo& f : FIELD_TABLE)
        if (!hasSetting(f.name)) return false;
    return true;
}
// Keeps each control row in one of its two forms. {MAIN, 1015, "language"} passes because
// "language" has a sentence. A row with neither setting nor text fails, as does one with a
// misspelled setting. A row with both fails too, because controlMeaning would use the setting and
// the text would never be seen.
constexpr bool everyControlRowHasAMeaning() {
    for (const ControlMeaning& c : CONTROL_MEANINGS)
        if (c.setting.empty() ? c.text.empty() : (!c.text.empty() || !hasSetting(c.setting))) return false;
    return true;
}
} // namespace meanings_detail

// Runs in every source file that includes this header, so a missing sentence shows up as soon as
// any of them is built. The message does not name the field; compare FIELD_TABLE with
// SETTING_MEANINGS to find it.
static_assert(meanings_detail::everyFieldHasAMeaning(), "every field of FIELD_TABLE has its sentence");
// Lets controlMeaning choose by the setting alone: after this check an empty setting means that
// the row has a text, and a named one leads to a sentence that exists.
static_assert(meanings_detail::everyControlRowHasAMeaning(),
              "a control row names a setting that has a sentence, or has a text of its own, not both");
