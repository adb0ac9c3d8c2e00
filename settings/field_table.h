// SPDX-License-Identifier: Apache-2.0
// The layout of the settings image, declared once: every field the program knows, where it sits, how
// it is encoded and what "Default Config" stores in it. Accessors, applyDefaults and the tests read
// this table; the compile-time checks below keep it honest.
//
//   SETTINGS_IMAGE_SIZE            the image (and config-file) size, 1660 bytes
//   FieldKind, FieldInfo           one row of the table
//   TARNWICK_SETTINGS_FIELDS(X)    the fields, each written once: name, layout, default, secret
//   FIELD_TABLE / fieldTable()     one row per field, in offset order
//   fieldInfo(name)                a row by its name (constexpr; an unknown name does not compile)
//   ByteRange, CARRIED_RANGES / carriedRanges()
//                                  the bytes that belong to no field: kept exactly as loaded
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

inline constexpr std::size_t SETTINGS_IMAGE_SIZE = 1660;

enum class FieldKind : std::uint8_t {
    Uint32, // little-endian, at an offset divisible by 4
    Byte,   // one unsigned byte
    Digits, // four bytes, each one decimal digit value, most significant first
    Text,   // width bytes, one character per byte (settings/text_field.h)
};

struct FieldInfo {
    std::string_view name;
    std::size_t offset; // first byte of element 0
    std::size_t width;  // bytes of one element
    FieldKind kind;
    std::size_t count; // elements, back to back (1 for a single field)
    // What applyDefaults stores; nothing = left as it is. Uint32 and Byte: the value; Digits: every
    // digit; Text: the character filling the whole width.
    std::optional<std::uint32_t> defaultValue;
    // A password: tools show it masked unless asked for it.
    bool secret = false;

    constexpr std::size_t size() const { return width * count; }
    constexpr std::size_t end() const { return offset + size(); }
};

namespace field_table_detail {
inline constexpr std::optional<std::uint32_t> NONE{};
inline constexpr std::uint32_t SPACE = 0x20;
inline constexpr bool SECRET = true;
inline constexpr bool PLAIN = false;
} // namespace field_table_detail

