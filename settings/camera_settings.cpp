// SPDX-License-Identifier: Apache-2.0
#include "settings/camera_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Reads and writes single number fields of the settings image through their table rows, where the
// field's kind is known only at run time. Both accessors check the count and then the kind before
// touching the bytes, and a mismatch prints the field's name and aborts.
void field_detail::indexOutOfRange(std::string_view field, std::size_t index) {
    std::fprintf(stderr, "settings image: index %zu is outside the field %s\n", index,
                 std::string(field).c_str());
    std::abort();
}

std::uint32_t CameraSettings::number(const FieldInfo& f) const {
    if (f.count != 1) field_detail::indexOutOfRange(f.name, 1);
    if (f.kind == FieldKind::Byte) return bytes_[f.offset];
    if (f.kind != FieldKind::Uint32) field_detail::notANumber(f.name);
    return loadUint32(f.offset);
}

void CameraSettings::setNumber(const FieldInfo& f, std::uint32_t v) {
    if (f.count != 1) field_detail::indexOutOfRange(f.name, 1);
    if (f.kind == FieldKind::Byte) {
        // Only the low byte is stored, so 300 becomes 44.
        bytes_[f.offset] = static_cast<std::uint8_t>(v);
        return;
    }
    // notANumber does not return, so only a uint32 field reaches the four-byte store.
    if (f.kind != FieldKind::Uint32) field_detail::notANumber(f.name);
    storeUint32(f.offset, v);
}

void field_detail::notANumber(std::string_view field) {
    std::fprintf(stderr, "settings image: the field %s holds no number\n", std::string(field).c_str());
    std::abort();
}
