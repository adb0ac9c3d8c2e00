// SPDX-License-Identifier: Apache-2.0
// A known field as the windows show it: its meaning, and why its stored value is out of range.
//
//   rawUint32(s, e) / rawByte(s, e)   the stored number of a uint32 or byte element
//   FieldView                         the meaning (UTF-8), masked or absent, and the range problem
//   viewField(s, e, showSecrets)      the view of one element
//   meaningOf(s, e)                   the unmasked meaning, "" for a field no window shows
//   meaningBytes(e)                   the bytes meaningOf(s, e) is read from, so that a meaning is known
//                                     to be the same while they are
//   outOfRange(s)                     every element whose value is out of its range, in offset order
// Meanings: list entries exactly as the lists spell them; the interval "10 sec" or "5 min"; switches and
// timer flags "on" or "off"; timer times "07:30"; the time-lapse "01:30:15"; digits "0012"; texts as
// read; the mail provider's name; the country "Germany" and the operator "Germany / Vodafone" in a mode
// filled from the preset (Auto), "Other" for both in any other. A value outside its list has the meaning
// "".
#pragma once

#include "cfg/field_elements.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::uint32_t rawUint32(const CameraSettings& s, const FieldElement& e);
std::uint8_t rawByte(const CameraSettings& s, const FieldElement& e);

struct FieldView {
    std::optional<std::string> value; // none: no window shows the field, or it is masked
    bool masked = false;
    std::string problem; // empty when the value is in range
};

FieldView viewField(const CameraSettings& s, const FieldElement& e, bool showSecrets);
std::string meaningOf(const CameraSettings& s, const FieldElement& e);
std::vector<ByteRange> meaningBytes(const FieldElement& e);

struct RangeProblem {
    const FieldElement* element;
    std::string problem;
};
std::vector<RangeProblem> outOfRange(const CameraSettings& s);
