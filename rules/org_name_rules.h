// SPDX-License-Identifier: Apache-2.0
// The rules of the organisation-name stamp, apart from any window.
//
//   ORG_NAME_MAX_CHARS      the longest name the edit takes and the field holds (8)
//   checkOrgName(text)      Accepted with the name to store (trailing blanks removed, leading blanks
//                           kept), or TooLong (more than 8 characters, counted before anything is
//                           removed) or Empty (nothing left but blanks)
#pragma once

#include "language/translation.h"
#include "settings/field_table.h"

#include <string>
#include <string_view>

// One character a byte: the edit takes as many as the field holds.
inline constexpr int ORG_NAME_MAX_CHARS = static_cast<int>(fieldInfo("orgName").width);
inline constexpr std::u16string_view EMPTY_NAME_MESSAGE = N_(u"Empty name!");

enum class OrgNameVerdict { Accepted, TooLong, Empty };

struct OrgName {
    OrgNameVerdict verdict = OrgNameVerdict::Accepted;
    std::u16string name; // empty unless accepted
};

OrgName checkOrgName(std::u16string_view text);
