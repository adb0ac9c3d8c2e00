// SPDX-License-Identifier: Apache-2.0
#include "rules/org_name_rules.h"

OrgName checkOrgName(std::u16string_view text) {
    if (text.size() > static_cast<std::size_t>(ORG_NAME_MAX_CHARS)) return {OrgNameVerdict::TooLong, {}};
    // Only blanks (U+0020) at the end go: the camera pads the field with them, while a name may well
    // start with blanks to be centred in the stamp.
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    if (end == 0) return {OrgNameVerdict::Empty, {}};
    return {OrgNameVerdict::Accepted, std::u16string(text.substr(0, end))};
}
