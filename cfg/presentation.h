// SPDX-License-Identifier: Apache-2.0
// How the windows present each known field: which control shows it and, for the lists, with which
// entries. One lookup serves showing a field and changing it, so the two cannot drift apart.
//
//   Shown                  the kind of control (or rule) that shows a field
//   Presentation           that kind, with the list's entries for Shown::List
//   presentationOf(e)      for any element of fieldElements()
//   isSecret(e)            passwords, masked unless asked for
#pragma once

#include "cfg/field_elements.h"

#include <span>
#include <string_view>

enum class Shown {
    List,         // a drop-down list of fixed entries: the value is a position
    MirrorList,   // shotNumberMirror: saved equal to shotNumber, never read
    NotShown,     // no window shows or edits it
    Number,       // a number box (videoLength)
    Interval,     // the interval's number box and unit list (intervalCode)
    Switch,       // an On/Off radio pair: 0 on, anything else off
    TimerFlag,    // a timer's "ON" check box: 0 on, anything else off
    TimeOfDay,    // hours and minutes boxes of a timer
    TimeLapse,    // hours, minutes and seconds boxes
    Digits,       // the four-digit text of the password or serial-number dialog
    Text,         // a text edit
    MailProvider, // the SMTP "Type" list of mail-provider presets
    Country,      // the carrier "Country" list (Auto mode)
    Operator,     // the carrier "Operator" list (Auto mode)
};

struct Presentation {
    Shown shown;
    std::span<const std::u16string_view> entries; // Shown::List and Shown::MirrorList
};

Presentation presentationOf(const FieldElement& e);
bool isSecret(const FieldElement& e);
