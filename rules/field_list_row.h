// SPDX-License-Identifier: Apache-2.0
// A drop-down list whose selected position a field of the settings image stores: the row shape of the
// main window's lists (rules/main_window_rules.h) and of the 4G setup's fixed lists (rules/mms_lists.h).
// Each window declares its lists in a table with one row per value of its own enum, in that enum's
// order, so a row is found by its enum and a window keeps its list handles in the same order.
//
//   FieldListRow<Which>        a list: its enum value, control, field and entries
//   listIndex(which)           a row's place in its table (and a handle's among the window's lists)
//   rowsInEnumOrder(rows)      one row per enum value, in the enum's order
//   storesPositions(row)       its field (if any) is a single byte or uint32 that can hold every position
//   listOfField(rows, info)    the row whose field is info; nullptr when no list stores it
#pragma once

#include "settings/field_table.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// A row's field as its place in FIELD_TABLE, not a pointer: GCC cannot evaluate a field pointer's
// comparison with nullptr in a constant expression under the null sanitizer, and the rows' checks are
// constant expressions.
inline constexpr std::size_t NO_FIELD = FIELD_TABLE.size();
constexpr std::size_t fieldIndex(std::string_view name) {
    return static_cast<std::size_t>(&fieldInfo(name) - FIELD_TABLE.data());
}

template <class Which> struct FieldListRow {
    Which list;
    int id; // its list control
    // The field that stores the selected position; NO_FIELD for a list stored another way (the main
    // window's interval unit, part of intervalCode).
    std::size_t field;
    std::span<const std::u16string_view> entries; // the entries' texts, in list order

    constexpr bool storesField() const { return field != NO_FIELD; }
    // The field's row, or nullptr for NO_FIELD.
    constexpr const FieldInfo* info() const { return storesField() ? &FIELD_TABLE[field] : nullptr; }
};

template <class Which> constexpr std::size_t listIndex(Which which) {
    return static_cast<std::size_t>(which);
}

template <class Row, std::size_t N> constexpr bool rowsInEnumOrder(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (listIndex(rows[i].list) != i) return false;
    return true;
}

// A byte field keeps positions up to 254: 255 is the list without a selection.
template <class Which> constexpr bool storesPositions(const FieldListRow<Which>& row) {
    if (row.entries.empty()) return false;
    if (!row.storesField()) return true;
    const FieldInfo& f = FIELD_TABLE[row.field];
    return f.count == 1 &&
           (f.kind == FieldKind::Uint32 || (f.kind == FieldKind::Byte && row.entries.size() <= 255));
}

template <class Row, std::size_t N>
constexpr const Row* listOfField(const std::array<Row, N>& rows, const FieldInfo& info) {
    for (const Row& row : rows)
        if (row.storesField() && &FIELD_TABLE[row.field] == &info) return &row;
    return nullptr;
}
