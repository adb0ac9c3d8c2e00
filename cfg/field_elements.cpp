// SPDX-License-Identifier: Apache-2.0
#include "cfg/field_elements.h"

#include <vector>

namespace {

// Flattens the field table into named elements, once, for lookups by name. Entry 2 of an array
// becomes "name[2]", at the field's offset plus twice its width.
std::vector<FieldElement> buildElements() {
    std::vector<FieldElement> out;
    for (const FieldInfo& f : fieldTable()) {
        if (f.count == 1) {
            out.push_back({&f, 0, std::string(f.name), f.offset, f.width});
            continue;
        }
        for (std::size_t i = 0; i < f.count; ++i)
            out.push_back({&f, i, std::string(f.name) + "[" + std::to_string(i) + "]", f.offset + i * f.width,
                           f.width});
    }
    return out;
}

} // namespace

// Built on the first call and never changed, so pointers and spans into it stay valid.
std::span<const FieldElement> fieldElements() {
    static const std::vector<FieldElement> elements = buildElements();
    return elements;
}

const FieldElement* findElement(std::string_view name) {
    for (const FieldElement& e : fieldElements())
        if (e.name == name) return &e;
    return nullptr;
}
