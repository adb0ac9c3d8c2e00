// SPDX-License-Identifier: Apache-2.0
#include "cfg/presentation.h"

#include "rules/main_window_rules.h"
#include "rules/mms_lists.h"

namespace {

// The entries of the list, of either window, that stores its position in this field; none for no list.
std::span<const std::u16string_view> listEntries(const FieldInfo& info) {
    // The main window's lists are searched before the MMS lists, so a field found in both would
    // take its entries from the first.
    if (const MainWindowListRow* row = listOfField(MAIN_WINDOW_LISTS, info)) return row->entries;
    if (const MmsListRow* row = listOfField(MMS_LISTS, info)) return row->entries;
    return {};
}

} // namespace

// The first matching test wins, so the order matters: single fields and lists come before the
// general Digits and Text kinds, which would otherwise claim such a field by its storage alone.
// The spans only view the entries and do not own them.
Presentation presentationOf(const FieldElement& e) {
    using namespace fields;
    if (isField(e, shotNumberMirror))
        return {Shown::MirrorList, mainWindowList(MainWindowList::ShotNumber).entries};
    // An empty span means that no list stores this field, and the search goes on.
    if (auto entries = listEntries(*e.info); !entries.empty()) return {Shown::List, entries};
    if (isField(e, videoLength)) return {Shown::Number, {}};
    if (isField(e, intervalCode)) return {Shown::Interval, {}};
    // Only the offField of each pair is matched here.
    for (const SwitchPair& pair : SWITCH_PAIRS)
        if (isField(e, *pair.offField)) return {Shown::Switch, {}};
    if (isField(e, timerOff)) return {Shown::TimerFlag, {}};
    if (isField(e, timerStart) || isField(e, timerStop)) return {Shown::TimeOfDay, {}};
    if (isField(e, timeLapse)) return {Shown::TimeLapse, {}};
    if (e.info->kind == FieldKind::Digits) return {Shown::Digits, {}};
    if (e.info->kind == FieldKind::Text) return {Shown::Text, {}};
    if (isField(e, smtpType)) return {Shown::MailProvider, {}};
    if (isField(e, countryIndex)) return {Shown::Country, {}};
    if (isField(e, operatorIndex)) return {Shown::Operator, {}};
    return {Shown::NotShown, {}}; // the aux fields, which no window edits
}

bool isSecret(const FieldElement& e) {
    return e.info->secret;
}
