// SPDX-License-Identifier: Apache-2.0
// The fixed lists of the 4G setup, declared once: each list's control, the field that stores its
// position, the group it is enabled with, and its entries in list order with what each entry switches.
// A stored value is the position of an entry; a list without a selection stores -1 (255 in a byte
// field). The dialog fills, reads and commits its lists by walking MMS_LISTS; the enabling steps
// (mms_enabling.h), tarnwick-cfg and the fuzz script read the same rows. A new entry is one line in its
// list below; a new list is one list below, one row of MMS_LISTS, its field and its control.
//
//   GroupSet, groupSet(...)        a set of MmsGroup
//   MmsEntry                       an entry: its text, whether it fills the network texts from the
//                                  operator preset (Mode), the groups it sends through (Send Via)
//   MODE_ENTRIES, ENCRYPT_ENTRIES, SEND_VIA_ENTRIES, MMS_STATUS_ENTRIES, NET_STATUS_ENTRIES
//                                  the entry texts of each list, in list order
//   MmsList, MmsListRow, MMS_LISTS the lists (rows of rules/field_list_row.h, with what each entry
//                                  switches and the group), in the order the opening fills them
//   mmsList(which), mmsListOf(info) a row by its list, or by the field that stores it
//   APN_MODE_AUTO, APN_MODE_MANUAL, SEND_VIA_SMTP, SEND_VIA_MMS, SEND_VIA_BOTH
//                                  positions of named entries, found by their texts: the entry to
//                                  store, never what a stored position means (ask the two below)
//   modeFillsFromPreset(mode), modeTypedByUser(mode), sendViaChannels(sendVia)
//                                  what a Mode or Send Via position (or NO_SELECTION) means
//   switchesOtherControls(row)     whether an entry of the list switches other controls
//   MANUAL_CARRIER_ENTRY           the single Country and Operator entry when Mode is typed by the user
//   controlsOf<G>(), MMS_GROUP, NET_GROUP, PHONE_GROUP, MAILBOX_GROUP, SMTP_GROUP, NETWORK_EDITS
//                                  the controls of a group: its lists, then its edits in table order;
//                                  NETWORK_EDITS the nine in the order of an operator preset's columns
#pragma once

#include "language/translation.h"
#include "rules/field_list_row.h"
#include "rules/mms_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// A list position; a list without a selection reports NO_SELECTION.
inline constexpr int NO_SELECTION = -1;

class GroupSet {
  public:
    constexpr GroupSet() = default;
    constexpr GroupSet(std::initializer_list<MmsGroup> groups) {
        for (MmsGroup g : groups)
            bits_ |= bit(g);
    }
    constexpr bool has(MmsGroup g) const { return (bits_ & bit(g)) != 0; }
    constexpr bool operator==(const GroupSet&) const = default;
    static constexpr GroupSet all() {
        GroupSet s;
        s.bits_ = (1u << MMS_GROUP_COUNT) - 1;
        return s;
    }

  private:
    static constexpr std::uint8_t bit(MmsGroup g) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(g));
    }
    std::uint8_t bits_ = 0;
};

struct MmsEntry {
    std::u16string_view text;
    // Mode: the carrier lists show the catalogue and the chosen operator's preset fills the network texts,
    // which cannot be typed; otherwise the user types them.
    bool fillsFromPreset = false;
    // Send Via: the groups the camera sends through; the others are disabled (recipients emptied).
    GroupSet channels = GroupSet::all();
};

