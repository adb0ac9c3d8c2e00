// SPDX-License-Identifier: Apache-2.0
// What the camera will do with an image, in plain words, and what will not work: the facts of a whole
// setup as a user would make it, then each way it can fail, one fault at a time on that setup.
#include "presets/carrier_catalogue.h"
#include "rules/camera_summary.h"
#include "rules/meanings.h"
#include "rules/mms_lists.h"
#include "rules/timer_rules.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "system/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Pictures and a video at each trigger, two timers, time-lapse, every stamp and the password, sent by
// e-mail through a server of its own and by MMS: everything the camera needs is there.
CameraSettings workingSetup() {
    // The defaults go in first because applyDefaults would overwrite anything set before it. The
    // tests below count on this setup bringing no warning, so a value that adds one breaks the
    // one-fault cases too.
    CameraSettings s;
    applyDefaults(s);
    s.set(fields::captureMode, 2);
    // The shot number is a position, not a count: 2 is told as "3 Photos", and the default as "1
    // Photo".
    s.set(fields::shotNumber, 2);
    s.set(fields::imageSize, 0);
    s.set(fields::videoSize, 1);
    s.set(fields::videoLength, 20);
    s.set(fields::recordAudio, 0);
    s.set(fields::intervalCode, 65); // 5 min
    // Timers 0 and 2 are switched on and 1 is left as the defaults have it. The summary counts
    // from one, so these are told as Timer 1 and Timer 3, and the gap shows that the number
    // follows the slot, not the count of running timers.
    s.set(fields::timerOff, 0, TIMER_ON);
    s.set(fields::timerStart, 0, packTimeOfDay({7, 30}));
    s.set(fields::timerStop, 0, packTimeOfDay({18, 0}));
    s.set(fields::timerOff, 2, TIMER_ON);
    s.set(fields::timerStart, 2, packTimeOfDay({20, 0}));
    s.set(fields::timerStop, 2, packTimeOfDay({22, 15}));
    s.set(fields::timeLapseOff, 0);
    s.set(fields::timeLapse, packTimeLapse({1, 30, 15}));
    s.set(fields::serialNoOff, 0);
    // One digit an element: 0, 0, 4, 2. The leading zeros are there so that the summary must tell
    // "0042" and not 42.
    for (std::size_t i = 0; i < 4; ++i)
        s.set(fields::serialDigits, i, static_cast<std::uint8_t>(i < 2 ? 0 : i == 2 ? 4 : 2));
    s.set(fields::orgNameOff, 0);
    s.writeText(fields::orgName, u"FOREST");
    s.set(fields::passwordOff, 0);
    for (std::size_t i = 0; i < 4; ++i)
        s.set(fields::passwordDigits, i, static_cast<std::uint8_t>(9 - 2 * i)); // 9753
    s.set(fields::apnMode, static_cast<std::uint8_t>(APN_MODE_MANUAL));
    s.writeText(fields::netApn, u"web.example");
    // Both ways are on so that the e-mail needs and the MMS needs count at once; with one way
    // chosen away, its missing parts would bring no warning.
    s.set(fields::sendVia, static_cast<std::uint8_t>(SEND_VIA_BOTH));
    s.set(fields::netStatus, 0); // Original Image
    s.set(fields::mmsStatus, 1); // QVGA
    // With Other, the server, port and encryption below are the ones told. A provider from the
    // list needs no typed server, which the Gmail case below relies on.
    s.set(fields::smtpType, OTHER_PROVIDER_INDEX);
    s.set(fields::smtpEncrypt, ENCRYPTION_STARTTLS);
    s.writeText(fields::smtpServer, u"mail.example.org");
    s.writeText(fields::smtpPort, u"587");
    s.writeText(fields::smtpEmail, u"cam@example.org");
    // The recipients leave gaps: mailboxes 0 and 2 and phone 1 are filled. The summary has to look
    // past an empty slot, and a fault that means "nobody" has to clear every filled one.
    s.writeText(fields::mailbox, 0, u"ann@example.org");
    s.writeText(fields::mailbox, 2, u"bob@example.org");
    s.writeText(fields::mmsApn, u"mms.example");
    s.writeText(fields::mmsUrl, u"mms.example/mmsc");
    s.writeText(fields::phone, 1, u"+4915112345678");
    return s;
}

std::string told(const CameraSettings& s) {
    return toUtf8(summaryText(summariseCamera(s)));
}

