// SPDX-License-Identifier: Apache-2.0
// The nineteen texts of the 4G setup, declared once: each text's edit, its field of the settings image
// (whose width limits the edit), its held text, its group, how the setup cleans it up before storing it
// and which preset value fills it. The dialog's data exchange, reading and writing the image, the
// clean-up, applying a preset and tarnwick-cfg all walk this table; the compile-time checks below keep
// it honest. A new text is one member of MmsTexts, one row here and its control in the template.
//
//   IDC_*                          the controls of template 135 that the setup addresses
//   MmsTexts                       the held texts, one member per row
//   MmsGroup                       the groups of controls that are enabled and disabled together
//   TextCleanUp                    what the setup's OK removes from a text
//   MmsTextRow, MMS_TEXTS          the rows, in the order of the data exchange
//   mmsTextRow(held)               a row by its held text (constexpr)
//   MMS_GROUP, NET_GROUP, NETWORK_EDITS, PHONE_GROUP, MAILBOX_GROUP, SMTP_GROUP
//                                  edits (and the Encrypt list) of a group, in table order; NETWORK_EDITS
//                                  the nine in the order of an operator preset's columns 1 to 9
//   operatorColumnWidth(column)    the width of the field an operator preset column ends in
//   mailProviderValueWidth(value)  the width of the field a mail-provider value ends in
#pragma once

#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "settings/field_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Controls of template 135 that the setup addresses.
inline constexpr int IDC_MMS_APN = 1081;
inline constexpr int IDC_MMS_ACCOUNT = 1083;
inline constexpr int IDC_MMS_PASSWORD = 1064;
inline constexpr int IDC_NET_APN = 1105;
inline constexpr int IDC_NET_ACCOUNT = 1107;
inline constexpr int IDC_NET_PASSWORD = 1067;
inline constexpr int IDC_MMS_URL = 1085;
inline constexpr int IDC_MMS_PROXY_IP = 1087;
inline constexpr int IDC_MMS_PROXY_PORT = 1119;
inline constexpr int IDC_PHONE1 = 1089;
inline constexpr int IDC_PHONE2 = 1093;
inline constexpr int IDC_PHONE3 = 1095;
inline constexpr int IDC_MAILBOX1 = 1091;
inline constexpr int IDC_MAILBOX2 = 1097;
inline constexpr int IDC_MAILBOX3 = 1099;
inline constexpr int IDC_SMTP_PASSWORD = 1102;
inline constexpr int IDC_SMTP_PORT = 1139;
inline constexpr int IDC_SMTP_SERVER = 1137;
inline constexpr int IDC_SMTP_EMAIL = 1143;
inline constexpr int IDC_MODE = 1122;
inline constexpr int IDC_COUNTRY = 1124;
inline constexpr int IDC_OPERATOR = 1126;
inline constexpr int IDC_SMTP_TYPE = 1142;
inline constexpr int IDC_SMTP_ENCRYPT = 1145;
inline constexpr int IDC_SEND_VIA = 1147;
inline constexpr int IDC_MMS_STATUS = 1023;
inline constexpr int IDC_NET_STATUS = 1024;

// The texts the setup holds besides what its edits show, one per row of MMS_TEXTS.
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

enum class MmsGroup : std::uint8_t {
    Mms,     // box "MMS APN" and box "Server for MMS"
    Net,     // box "4G Network Settings"
    Phone,   // recipient phones
    Mailbox, // recipient mailboxes
    Smtp,    // the sender's server, with the Encrypt list
};
inline constexpr std::size_t MMS_GROUP_COUNT = 5;

enum class TextCleanUp : std::uint8_t {
    Spaces,  // every space
    Url,     // spaces, then every "/" at the start, then one leading lower-case "http://"
    ProxyIp, // spaces, then every ":"
    Mailbox, // spaces, then every ";", then every ","
};

struct MmsTextRow {
    int id;                                       // its edit
    const FieldInfo* info;                        // its field
    std::size_t element;                          // its element of an array field (phone, mailbox)
    std::u16string MmsTexts::*held;               // its held text
    MmsGroup group;                               // enabled and disabled with these
    TextCleanUp cleanUp;                          // as the setup's OK stores it
    std::size_t operatorColumn;                   // the OperatorPreset column that fills it; 0: none
    std::u16string MailProviderPreset::*provider; // the mail-provider value that fills it; or nullptr
    bool exchanged;                               // false: the dialog sets and reads its edit itself

    constexpr std::size_t width() const { return info->width; }
    constexpr std::size_t offset() const { return info->offset + element * info->width; }
};