namespace mms_lists_detail {
using G = MmsGroup;
inline constexpr bool FROM_PRESET = true;

// clang-format off
inline constexpr MmsEntry MODE[] = {
    {u"Auto", FROM_PRESET},
    {u"Manual"},
};
inline constexpr MmsEntry ENCRYPT[] = {
    {u"No SSL"},
    {u"SSL"},
    {u"StartTLS"},
};
inline constexpr MmsEntry SEND_VIA[] = {
    {u"SMTP", false, {G::Mailbox, G::Net}},
    {u"MMS",  false, {G::Phone, G::Mms}},
    {u"BOTH", false, GroupSet::all()},
};
inline constexpr MmsEntry MMS_STATUS[] = {
    {u"VGA"},
    {u"QVGA"},
    {u"Off"},
};
inline constexpr MmsEntry NET_STATUS[] = {
    {u"Original Image"},
    {u"VGA Video"},
    {u"Off"},
};
// clang-format on

template <std::size_t N> constexpr std::array<std::u16string_view, N> textsOf(const MmsEntry (&entries)[N]) {
    std::array<std::u16string_view, N> texts{};
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = entries[i].text;
    return texts;
}
} // namespace mms_lists_detail

inline constexpr auto MODE_ENTRIES = mms_lists_detail::textsOf(mms_lists_detail::MODE);
inline constexpr auto ENCRYPT_ENTRIES = mms_lists_detail::textsOf(mms_lists_detail::ENCRYPT);
inline constexpr auto SEND_VIA_ENTRIES = mms_lists_detail::textsOf(mms_lists_detail::SEND_VIA);
inline constexpr auto MMS_STATUS_ENTRIES = mms_lists_detail::textsOf(mms_lists_detail::MMS_STATUS);
inline constexpr auto NET_STATUS_ENTRIES = mms_lists_detail::textsOf(mms_lists_detail::NET_STATUS);

enum class MmsList : std::uint8_t { Encrypt, Mode, SendVia, MmsStatus, NetStatus };

struct MmsListRow : FieldListRow<MmsList> {
    std::span<const MmsEntry> switches; // each entry with what it switches, in list order
    std::optional<MmsGroup> group;      // enabled and disabled with this group; none: always enabled
};

// clang-format off
inline constexpr std::array MMS_LISTS = [] {
    using namespace mms_lists_detail;
    constexpr auto f = fieldIndex;
    return std::to_array<MmsListRow>({
        //  list                control                field            entries               switches    group
        {{MmsList::Encrypt,   mms_ids::SMTP_ENCRYPT, f("smtpEncrypt"), ENCRYPT_ENTRIES},    ENCRYPT,    G::Smtp},
        {{MmsList::Mode,      mms_ids::MODE,         f("apnMode"),     MODE_ENTRIES},       MODE,       std::nullopt},
        {{MmsList::SendVia,   mms_ids::SEND_VIA,     f("sendVia"),     SEND_VIA_ENTRIES},   SEND_VIA,   std::nullopt},
        {{MmsList::MmsStatus, mms_ids::MMS_STATUS,   f("mmsStatus"),   MMS_STATUS_ENTRIES}, MMS_STATUS, std::nullopt},
        {{MmsList::NetStatus, mms_ids::NET_STATUS,   f("netStatus"),   NET_STATUS_ENTRIES}, NET_STATUS, std::nullopt},
    });
}();
// clang-format on

constexpr const MmsListRow& mmsList(MmsList which) {
    return MMS_LISTS[listIndex(which)];
}

// The list that stores its position in this field; nullptr for a field no list stores.
constexpr const MmsListRow* mmsListOf(const FieldInfo& info) {
    return listOfField(MMS_LISTS, info);
}

namespace mms_lists_detail {
constexpr int positionOf(MmsList which, std::u16string_view text) {
    const auto texts = mmsList(which).entries;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) return static_cast<int>(i);
    throw "no entry with that text";
}

constexpr const MmsEntry* entryAt(MmsList which, int position) {
    const auto entries = mmsList(which).switches;
    if (position < 0 || static_cast<std::size_t>(position) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(position)];
}

constexpr bool rowsWellFormed() {
    for (const MmsListRow& row : MMS_LISTS) {
        if (!row.storesField() || !storesPositions(row) || row.switches.size() != row.entries.size())
            return false;
        for (std::size_t i = 0; i < row.entries.size(); ++i)
            if (row.switches[i].text != row.entries[i]) return false;
        // What an entry switches belongs to the list that switches it.
        for (const MmsEntry& e : row.switches) {
            if (e.fillsFromPreset && row.list != MmsList::Mode) return false;
            if (row.list != MmsList::SendVia && !(e.channels == GroupSet::all())) return false;
        }
    }
    return true;
}
} // namespace mms_lists_detail

