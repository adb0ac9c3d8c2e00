// SPDX-License-Identifier: Apache-2.0
// The tool's output for people: one line per known field, with its offset, meaning and raw value.
//
//   humanMeaning(s, e, showSecrets)   the meaning; texts in double quotes with JSON escapes, "(none)"
//                                     for a value outside its list, "-" where no window shows the field,
//                                     "(masked)" for a secret
//   humanRaw(s, e, showSecrets)       numbers in decimal, digits as four numbers, texts as their bytes in
//                                     double quotes (\xNN for bytes outside printable ASCII) with the
//                                     trailing zero bytes counted ("+12 NUL")
//   printFields(out, s, showSecrets)  the table of `show`, out-of-range values marked "!!"
//   appendPrintable(out, b)           b itself when printable ASCII other than " and \, else \xNN
#pragma once

#include "cfg/field_elements.h"

#include <ostream>
#include <string>

std::string humanMeaning(const CameraSettings& s, const FieldElement& e, bool showSecrets);
std::string humanRaw(const CameraSettings& s, const FieldElement& e, bool showSecrets);
void printFields(std::ostream& out, const CameraSettings& s, bool showSecrets);
void appendPrintable(std::string& out, unsigned char b);