namespace mms_texts_detail {
using G = MmsGroup;
using C = TextCleanUp;
using P = MailProviderPreset;
constexpr const FieldInfo* f(std::string_view name) {
    return &fieldInfo(name);
}
} // namespace mms_texts_detail

// clang-format off
inline constexpr std::array MMS_TEXTS = [] {
    using namespace mms_texts_detail;
    return std::array<MmsTextRow, 19>{{
        // edit              field                  held                      group       clean-up    col provider      exchanged
        {IDC_MMS_APN,        f("mmsApn"),       0, &MmsTexts::mmsApn,       G::Mms,     C::Spaces,  1, nullptr,       true},
        {IDC_MMS_ACCOUNT,    f("mmsAccount"),   0, &MmsTexts::mmsAccount,   G::Mms,     C::Spaces,  2, nullptr,       true},
        {IDC_MMS_PASSWORD,   f("mmsPassword"),  0, &MmsTexts::mmsPassword,  G::Mms,     C::Spaces,  3, nullptr,       true},
        {IDC_NET_APN,        f("netApn"),       0, &MmsTexts::netApn,       G::Net,     C::Spaces,  4, nullptr,       true},
        {IDC_NET_ACCOUNT,    f("netAccount"),   0, &MmsTexts::netAccount,   G::Net,     C::Spaces,  5, nullptr,       true},
        {IDC_NET_PASSWORD,   f("netPassword"),  0, &MmsTexts::netPassword,  G::Net,     C::Spaces,  6, nullptr,       true},
        {IDC_MMS_URL,        f("mmsUrl"),       0, &MmsTexts::mmsUrl,       G::Mms,     C::Url,     7, nullptr,       true},
        {IDC_MMS_PROXY_IP,   f("mmsProxyIp"),   0, &MmsTexts::mmsProxyIp,   G::Mms,     C::ProxyIp, 8, nullptr,       true},
        {IDC_PHONE1,         f("phone"),        0, &MmsTexts::phone1,       G::Phone,   C::Spaces,  0, nullptr,       true},
        {IDC_MAILBOX1,       f("mailbox"),      0, &MmsTexts::mailbox1,     G::Mailbox, C::Mailbox, 0, nullptr,       true},
        {IDC_MMS_PROXY_PORT, f("mmsProxyPort"), 0, &MmsTexts::mmsProxyPort, G::Mms,     C::Spaces,  9, nullptr,       true},
        {IDC_PHONE2,         f("phone"),        1, &MmsTexts::phone2,       G::Phone,   C::Spaces,  0, nullptr,       true},
        {IDC_PHONE3,         f("phone"),        2, &MmsTexts::phone3,       G::Phone,   C::Spaces,  0, nullptr,       true},
        {IDC_MAILBOX2,       f("mailbox"),      1, &MmsTexts::mailbox2,     G::Mailbox, C::Mailbox, 0, nullptr,       true},
        {IDC_MAILBOX3,       f("mailbox"),      2, &MmsTexts::mailbox3,     G::Mailbox, C::Mailbox, 0, nullptr,       true},
        // Masked for a built-in provider, so the dialog sets and reads this box itself.
        {IDC_SMTP_PASSWORD,  f("smtpPassword"), 0, &MmsTexts::smtpPassword, G::Smtp,    C::Spaces,  0, &P::password,  false},
        {IDC_SMTP_PORT,      f("smtpPort"),     0, &MmsTexts::smtpPort,     G::Smtp,    C::Spaces,  0, &P::port,      true},
        {IDC_SMTP_SERVER,    f("smtpServer"),   0, &MmsTexts::smtpServer,   G::Smtp,    C::Spaces,  0, &P::server,    true},
        {IDC_SMTP_EMAIL,     f("smtpEmail"),    0, &MmsTexts::smtpEmail,    G::Smtp,    C::Spaces,  0, &P::account,   true},
    }};
}();
// clang-format on

// The row of a held text. Used in constant expressions, where a member without a row fails to compile.
constexpr const MmsTextRow& mmsTextRow(std::u16string MmsTexts::*held) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.held == held) return row;
    throw "no row for that held text";
}

namespace mms_texts_detail {
constexpr std::size_t countIn(MmsGroup g) {
    std::size_t n = 0;
    for (const MmsTextRow& row : MMS_TEXTS)
        n += row.group == g ? 1 : 0;
    return n;
}

template <MmsGroup G> constexpr std::array<int, countIn(G)> editsOf() {
    std::array<int, countIn(G)> ids{};
    std::size_t n = 0;
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.group == G) ids[n++] = row.id;
    return ids;
}