static_assert(rowsInEnumOrder(MMS_LISTS), "MMS_LISTS has one row per MmsList, in its order");
static_assert(mms_lists_detail::rowsWellFormed(),
              "every list stores its position in a byte or uint32 field and lists its texts in order");

inline constexpr int APN_MODE_AUTO = mms_lists_detail::positionOf(MmsList::Mode, u"Auto");
inline constexpr int APN_MODE_MANUAL = mms_lists_detail::positionOf(MmsList::Mode, u"Manual");
inline constexpr int SEND_VIA_SMTP = mms_lists_detail::positionOf(MmsList::SendVia, u"SMTP");
inline constexpr int SEND_VIA_MMS = mms_lists_detail::positionOf(MmsList::SendVia, u"MMS");
inline constexpr int SEND_VIA_BOTH = mms_lists_detail::positionOf(MmsList::SendVia, u"BOTH");

// A selected Mode entry whose operator preset fills the network texts (Auto), by the entry's own column:
// whatever asks this of a Mode position asks here, not whether it is APN_MODE_AUTO.
constexpr bool modeFillsFromPreset(int mode) {
    const MmsEntry* e = mms_lists_detail::entryAt(MmsList::Mode, mode);
    return e && e->fillsFromPreset;
}

// A selected Mode entry whose network texts the user types (Manual). A Mode list without a selection
// is neither.
constexpr bool modeTypedByUser(int mode) {
    const MmsEntry* e = mms_lists_detail::entryAt(MmsList::Mode, mode);
    return e && !e->fillsFromPreset;
}

// The groups a Send Via position sends through; a list without a selection sends through all of them.
constexpr GroupSet sendViaChannels(int sendVia) {
    const MmsEntry* e = mms_lists_detail::entryAt(MmsList::SendVia, sendVia);
    return e ? e->channels : GroupSet::all();
}

// Whether picking an entry of the list changes what other controls hold or allow (Mode, Send Via).
constexpr bool switchesOtherControls(const MmsListRow& row) {
    for (const MmsEntry& e : row.switches)
        if (e.fillsFromPreset || !(e.channels == GroupSet::all())) return true;
    return false;
}

inline constexpr std::u16string_view MANUAL_CARRIER_ENTRY = N_(u"Other");

namespace mms_lists_detail {
constexpr std::size_t controlCount(MmsGroup g) {
    std::size_t n = 0;
    for (const MmsTextRow& row : MMS_TEXTS)
        n += row.group == g ? 1 : 0;
    for (const MmsListRow& row : MMS_LISTS)
        n += row.group == g ? 1 : 0;
    return n;
}
} // namespace mms_lists_detail

// The controls enabled and disabled together: the group's lists, then its edits in table order.
template <MmsGroup G> constexpr std::array<int, mms_lists_detail::controlCount(G)> controlsOf() {
    std::array<int, mms_lists_detail::controlCount(G)> ids{};
    std::size_t n = 0;
    for (const MmsListRow& row : MMS_LISTS)
        if (row.group == G) ids[n++] = row.id;
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.group == G) ids[n++] = row.id;
    return ids;
}

inline constexpr auto MMS_GROUP = controlsOf<MmsGroup::Mms>();
inline constexpr auto NET_GROUP = controlsOf<MmsGroup::Net>();
inline constexpr auto PHONE_GROUP = controlsOf<MmsGroup::Phone>();
inline constexpr auto MAILBOX_GROUP = controlsOf<MmsGroup::Mailbox>();
inline constexpr auto SMTP_GROUP = controlsOf<MmsGroup::Smtp>();
inline constexpr auto NETWORK_EDITS = [] {
    std::array<int, mms_texts_detail::operatorColumns()> ids{};
    for (std::size_t column = 1; column <= ids.size(); ++column)
        ids[column - 1] = mms_texts_detail::rowOfColumn(column).id;
    return ids;
}();
