// SPDX-License-Identifier: Apache-2.0
#include "cfg/presentation.h"

#include "rules/main_window_rules.h"
#include "rules/mms_lists.h"

namespace {

std::span<const std::u16string_view> mainListEntries(std::size_t offset) {
    for (const MainWindowList& l : MAIN_WINDOW_LISTS)
        if (l.field && l.field->offset == offset) return l.entries;
    return {};
}

} // namespace

Presentation presentationOf(const FieldElement& e) {
    using namespace fields;
    if (isField(e, shotNumberMirror)) return {Shown::MirrorList, mainListEntries(shotNumber.offset)};
    if (auto entries = mainListEntries(e.info->offset); !entries.empty()) return {Shown::List, entries};
    for (const MmsListRow& row : MMS_LISTS)
        if (row.info == e.info) return {Shown::List, row.texts};
    if (isField(e, videoLength)) return {Shown::Number, {}};
    if (isField(e, intervalCode)) return {Shown::Interval, {}};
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