TEST(CameraSummary, TellsTheFactsOfAWholeSetup) {
    const CameraSummary summary = summariseCamera(workingSetup());
    const std::string text = toUtf8(summaryText(summary));
    EXPECT_TRUE(summary.warnings.empty()) << text;
    // The facts are parts of the text, matched to the character, so the two spaces in "HD
    // 1280x720" matter. The text is printed on a miss, since a missing part alone says little.
    for (const char* fact :
         {"sensitivity Medium", "takes 3 Photos at 12M 4032x3024", "a video of 20 seconds at HD  1280x720",
          "without sound", "waits 5 minutes", "Timer 1: it works from 07:30 to 18:00.",
          "Timer 3: it works from 20:00 to 22:15.", "every 01:30:15", "the date, the serial number 0042",
          "the organisation name \"FOREST\"", "asks for its four-digit password", "Its menu is in English",
          "(Manual), APN \"web.example\"",
          "by e-mail through Other (server mail.example.org, port 587, StartTLS)",
          "from cam@example.org, to ann@example.org, bob@example.org",
          "(QVGA) by MMS through the server mms.example/mmsc (APN \"mms.example\") to +4915112345678"})
        EXPECT_NE(text.find(fact), std::string::npos) << fact << "\n" << text;
    EXPECT_EQ(text.find("Timer 2"), std::string::npos) << "a timer that is off works no period";
    EXPECT_EQ(text.find("9753"), std::string::npos) << "the password's digits are not told";
    // One fact a topic at least, in the order the camera meets them.
    std::vector<std::string_view> topics;
    // Neighbouring facts of one topic fold into one entry. A topic that came back later would be
    // entered twice and fail the comparison, so this checks both the order and that topics stay
    // together.
    for (const SummaryFact& f : summary.facts)
        if (topics.empty() || topics.back() != f.topic) topics.push_back(f.topic);
    EXPECT_EQ(topics, (std::vector<std::string_view>{"capture", "interval", "timers", "timeLapse", "stamps",
                                                     "password", "language", "network", "sending"}));
}

TEST(CameraSummary, TellsTheOperatorOfAutoModeAndTheDefaults) {
    CameraSettings s = workingSetup();
    // The country is looked up by name and its position worked out from the iterator, so the test
    // holds when the catalogue is reordered.
    const auto& countries = carrierCatalogue().countries;
    const auto germany = std::find_if(countries.begin(), countries.end(),
                                      [](const CountryEntry& c) { return c.name == u"Germany"; });
    // This has to be fatal: the lines below read through the iterator, and the end of the list
    // holds no country.
    ASSERT_NE(germany, countries.end());
    s.set(fields::apnMode, static_cast<std::uint8_t>(APN_MODE_AUTO));
    s.set(fields::countryIndex, static_cast<std::uint8_t>(germany - countries.begin()));
    // The same index 1 picks the expected name from the catalogue below; change the two together.
    s.set(fields::operatorIndex, 1);
    const std::string name = toUtf8(germany->operators[1].name);
    EXPECT_NE(told(s).find("the preset of Germany / " + name + " (Auto)"), std::string::npos) << told(s);

    CameraSettings fresh;
    applyDefaults(fresh);
    const std::string defaults = told(fresh);
    for (const char* fact :
         {"takes 1 Photo at 5M  2592x1944", "waits 10 seconds", "It works all day", "Time-lapse is off",
          "stamps on each picture: the date.", "asks for no password", "It sends nothing"})
        EXPECT_NE(defaults.find(fact), std::string::npos) << fact << "\n" << defaults;
    // The fresh settings have no recipients typed in, yet they must stay free of warnings: what is
    // missing counts only for a way of sending that is on.
    EXPECT_TRUE(summariseCamera(fresh).warnings.empty())
        << "the defaults send nothing, so nothing is missing";
}