// The fields, in offset order, each written once: the table below and the typed descriptors of
// settings/camera_settings.h (fields::<name>) are both expanded from this list.
//   X(name, offset, width, kind, count, default, secret)
// kind: Uint32, Byte, Digits or Text; default: what applyDefaults stores (NONE: left as it is; Text:
// the character filling the field); secret: SECRET for a password.
// clang-format off
#define TARNWICK_SETTINGS_FIELDS(X) \
    X(imageSize,            4,  4, Uint32, 1, 2,     PLAIN)               \
    X(dateStamp,           68,  4, Uint32, 1, 1,     PLAIN)               \
    X(shotNumberMirror,    92,  4, Uint32, 1, 0,     PLAIN)               \
    X(videoSize,          100,  4, Uint32, 1, 0,     PLAIN)               \
    X(recordAudio,        140,  4, Uint32, 1, 1,     PLAIN)               \
    X(aux192,             192,  4, Uint32, 1, 3,     PLAIN)               \
    X(language,           204,  4, Uint32, 1, 0,     PLAIN)               \
    X(captureMode,        264,  4, Uint32, 1, 0,     PLAIN)               \
    X(pirSensitivity,     268,  4, Uint32, 1, 1,     PLAIN)               \
    X(timerOff,           272,  4, Uint32, 3, 1,     PLAIN)               \
    X(passwordOff,        284,  4, Uint32, 1, 1,     PLAIN)               \
    X(serialNoOff,        288,  4, Uint32, 1, 1,     PLAIN)               \
    X(timeLapseOff,       292,  4, Uint32, 1, 1,     PLAIN)               \
    X(orgNameOff,         296,  4, Uint32, 1, 1,     PLAIN)               \
    X(aux300,             300,  4, Uint32, 1, 0,     PLAIN)               \
    X(mmsStatus,          304,  4, Uint32, 1, 2,     PLAIN)               \
    X(aux308,             308,  4, Uint32, 1, 0,     PLAIN)               \
    X(netStatus,          312,  4, Uint32, 1, 2,     PLAIN)               \
    X(shotNumber,         500,  4, Uint32, 1, 0,     PLAIN)               \
    X(aux836,             836,  4, Uint32, 1, 0,     PLAIN)               \
    X(videoLength,       1092,  4, Uint32, 1, 60,    PLAIN)               \
    X(intervalCode,      1096,  4, Uint32, 1, 10,    PLAIN)               \
    X(timeLapse,         1100,  4, Uint32, 1, 0,     PLAIN)               \
    X(timerStart,        1104,  4, Uint32, 3, 0,     PLAIN)               \
    X(timerStop,         1116,  4, Uint32, 3, 0,     PLAIN)               \
    X(passwordDigits,    1128,  4, Digits, 1, 0,     SECRET)              \
    X(serialDigits,      1132,  4, Digits, 1, 0,     PLAIN)               \
    X(orgName,           1136,  8, Text,   1, SPACE, PLAIN)               \
    X(mmsApn,            1144, 32, Text,   1, SPACE, PLAIN)               \
    X(mmsAccount,        1176, 32, Text,   1, SPACE, PLAIN)               \
    X(mmsPassword,       1208, 32, Text,   1, SPACE, SECRET)              \
    X(mmsUrl,            1240, 50, Text,   1, SPACE, PLAIN)               \
    X(mmsProxyIp,        1290, 15, Text,   1, SPACE, PLAIN)               \
    X(mmsProxyPort,      1305,  5, Text,   1, SPACE, PLAIN)               \
    X(smtpType,          1310,  1, Byte,   1, 0,     PLAIN)               \
    X(smtpEncrypt,       1311,  1, Byte,   1, 0,     PLAIN)               \
    X(smtpServer,        1312, 32, Text,   1, SPACE, PLAIN)               \
    X(smtpPort,          1344,  5, Text,   1, SPACE, PLAIN)               \
    X(smtpEmail,         1349, 32, Text,   1, SPACE, PLAIN)               \
    X(smtpPassword,      1381, 32, Text,   1, SPACE, SECRET)              \
    X(phone,             1413, 16, Text,   3, SPACE, PLAIN)               \
    X(mailbox,           1461, 32, Text,   3, SPACE, PLAIN)               \
    X(netApn,            1557, 32, Text,   1, NONE,  PLAIN)               \
    X(netAccount,        1589, 32, Text,   1, NONE,  PLAIN)               \
    X(netPassword,       1621, 32, Text,   1, NONE,  SECRET)              \
    X(apnMode,           1653,  1, Byte,   1, NONE,  PLAIN)               \
    X(countryIndex,      1654,  1, Byte,   1, NONE,  PLAIN)               \
    X(operatorIndex,     1655,  1, Byte,   1, NONE,  PLAIN)               \
    X(sendVia,           1656,  1, Byte,   1, 0,     PLAIN)
// clang-format on

