// SPDX-License-Identifier: Apache-2.0
// The nineteen texts of the 4G setup, declared once: each text's edit, its field of the settings image
// (whose width limits the edit), its held text, its group, how the setup cleans it up before storing it
// and which preset value fills it. The dialog's data exchange, reading and writing the image, the
// clean-up, applying a preset and tarnwick-cfg all walk this table; the compile-time checks below keep
// it honest. A new text is its field (settings/field_table.h), one control id, one member of MmsTexts
// and one row here, and its control in the template (resources/template_135.cpp). The lists of the
// setup are in mms_lists.h.
//
//   mms_ids::                      the controls of template 135 that the setup addresses
//   MmsTexts                       the held texts, one member per row
//   MmsGroup                       the groups of controls that are enabled and disabled together
//   TextCleanUp                    what the setup's OK removes from a text
//   MmsTextRow, MMS_TEXTS          the rows, in the order of the data exchange
//   mmsTextRow(held)               a row by its held text (constexpr)
#pragma once

#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "settings/field_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Controls of template 135 that the setup addresses.
namespace mms_ids {
inline constexpr int MMS_APN = 1081;
inline constexpr int MMS_ACCOUNT = 1083;
inline constexpr int MMS_PASSWORD = 1064;
inline constexpr int NET_APN = 1105;
inline constexpr int NET_ACCOUNT = 1107;
inline constexpr int NET_PASSWORD = 1067;
inline constexpr int MMS_URL = 1085;
inline constexpr int MMS_PROXY_IP = 1087;
inline constexpr int MMS_PROXY_PORT = 1119;
inline constexpr int PHONE1 = 1089;
inline constexpr int PHONE2 = 1093;
inline constexpr int PHONE3 = 1095;
inline constexpr int MAILBOX1 = 1091;
inline constexpr int MAILBOX2 = 1097;
inline constexpr int MAILBOX3 = 1099;
inline constexpr int SMTP_PASSWORD = 1102;
inline constexpr int SMTP_PORT = 1139;
inline constexpr int SMTP_SERVER = 1137;
inline constexpr int SMTP_EMAIL = 1143;
inline constexpr int MODE = 1122;
inline constexpr int COUNTRY = 1124;
inline constexpr int OPERATOR = 1126;
inline constexpr int SMTP_TYPE = 1142;
inline constexpr int SMTP_ENCRYPT = 1145;
inline constexpr int SEND_VIA = 1147;
inline constexpr int MMS_STATUS = 1023;
inline constexpr int NET_STATUS = 1024;
inline constexpr int FIND_APN = 1149;       // opens the provider-database search
inline constexpr int SENDER_ACCOUNT = 1150; // stores a built-in provider's sender account
} // namespace mms_ids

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
inline constexpr std::size_t MMS_GROUP_COUNT = static_cast<std::size_t>(MmsGroup::Smtp) + 1;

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
    return std::to_array<MmsTextRow>({
        // edit              field                  held                      group       clean-up    col provider      exchanged
        {mms_ids::MMS_APN,        f("mmsApn"),       0, &MmsTexts::mmsApn,       G::Mms,     C::Spaces,  1, nullptr,       true},
        {mms_ids::MMS_ACCOUNT,    f("mmsAccount"),   0, &MmsTexts::mmsAccount,   G::Mms,     C::Spaces,  2, nullptr,       true},
        {mms_ids::MMS_PASSWORD,   f("mmsPassword"),  0, &MmsTexts::mmsPassword,  G::Mms,     C::Spaces,  3, nullptr,       true},
        {mms_ids::NET_APN,        f("netApn"),       0, &MmsTexts::netApn,       G::Net,     C::Spaces,  4, nullptr,       true},
        {mms_ids::NET_ACCOUNT,    f("netAccount"),   0, &MmsTexts::netAccount,   G::Net,     C::Spaces,  5, nullptr,       true},
        {mms_ids::NET_PASSWORD,   f("netPassword"),  0, &MmsTexts::netPassword,  G::Net,     C::Spaces,  6, nullptr,       true},
        {mms_ids::MMS_URL,        f("mmsUrl"),       0, &MmsTexts::mmsUrl,       G::Mms,     C::Url,     7, nullptr,       true},
        {mms_ids::MMS_PROXY_IP,   f("mmsProxyIp"),   0, &MmsTexts::mmsProxyIp,   G::Mms,     C::ProxyIp, 8, nullptr,       true},
        {mms_ids::PHONE1,         f("phone"),        0, &MmsTexts::phone1,       G::Phone,   C::Spaces,  0, nullptr,       true},
        {mms_ids::MAILBOX1,       f("mailbox"),      0, &MmsTexts::mailbox1,     G::Mailbox, C::Mailbox, 0, nullptr,       true},
        {mms_ids::MMS_PROXY_PORT, f("mmsProxyPort"), 0, &MmsTexts::mmsProxyPort, G::Mms,     C::Spaces,  9, nullptr,       true},
        {mms_ids::PHONE2,         f("phone"),        1, &MmsTexts::phone2,       G::Phone,   C::Spaces,  0, nullptr,       true},
        {mms_ids::PHONE3,         f("phone"),        2, &MmsTexts::phone3,       G::Phone,   C::Spaces,  0, nullptr,       true},
        {mms_ids::MAILBOX2,       f("mailbox"),      1, &MmsTexts::mailbox2,     G::Mailbox, C::Mailbox, 0, nullptr,       true},
        {mms_ids::MAILBOX3,       f("mailbox"),      2, &MmsTexts::mailbox3,     G::Mailbox, C::Mailbox, 0, nullptr,       true},
        // Masked for a built-in provider, so the dialog sets and reads this box itself.
        {mms_ids::SMTP_PASSWORD,  f("smtpPassword"), 0, &MmsTexts::smtpPassword, G::Smtp,    C::Spaces,  0, &P::password,  false},
        {mms_ids::SMTP_PORT,      f("smtpPort"),     0, &MmsTexts::smtpPort,     G::Smtp,    C::Spaces,  0, &P::port,      true},
        {mms_ids::SMTP_SERVER,    f("smtpServer"),   0, &MmsTexts::smtpServer,   G::Smtp,    C::Spaces,  0, &P::server,    true},
        {mms_ids::SMTP_EMAIL,     f("smtpEmail"),    0, &MmsTexts::smtpEmail,    G::Smtp,    C::Spaces,  0, &P::account,   true},
    });
}();
// clang-format on

