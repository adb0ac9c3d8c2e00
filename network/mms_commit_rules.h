// The rules of the 4G setup that do not depend on a window: the fixed list entries, the texts the
// setup holds, how they are read from the settings image, how they are cleaned up before they are
// stored (spaces and separators removed), and how they and the list positions are stored.
//
//   MODE_ENTRIES, ENCRYPT_ENTRIES, SEND_VIA_ENTRIES, MMS_STATUS_ENTRIES, NET_STATUS_ENTRIES
//                                  the fixed lists, in list order (position = stored value)
//   MANUAL_CARRIER_ENTRY           the single Country and Operator entry in Manual mode
//   SMTP_PASSWORD_MASK             what the password box shows for a built-in mail provider
//   MmsTexts                       the twenty texts of the setup
//   readMmsTexts(s)                the texts as the image holds them
//   removeAll, withoutSpaces, normaliseMmsUrl, normaliseProxyIp, normaliseMailbox
//   normaliseMmsTexts(texts)       every text cleaned up as it is stored
//   writeMmsTexts(s, texts)        the twenty texts into the image, each cut to its field's width
//   selectionByte, selectionUint32 a list position as a field stores it (no selection, -1: 255 or all bits)
//   MmsListSelections, storeListSelections(s, sel)
//   storeCarrierChoice(s, apnMode, country, operator)
#pragma once

#include "settings/camera_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::array<std::u16string_view, 2> MODE_ENTRIES = {u"Auto", u"Manual"};
inline constexpr std::array<std::u16string_view, 3> ENCRYPT_ENTRIES = {u"No SSL", u"SSL", u"StartTLS"};
inline constexpr std::array<std::u16string_view, 3> SEND_VIA_ENTRIES = {u"SMTP", u"MMS", u"BOTH"};
inline constexpr std::array<std::u16string_view, 3> MMS_STATUS_ENTRIES = {u"VGA", u"QVGA", u"Off"};
inline constexpr std::array<std::u16string_view, 3> NET_STATUS_ENTRIES = {u"Original Image", u"VGA Video",
                                                                          u"Off"};
inline constexpr std::u16string_view MANUAL_CARRIER_ENTRY = u"Other";
inline constexpr std::u16string_view SMTP_PASSWORD_MASK = u"******";

// Positions in the lists above; a list without a selection reports NO_SELECTION.
inline constexpr int NO_SELECTION = -1;
inline constexpr int APN_MODE_AUTO = 0;
inline constexpr int APN_MODE_MANUAL = 1;
inline constexpr int SEND_VIA_SMTP = 0;
inline constexpr int SEND_VIA_MMS = 1;
inline constexpr int SEND_VIA_BOTH = 2;

// The texts of the 4G setup, one per text field of the image, declared in the dialog's field order.
struct MmsTexts {
    std::u16string mmsApn;
    std::u16string mmsAccount;
    std::u16string mmsPassword;
    std::u16string netApn;
    std::u16string netAccount;
    std::u16string netPassword;
    std::u16string mmsUrl;
    std::u16string mmsProxyIp;
    std::u16string phone1;
    std::u16string mailbox1;
    std::u16string mmsProxyPort;
    std::u16string phone2;
    std::u16string phone3;
    std::u16string mailbox2;
    std::u16string mailbox3;
    std::u16string smtpPassword;
    std::u16string smtpPort;
    std::u16string smtpServer;
    std::u16string smtpEmail;

    bool operator==(const MmsTexts&) const = default;
};

MmsTexts readMmsTexts(const CameraSettings& s);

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
void normaliseMmsTexts(MmsTexts& texts);

// In the image's order: mmsApn, netApn, mmsAccount, netAccount, mmsPassword, netPassword, mmsUrl,
// mmsProxyIp, mmsProxyPort, smtpServer, smtpPort, smtpEmail, smtpPassword, phone 0..2, mailbox 0..2.
// Each field is zero-filled and receives at most its width in characters.
void writeMmsTexts(CameraSettings& s, const MmsTexts& texts);

// A list position as a byte or 32-bit field keeps it: two's complement, so no selection is 255 or
// 0xFFFFFFFF.
std::uint8_t selectionByte(int position);
std::uint32_t selectionUint32(int position);

struct MmsListSelections {
    int smtpEncrypt = NO_SELECTION;
    int smtpType = NO_SELECTION;
    int apnMode = NO_SELECTION;
    int sendVia = NO_SELECTION;
    int mmsStatus = NO_SELECTION;
    int netStatus = NO_SELECTION;
};
void storeListSelections(CameraSettings& s, const MmsListSelections& sel);

// Only in Auto mode do the carrier lists show catalogue positions; in any other mode the stored choice
// stays for the next time Auto is picked.
void storeCarrierChoice(CameraSettings& s, int apnMode, int country, int op);