// Each fault alone on the working setup: the one warning it brings, whether check counts it among its
// range errors, and how to mend it in its words.
TEST(CameraSummary, WarnsOfEachThingThatWillNotWork) {
    // The fault changes a working setup in place; the other members are what the single resulting
    // warning must hold.
    struct Case {
        const char* name;
        std::function<void(CameraSettings&)> fault;
        std::string_view code;
        bool outOfRange;
        const char* mend; // part of the warning's text
    };
    // Each fault must leave the rest of the setup valid, because the loop below demands exactly
    // one warning. A value can be wrong without being out of range: a timer stopping at its own
    // start time is a valid time, while hour 25 is not, so the same code "timer" appears with both
    // flags.
    const Case cases[] = {
        {"a provider without a sender account",
         [](CameraSettings& s) {
             // Position 0 is Gmail, which brings its own server, so the empty sender account is
             // the only thing missing.
             s.set(fields::smtpType, 0);
             s.writeText(fields::smtpEmail, u"");
         },
         "noSender", false, "Gmail has no sender account"},
        {"Other without a server", [](CameraSettings& s) { s.writeText(fields::smtpServer, u""); },
         "noSmtpServer", false, "Type the server"},
        {"e-mail without a 4G APN", [](CameraSettings& s) { s.writeText(fields::netApn, u""); }, "noNetApn",
         false, "type the APN"},
        {"e-mail to nobody",
         [](CameraSettings& s) {
             s.writeText(fields::mailbox, 0, u"");
             s.writeText(fields::mailbox, 2, u"");
         },
         "noMailbox", false, "set 4G Status to Off"},
        {"MMS without a server", [](CameraSettings& s) { s.writeText(fields::mmsUrl, u""); }, "noMmsServer",
         false, "type the Url"},
        {"MMS without an APN", [](CameraSettings& s) { s.writeText(fields::mmsApn, u""); }, "noMmsApn", false,
         "MMS APN"},
        {"MMS to nobody", [](CameraSettings& s) { s.writeText(fields::phone, 1, u""); }, "noPhone", false,
         "set MMS Status to Off"},
        {"a video too long", [](CameraSettings& s) { s.set(fields::videoLength, 90); }, "videoLength", false,
         "5 to 60"},
        {"an interval too short", [](CameraSettings& s) { s.set(fields::intervalCode, 2); }, "interval",
         false, "3 seconds"},
        {"a timer that stops as it starts",
         [](CameraSettings& s) {
             // Index 2 starts at 20:00 in the working setup, so this stop makes a period of no
             // length. The text must name it Timer 3.
             s.set(fields::timerStop, 2, packTimeOfDay({20, 0}));
         },
         "timer", false, "Timer 3"},
        {"a timer at no time of day",
         [](CameraSettings& s) {
             s.set(fields::timerStart, 0, packTimeOfDay({25, 0}));
         },
         "timer", true, "hours 0 to 23"},
        {"a time-lapse of zero", [](CameraSettings& s) { s.set(fields::timeLapse, 0); }, "timeLapse", false,
         "above zero"},
        {"a serial digit above 9", [](CameraSettings& s) { s.set(fields::serialDigits, 1, 12); }, "digits",
         true, "Serial No."},
        {"an image size the camera does not know", [](CameraSettings& s) { s.set(fields::imageSize, 9); },
         "outOfRange", true, "imageSize holds 9"},
        {"a Send Via the camera does not know", [](CameraSettings& s) { s.set(fields::sendVia, 7); },
         "outOfRange", true, "sendVia holds 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new setup for each case, so that one fault never adds to the next.
        CameraSettings s = workingSetup();
        c.fault(s);
        const CameraSummary summary = summariseCamera(s);
        // Fatal, because the first warning is read right after it.
        ASSERT_EQ(summary.warnings.size(), 1u) << toUtf8(summaryText(summary));
        const SummaryWarning& w = summary.warnings[0];
        EXPECT_EQ(w.code, c.code);
        EXPECT_EQ(w.outOfRange, c.outOfRange);
        EXPECT_NE(toUtf8(w.text).find(c.mend), std::string::npos) << toUtf8(w.text);
        const std::string text = toUtf8(summaryText(summary));
        // The warnings follow the facts after a blank line and their own heading, one to a line
        // behind a dash.
        EXPECT_NE(text.find("\n\nWhat will not work:\n- " + toUtf8(w.text)), std::string::npos) << text;
        // The 4G setup's OK is told the sending ones alone.
        const bool sending = c.code.starts_with("no");
        // The codes of the sending warnings all begin with "no", from "noSender" to "noPhone". A
        // new code that begins so without being about sending would break this count. An unknown
        // Send Via is out of range and is not among them.
        EXPECT_EQ(sendingWarnings(s).size(), sending ? 1u : 0u);
    }
}

TEST(CameraSummary, SendingSwitchedOffNeedsNothingToSendWith) {
    CameraSettings s = workingSetup();
    // Gmail without a sender would be a fault if e-mail were on. With the texts and recipients
    // emptied as well, either way of sending would warn as soon as it counted as on.
    s.set(fields::smtpType, 0);
    for (const TextField f : {fields::smtpEmail, fields::mmsUrl, fields::mmsApn, fields::netApn})
        s.writeText(f, u"");
    for (std::size_t i = 0; i < 3; ++i) {
        s.writeText(fields::mailbox, i, u"");
        s.writeText(fields::phone, i, u"");
    }
    // Both ways off by their status; then each way chosen away by Send Via with its status still on.
    s.set(fields::netStatus, 2);
    // Position 2 is Off in both status lists.
    s.set(fields::mmsStatus, 2);
    EXPECT_TRUE(summariseCamera(s).warnings.empty()) << told(s);
    EXPECT_NE(told(s).find("It sends nothing"), std::string::npos);
    // MMS is on again by its status, but Send Via leaves it out, and e-mail is still off by its
    // own status. The empty MMS server, APN and phones must not be warned of.
    s.set(fields::mmsStatus, 0);
    s.set(fields::sendVia, static_cast<std::uint8_t>(SEND_VIA_SMTP));
    EXPECT_TRUE(summariseCamera(s).warnings.empty()) << told(s);
    // The mirror of the step before: e-mail is on by its status but left out by Send Via, while
    // MMS is chosen but off.
    s.set(fields::netStatus, 0);
    s.set(fields::sendVia, static_cast<std::uint8_t>(SEND_VIA_MMS));
    s.set(fields::mmsStatus, 2);
    EXPECT_TRUE(summariseCamera(s).warnings.empty()) << told(s);
}

} // namespace
