// SPDX-License-Identifier: Apache-2.0
// The known fields of the settings image as the tool names them: one element per field, and one per
// entry of an array field ("timerOff[0]", "phone[2]"), in offset order.
//
//   FieldElement            a named element: its row of the field table, index, offset and size
//   fieldElements()         all of them, in offset order
//   findElement(name)       an element by its name; nullptr for an unknown name
//   isField(e, f)           whether an element belongs to a field descriptor of settings/camera_settings.h
#pragma once

#include "settings/camera_settings.h"
#include "settings/field_table.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

struct FieldElement {
    const FieldInfo* info;
    std::size_t index; // 0 for a single field
    std::string name;  // "imageSize", "timerStart[1]"
    std::size_t offset;
    std::size_t size;
};

std::span<const FieldElement> fieldElements();
const FieldElement* findElement(std::string_view name);

template <FieldKind K, bool I> bool isField(const FieldElement& e, const Field<K, I>& f) {
    return e.info->offset == f.offset;
}