// The row of a held text. Used in constant expressions, where a member without a row fails to compile.
constexpr const MmsTextRow& mmsTextRow(std::u16string MmsTexts::*held) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.held == held) return row;
    throw "no row for that held text";
}

namespace mms_texts_detail {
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

// Every operator value column (from 1 on) fills exactly one text, and only network texts: Auto mode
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

// An operator column fills the text of the settings field it is named after, whose width
// operatorColumnWidth gives.
constexpr bool operatorColumnsFillTheirFields() {
    for (std::size_t column = 1; column < OPERATOR_COLUMN_COUNT; ++column)
        if (rowOfColumn(column).info != &fieldInfo(OPERATOR_COLUMNS[column].name)) return false;
    return true;
}

// A mail provider fills exactly the texts of the SMTP group.
constexpr bool providerValuesComplete() {
    for (const MmsTextRow& row : MMS_TEXTS)
        if ((row.group == MmsGroup::Smtp) != (row.provider != nullptr)) return false;
    return true;
}

} // namespace mms_texts_detail

namespace mms_texts_detail {
constexpr const FieldInfo* fieldOfProviderValue(std::u16string MailProviderPreset::*value) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.provider == value) return row.info;
    return nullptr;
}
} // namespace mms_texts_detail

static_assert(sizeof(MmsTexts) == MMS_TEXTS.size() * sizeof(std::u16string), "one row per held text");
static_assert(mms_texts_detail::rowsDistinct(),
              "every row has its own edit, held text, field element, operator column and provider value");
static_assert(mms_texts_detail::fieldsAreTexts(), "every row is an element of a text field");
static_assert(mms_texts_detail::operatorColumnsComplete(),
              "the operator columns from 1 on fill the network texts");
static_assert(mms_texts_detail::operatorColumnsFillTheirFields(),
              "an operator column fills the text of the field it is named after");
static_assert(mms_texts_detail::operatorColumnsInTableOrder(), "network texts in the order of their columns");
static_assert(mms_texts_detail::providerValuesComplete(), "a mail provider fills the SMTP texts");
static_assert(mms_texts_detail::fieldOfProviderValue(&MailProviderPreset::account) == &SENDER_ACCOUNT_FIELD &&
                  mms_texts_detail::fieldOfProviderValue(&MailProviderPreset::password) ==
                      &SENDER_PASSWORD_FIELD,
              "the sender account and password end in the fields the accounts file is checked against");