#define TARNWICK_FIELD_ROW(name, offset, width, kind, count, def, secret)                                    \
    FieldInfo{#name, offset, width, FieldKind::kind, count, def, secret},
inline constexpr std::array FIELD_TABLE = [] {
    using namespace field_table_detail;
    return std::to_array<FieldInfo>({TARNWICK_SETTINGS_FIELDS(TARNWICK_FIELD_ROW)});
}();
#undef TARNWICK_FIELD_ROW

inline std::span<const FieldInfo> fieldTable() {
    return FIELD_TABLE;
}

// The row of a field by its name. Used in constant expressions, where an unknown name fails to compile.
constexpr const FieldInfo& fieldInfo(std::string_view name) {
    for (const FieldInfo& f : FIELD_TABLE)
        if (f.name == name) return f;
    throw "no field of that name";
}

// A run of bytes that belongs to no field.
struct ByteRange {
    std::size_t offset;
    std::size_t size;
    constexpr std::size_t end() const { return offset + size; }
};

namespace field_table_detail {
// The gaps between the fields, in offset order (the table is in offset order, checked below).
template <std::size_t N> constexpr std::array<ByteRange, N> gapsBetweenFields() {
    std::array<ByteRange, N> gaps{};
    std::size_t n = 0;
    std::size_t at = 0;
    auto gapTo = [&](std::size_t next) {
        if (next > at) {
            if (n < N) gaps[n] = {at, next - at};
            ++n;
        }
    };
    for (const FieldInfo& f : FIELD_TABLE) {
        gapTo(f.offset);
        at = f.end();
    }
    gapTo(SETTINGS_IMAGE_SIZE);
    if (n != N) throw "gap count mismatch";
    return gaps;
}

constexpr std::size_t countGaps() {
    std::size_t n = 0;
    std::size_t at = 0;
    for (const FieldInfo& f : FIELD_TABLE) {
        if (f.offset > at) ++n;
        at = f.end();
    }
    return n + (SETTINGS_IMAGE_SIZE > at ? 1 : 0);
}

constexpr bool inOffsetOrderWithoutOverlap() {
    std::size_t at = 0;
    for (const FieldInfo& f : FIELD_TABLE) {
        if (f.offset < at) return false;
        at = f.end();
    }
    return at <= SETTINGS_IMAGE_SIZE;
}

constexpr bool widthsMatchKinds() {
    for (const FieldInfo& f : FIELD_TABLE) {
        bool ok = f.count >= 1 && ((f.kind == FieldKind::Uint32 && f.width == 4 && f.offset % 4 == 0) ||
                                   (f.kind == FieldKind::Byte && f.width == 1) ||
                                   (f.kind == FieldKind::Digits && f.width == 4) ||
                                   (f.kind == FieldKind::Text && f.width >= 1));
        if (!ok) return false;
    }
    return true;
}

constexpr bool namesUnique() {
    for (std::size_t i = 0; i < FIELD_TABLE.size(); ++i)
        for (std::size_t j = i + 1; j < FIELD_TABLE.size(); ++j)
            if (FIELD_TABLE[i].name == FIELD_TABLE[j].name) return false;
    return true;
}

constexpr bool defaultsFit() {
    for (const FieldInfo& f : FIELD_TABLE) {
        if (!f.defaultValue) continue;
        if (f.kind == FieldKind::Byte && *f.defaultValue > 0xFF) return false;
        if (f.kind == FieldKind::Digits && *f.defaultValue > 9) return false;
        if (f.kind == FieldKind::Text && (*f.defaultValue == 0 || *f.defaultValue > 0xFF)) return false;
    }
    return true;
}

constexpr std::size_t fieldBytes() {
    std::size_t n = 0;
    for (const FieldInfo& f : FIELD_TABLE)
        n += f.size();
    return n;
}
} // namespace field_table_detail

inline constexpr std::array CARRIED_RANGES =
    field_table_detail::gapsBetweenFields<field_table_detail::countGaps()>();

inline std::span<const ByteRange> carriedRanges() {
    return CARRIED_RANGES;
}

static_assert(field_table_detail::inOffsetOrderWithoutOverlap(),
              "fields must be in offset order, must not overlap and must end inside the image");
static_assert(field_table_detail::widthsMatchKinds(),
              "uint32 fields are 4 bytes at a multiple of 4, byte fields 1, digit fields 4");
static_assert(field_table_detail::namesUnique(), "every field has its own name");
static_assert(field_table_detail::defaultsFit(), "every default fits its field");
static_assert(
    [] {
        std::size_t n = 0;
        for (const ByteRange& r : CARRIED_RANGES)
            n += r.size;
        return n;
    }() == SETTINGS_IMAGE_SIZE - field_table_detail::fieldBytes(),
    "every byte of the image belongs to one field or is carried");