constexpr std::size_t operatorColumns() {
    std::size_t n = 0;
    for (const MmsTextRow& row : MMS_TEXTS)
        n += row.operatorColumn != 0 ? 1 : 0;
    return n;
}

constexpr const MmsTextRow& rowOfColumn(std::size_t column) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn == column) return row;
    throw "no row for that operator column";
}

constexpr bool rowsDistinct() {
    for (std::size_t i = 0; i < MMS_TEXTS.size(); ++i)
        for (std::size_t j = i + 1; j < MMS_TEXTS.size(); ++j) {
            const MmsTextRow& a = MMS_TEXTS[i];
            const MmsTextRow& b = MMS_TEXTS[j];
            if (a.id == b.id || a.held == b.held || (a.info == b.info && a.element == b.element))
                return false;
            if (a.operatorColumn != 0 && a.operatorColumn == b.operatorColumn) return false;
            if (a.provider && a.provider == b.provider) return false;
        }
    return true;
}

constexpr bool fieldsAreTexts() {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.info->kind != FieldKind::Text || row.element >= row.info->count) return false;
    return true;
}

// Every operator value column (1 to 9) fills exactly one text, and only network texts: Auto mode
// fills the network boxes and nothing else.
constexpr bool operatorColumnsComplete() {
    for (const MmsTextRow& row : MMS_TEXTS) {
        if (row.operatorColumn >= OPERATOR_COLUMN_COUNT) return false;
        const bool network = row.group == MmsGroup::Mms || row.group == MmsGroup::Net;
        if (network != (row.operatorColumn != 0)) return false;
    }
    return operatorColumns() == OPERATOR_COLUMN_COUNT - 1;
}

// The network texts come in the order of the columns that fill them, so that walking the table sets
// them in that order.
constexpr bool operatorColumnsInTableOrder() {
    std::size_t last = 0;
    for (const MmsTextRow& row : MMS_TEXTS) {
        if (row.operatorColumn == 0) continue;
        if (row.operatorColumn != last + 1) return false;
        last = row.operatorColumn;
    }
    return true;
}

// A mail provider fills exactly the texts of the SMTP group.
constexpr bool providerValuesComplete() {
    for (const MmsTextRow& row : MMS_TEXTS)
        if ((row.group == MmsGroup::Smtp) != (row.provider != nullptr)) return false;
    return true;
}

template <std::size_t N> constexpr std::array<int, N + 1> withEncrypt(const std::array<int, N>& edits) {
    std::array<int, N + 1> ids{IDC_SMTP_ENCRYPT};
    for (std::size_t i = 0; i < N; ++i)
        ids[i + 1] = edits[i];
    return ids;
}
} // namespace mms_texts_detail

inline constexpr auto MMS_GROUP = mms_texts_detail::editsOf<MmsGroup::Mms>();
inline constexpr auto NET_GROUP = mms_texts_detail::editsOf<MmsGroup::Net>();
inline constexpr auto PHONE_GROUP = mms_texts_detail::editsOf<MmsGroup::Phone>();
inline constexpr auto MAILBOX_GROUP = mms_texts_detail::editsOf<MmsGroup::Mailbox>();
inline constexpr auto SMTP_GROUP = mms_texts_detail::withEncrypt(mms_texts_detail::editsOf<MmsGroup::Smtp>());
inline constexpr auto NETWORK_EDITS = [] {
    std::array<int, mms_texts_detail::operatorColumns()> ids{};
    for (std::size_t column = 1; column <= ids.size(); ++column)
        ids[column - 1] = mms_texts_detail::rowOfColumn(column).id;
    return ids;
}();

// Operator preset columns 1 to 9; column 0, the display name, ends in no field.
constexpr std::size_t operatorColumnWidth(std::size_t column) {
    return mms_texts_detail::rowOfColumn(column).width();
}

constexpr std::size_t mailProviderValueWidth(std::u16string MailProviderPreset::*value) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.provider == value) return row.width();
    throw "no text takes that mail-provider value";
}

static_assert(sizeof(MmsTexts) == MMS_TEXTS.size() * sizeof(std::u16string), "one row per held text");
static_assert(mms_texts_detail::rowsDistinct(),
              "every row has its own edit, held text, field element, operator column and provider value");
static_assert(mms_texts_detail::fieldsAreTexts(), "every row is an element of a text field");
static_assert(mms_texts_detail::operatorColumnsComplete(), "operator columns 1 to 9 fill the network texts");
static_assert(mms_texts_detail::operatorColumnsInTableOrder(), "network texts in the order of their columns");
static_assert(mms_texts_detail::providerValuesComplete(), "a mail provider fills the SMTP texts");
