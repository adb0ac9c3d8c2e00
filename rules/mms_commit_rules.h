// SPDX-License-Identifier: Apache-2.0
// The rules of the 4G setup that do not depend on a window: how the texts of MMS_TEXTS
// (rules/mms_texts.h) are read from the settings image, filled from a preset, cleaned up
// before they are stored (spaces and separators removed), and how they and the positions of the lists
// of MMS_LISTS (rules/mms_lists.h) are stored by the setup's OK. Each walks its table.
//
//   SMTP_PASSWORD_MASK             what the password box shows for a built-in mail provider
//   readMmsTexts(s), readMmsText(s, row)
//                                  the texts (or one) as the image holds them
//   setNetworkTextsFrom(texts, p)  the nine network texts from an operator preset
//   setSmtpTextsFrom(texts, row)   the four SMTP texts from a mail-provider row
//   removeAll, withoutSpaces, normaliseMmsUrl, normaliseProxyIp, normaliseMailbox
//   cleanedUp(row, text)           one text cleaned up by its row's rule
//   settledCleanUp(row, text)      cleanedUp again until it changes nothing: what the text becomes once
//                                  the setup's OK has been pressed on it as often as that changes it
//   normaliseMmsTexts(texts)       every text cleaned up as it is stored
//   storeMmsText(s, row, text)     one text cleaned up and written into its field, cut to its width
//   writeMmsTexts(s, texts)        the nineteen texts into the image, each cut to its field's width
//   selectionByte, selectionUint32 a list position as a field stores it (no selection, -1: 255 or all bits)
//   storedPosition(s, row)         the position a list's stored value selects; NO_SELECTION beyond it
//   MmsListSelections, storeListSelections(s, sel)
//                                  the positions of the lists of MMS_LISTS, by MmsList
//   storeCarrierChoice(s, apnMode, country, operator)
//   MmsChoices, commitMmsSetup(s, texts, choices)
//                                  everything the setup's OK stores, in its order
//   firstUnheldMmsText(texts, choices)
//                                  a text OK would store with a character its field cannot hold
#pragma once

#include "rules/mms_lists.h"
#include "rules/mms_texts.h"
#include "settings/camera_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::u16string_view SMTP_PASSWORD_MASK = u"******";

MmsTexts readMmsTexts(const CameraSettings& s);
std::u16string readMmsText(const CameraSettings& s, const MmsTextRow& row);

// Only the held texts: what the edits show is the window's business.
void setNetworkTextsFrom(MmsTexts& texts, const OperatorPreset& preset);
void setSmtpTextsFrom(MmsTexts& texts, const MailProviderPreset& row);

// Every occurrence of c removed.
std::u16string removeAll(std::u16string_view text, char16_t c);
std::u16string withoutSpaces(std::u16string_view text);
// Spaces, then every "/" at the start, then one leading lower-case "http://" (a capitalised scheme
// stays: the camera compares it as it is).
std::u16string normaliseMmsUrl(std::u16string_view url);
// Spaces, then ":" — an address typed with its port keeps the port digits right after it.
std::u16string normaliseProxyIp(std::u16string_view ip);
// Spaces, then ";", then ",": the camera takes one address per mailbox field.
std::u16string normaliseMailbox(std::u16string_view mailbox);
std::u16string cleanedUp(const MmsTextRow& row, std::u16string_view text);
// (The MMS server's rule is the only one that a second pass can change: "http:///x" is "/x", then "x".)
std::u16string settledCleanUp(const MmsTextRow& row, std::u16string_view text);
void normaliseMmsTexts(MmsTexts& texts);

// The field is zero-filled and receives at most its width in characters. The fields do not overlap, so
// the order in which texts are written does not matter.
void storeMmsText(CameraSettings& s, const MmsTextRow& row, std::u16string_view text);
void writeMmsTexts(CameraSettings& s, const MmsTexts& texts);

// A list position as a byte or 32-bit field keeps it: two's complement, so no selection is 255 or
// 0xFFFFFFFF.
std::uint8_t selectionByte(int position);
std::uint32_t selectionUint32(int position);

int storedPosition(const CameraSettings& s, const MmsListRow& row);

// By MmsList; NO_SELECTION for a list without one.
using MmsListSelections = std::array<int, MMS_LISTS.size()>;
void storeListSelections(CameraSettings& s, const MmsListSelections& sel);

// Only in Auto mode do the carrier lists show catalogue positions; in any other mode the stored choice
// stays for the next time Auto is picked.
void storeCarrierChoice(CameraSettings& s, int apnMode, int country, int op);

// The setup's lists and its SMTP password box when OK is pressed.
struct MmsChoices {
    MmsListSelections lists{};
    int smtpType = NO_SELECTION;
    int country = NO_SELECTION;
    int op = NO_SELECTION;
    std::u16string passwordBox; // what edit 1102 shows
};
// The list selections; the password from its box only for "Other" (a provider keeps its row's own
// password, never the mask the box shows); the carrier choice in Auto mode; then every held text
// cleaned up (in place, as the setup holds them afterwards) and written.
void commitMmsSetup(CameraSettings& s, MmsTexts& texts, const MmsChoices& choices);

// The first text, in table order, that the setup's OK would store with a character its field does not
// hold (the SMTP password as OK takes it), with that character, a view into texts or choices; no row
// when every text can be stored.
struct UnheldMmsText {
    const MmsTextRow* row = nullptr;
    std::u16string_view character;
};
UnheldMmsText firstUnheldMmsText(const MmsTexts& texts, const MmsChoices& choices);
