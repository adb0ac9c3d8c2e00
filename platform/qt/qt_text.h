// SPDX-License-Identifier: Apache-2.0
// The controls' UTF-16 texts as Qt holds them: the one conversion the Qt backend and the Qt benchmarks
// share.
//
//   toQString(text)   a UTF-16 text as a QString, unchanged
#pragma once

#include <QString>

#include <string_view>

inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
