// SPDX-License-Identifier: Apache-2.0
// The settings image: the 1660 bytes the camera reads, with typed access to every field.
//
//   cameraSettings()                 the one image of the process, all zero at start
//   fields::<name>                   a descriptor per field of settings/field_table.h, typed by kind
//   s.get(f) / s.set(f, v)           uint32 (little-endian) and byte fields
//   s.get(f, i) / s.set(f, i, v)     uint32 arrays (timerOff, timerStart, timerStop: i 0..2) and the
//                                    digit fields (passwordDigits, serialDigits: i 0..3, 0 = most
//                                    significant)
//   s.readText(f) / s.writeText(f, text), s.readText(f, i) / s.writeText(f, i, text)
//                                    text fields and the text arrays phone, mailbox (i 0..2)
//   s.field(f), s.field(f, i)        the first byte of a field (its width is f.width)
//   s.bytes()                        all 1660 bytes, for loading and saving
// An index outside its field is a programming error and stops the program.
#pragma once

#include "settings/field_table.h"
#include "settings/text_field.h"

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

// One descriptor per row of the table, looked up by name at compile time.
namespace fields {
using field_detail::describe;
inline constexpr auto imageSize = describe<Uint32Field>("imageSize");
inline constexpr auto dateStamp = describe<Uint32Field>("dateStamp");
inline constexpr auto shotNumberMirror = describe<Uint32Field>("shotNumberMirror");
inline constexpr auto videoSize = describe<Uint32Field>("videoSize");
inline constexpr auto recordAudio = describe<Uint32Field>("recordAudio");
inline constexpr auto aux192 = describe<Uint32Field>("aux192");
inline constexpr auto language = describe<Uint32Field>("language");
inline constexpr auto captureMode = describe<Uint32Field>("captureMode");
inline constexpr auto pirSensitivity = describe<Uint32Field>("pirSensitivity");
inline constexpr auto timerOff = describe<Uint32ArrayField>("timerOff");
inline constexpr auto passwordOff = describe<Uint32Field>("passwordOff");
inline constexpr auto serialNoOff = describe<Uint32Field>("serialNoOff");
inline constexpr auto timeLapseOff = describe<Uint32Field>("timeLapseOff");
inline constexpr auto orgNameOff = describe<Uint32Field>("orgNameOff");
inline constexpr auto aux300 = describe<Uint32Field>("aux300");
inline constexpr auto mmsStatus = describe<Uint32Field>("mmsStatus");
inline constexpr auto aux308 = describe<Uint32Field>("aux308");
inline constexpr auto netStatus = describe<Uint32Field>("netStatus");
inline constexpr auto shotNumber = describe<Uint32Field>("shotNumber");
inline constexpr auto aux836 = describe<Uint32Field>("aux836");
inline constexpr auto videoLength = describe<Uint32Field>("videoLength");
inline constexpr auto intervalCode = describe<Uint32Field>("intervalCode");
inline constexpr auto timeLapse = describe<Uint32Field>("timeLapse");
inline constexpr auto timerStart = describe<Uint32ArrayField>("timerStart");
inline constexpr auto timerStop = describe<Uint32ArrayField>("timerStop");
inline constexpr auto passwordDigits = describe<DigitsField>("passwordDigits");
inline constexpr auto serialDigits = describe<DigitsField>("serialDigits");
inline constexpr auto orgName = describe<TextField>("orgName");
inline constexpr auto mmsApn = describe<TextField>("mmsApn");
inline constexpr auto mmsAccount = describe<TextField>("mmsAccount");
inline constexpr auto mmsPassword = describe<TextField>("mmsPassword");
inline constexpr auto mmsUrl = describe<TextField>("mmsUrl");
inline constexpr auto mmsProxyIp = describe<TextField>("mmsProxyIp");
inline constexpr auto mmsProxyPort = describe<TextField>("mmsProxyPort");
inline constexpr auto smtpType = describe<ByteField>("smtpType");
inline constexpr auto smtpEncrypt = describe<ByteField>("smtpEncrypt");
inline constexpr auto smtpServer = describe<TextField>("smtpServer");
inline constexpr auto smtpPort = describe<TextField>("smtpPort");
inline constexpr auto smtpEmail = describe<TextField>("smtpEmail");
inline constexpr auto smtpPassword = describe<TextField>("smtpPassword");
inline constexpr auto phone = describe<TextArrayField>("phone");
inline constexpr auto mailbox = describe<TextArrayField>("mailbox");
inline constexpr auto netApn = describe<TextField>("netApn");
inline constexpr auto netAccount = describe<TextField>("netAccount");
inline constexpr auto netPassword = describe<TextField>("netPassword");
inline constexpr auto apnMode = describe<ByteField>("apnMode");
inline constexpr auto countryIndex = describe<ByteField>("countryIndex");
inline constexpr auto operatorIndex = describe<ByteField>("operatorIndex");
inline constexpr auto sendVia = describe<ByteField>("sendVia");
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
    std::uint32_t loadUint32(std::size_t at) const {
        return static_cast<std::uint32_t>(bytes_[at]) | static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
               static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
    }
    void storeUint32(std::size_t at, std::uint32_t v) {
        for (std::size_t k = 0; k < 4; ++k)
            bytes_[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }

    std::uint8_t bytes_[SETTINGS_IMAGE_SIZE] = {};
};

static_assert(sizeof(CameraSettings) == SETTINGS_IMAGE_SIZE, "the image is the 1660 bytes and nothing else");

// The image every window reads and writes; in static storage, all zero when the process starts.
CameraSettings& cameraSettings();
