// SPDX-License-Identifier: Apache-2.0
#include "resources/string_table.h"

namespace {

// Finds a string by scanning a small table for its id and returns a copy the caller owns.
struct StringEntry {
    int id;
    const char16_t* text;
};

constexpr StringEntry strings[] = {
    {IDS_ABOUTBOX, u"About(&A)..."},
};

} // namespace

std::u16string loadString(int id) {
    for (const StringEntry& s : strings)
        if (s.id == id) return s.text;
    return {};
}
