// SPDX-License-Identifier: Apache-2.0
// The settings image: the 1660 bytes the camera reads, with typed access to every field.
//
//   fields::<name>                   a descriptor per field of settings/field_table.h, typed by kind
//   s.get(f) / s.set(f, v)           uint32 (little-endian) and byte fields
//   s.get(f, i) / s.set(f, i, v)     uint32 arrays (timerOff, timerStart, timerStop: i 0..2) and the
//                                    digit fields (passwordDigits, serialDigits: i 0..3, 0 = most
//                                    significant)
//   s.readText(f) / s.writeText(f, text), s.readText(f, i) / s.writeText(f, i, text)
//                                    text fields and the text arrays phone, mailbox (i 0..2)
//   s.number(info) / s.setNumber(info, v)
//                                    a single uint32 or byte field by its row of the table
//   s.field(f), s.field(f, i)        the first byte of a field (its width is f.width)
//   s.bytes()                        all 1660 bytes, for loading and saving
// An index outside its field is a programming error and stops the program.
#pragma once

#include "settings/field_table.h"
#include "settings/text_field.h"
#include "system/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A field of the table as a typed value: the kind and whether it takes an index are part of the type,
// so that a uint32 cannot be read as a text or an array without its index.
template <FieldKind Kind, bool Indexed> struct Field {
    static constexpr FieldKind kind = Kind;
    static constexpr bool indexed = Indexed;
    std::string_view name;
    std::size_t offset;
    std::size_t width;
    std::size_t count;

    // The offset of element i of an array (or of digit i of a digit field).
    std::size_t at(std::size_t i) const;
};

using Uint32Field = Field<FieldKind::Uint32, false>;
using Uint32ArrayField = Field<FieldKind::Uint32, true>;
using ByteField = Field<FieldKind::Byte, false>;
using DigitsField = Field<FieldKind::Digits, true>;
using TextField = Field<FieldKind::Text, false>;
using TextArrayField = Field<FieldKind::Text, true>;

namespace field_detail {
[[noreturn]] void indexOutOfRange(std::string_view field, std::size_t index);
[[noreturn]] void notANumber(std::string_view field);

template <class F> constexpr F describe(std::string_view name) {
    const FieldInfo& f = fieldInfo(name);
    if (f.kind != F::kind) throw "field used with the wrong kind";
    // Digit fields are single fields whose four bytes are addressed by index.
    bool indexed = f.kind == FieldKind::Digits || f.count > 1;
    if (indexed != F::indexed) throw "array field used without index, or single field with one";
    return F{f.name, f.offset, f.width, f.count};
}
} // namespace field_detail

template <FieldKind Kind, bool Indexed> std::size_t Field<Kind, Indexed>::at(std::size_t i) const {
    if constexpr (Kind == FieldKind::Digits) {
        if (i >= width) field_detail::indexOutOfRange(name, i);
        return offset + i;
    } else {
        if (i >= count) field_detail::indexOutOfRange(name, i);
        return offset + i * width;
    }
}

// One descriptor per row of the table, typed by its kind and whether it takes an index.
namespace field_detail {
// Digit fields are single fields whose four bytes are addressed by index.
template <FieldKind K, std::size_t Count> using FieldFor = Field<K, (K == FieldKind::Digits || Count > 1)>;
} // namespace field_detail

namespace fields {
// clang-format off
#define TARNWICK_FIELD_DESCRIPTOR(name, offset, width, kind, count, def, secret) \
    inline constexpr auto name = field_detail::describe<field_detail::FieldFor<FieldKind::kind, count>>(#name);
TARNWICK_SETTINGS_FIELDS(TARNWICK_FIELD_DESCRIPTOR)
// clang-format on
#undef TARNWICK_FIELD_DESCRIPTOR
} // namespace fields

class CameraSettings {
  public:
    std::uint32_t get(Uint32Field f) const { return loadUint32(f.offset); }
    void set(Uint32Field f, std::uint32_t v) { storeUint32(f.offset, v); }
    std::uint32_t get(Uint32ArrayField f, std::size_t i) const { return loadUint32(f.at(i)); }
    void set(Uint32ArrayField f, std::size_t i, std::uint32_t v) { storeUint32(f.at(i), v); }

    std::uint8_t get(ByteField f) const { return bytes_[f.offset]; }
    void set(ByteField f, std::uint8_t v) { bytes_[f.offset] = v; }
    std::uint8_t get(DigitsField f, std::size_t i) const { return bytes_[f.at(i)]; }
    void set(DigitsField f, std::size_t i, std::uint8_t v) { bytes_[f.at(i)] = v; }

    std::u16string readText(TextField f) const { return readTextField(field(f), f.width); }
    void writeText(TextField f, std::u16string_view text) { writeTextField(text, field(f), f.width); }
    std::u16string readText(TextArrayField f, std::size_t i) const {
        return readTextField(field(f, i), f.width);
    }
    void writeText(TextArrayField f, std::size_t i, std::u16string_view text) {
        writeTextField(text, field(f, i), f.width);
    }

    // A single byte or uint32 field named by its row of the table (a table of rows that store numbers
    // walks them this way): its value, and storing one (a byte field keeps the low byte).
    std::uint32_t number(const FieldInfo& f) const;
    void setNumber(const FieldInfo& f, std::uint32_t v);

    template <FieldKind K> std::uint8_t* field(Field<K, false> f) { return bytes_ + f.offset; }
    template <FieldKind K> const std::uint8_t* field(Field<K, false> f) const { return bytes_ + f.offset; }
    template <FieldKind K> std::uint8_t* field(Field<K, true> f, std::size_t i) { return bytes_ + f.at(i); }
    template <FieldKind K> const std::uint8_t* field(Field<K, true> f, std::size_t i) const {
        return bytes_ + f.at(i);
    }

    std::span<std::uint8_t, SETTINGS_IMAGE_SIZE> bytes() { return std::span(bytes_); }
    std::span<const std::uint8_t, SETTINGS_IMAGE_SIZE> bytes() const { return std::span(bytes_); }

  private:
    // Little-endian whatever the host's byte order, so that the image is the file's layout everywhere.
    std::uint32_t loadUint32(std::size_t at) const { return loadLittleEndian32(bytes_ + at); }
    void storeUint32(std::size_t at, std::uint32_t v) { storeLittleEndian32(bytes_ + at, v); }

    std::uint8_t bytes_[SETTINGS_IMAGE_SIZE] = {};
};

static_assert(sizeof(CameraSettings) == SETTINGS_IMAGE_SIZE, "the image is the 1660 bytes and nothing else");
