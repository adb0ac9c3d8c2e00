// SPDX-License-Identifier: Apache-2.0
// The camera's own layout of the settings image, written out by hand apart from settings/field_table.h:
// where each field it reads sits, how it is encoded and what "Default Config" stores in it. The tests
// hold the program's table against this list, so that a field moved, resized, re-encoded or given
// another default fails them. A field the program adds in bytes the camera leaves alone need not be
// listed here: the tests check that such a field takes only bytes that were carried.
//
//   KnownField, CAMERA_FIELDS      the camera's fields
//   cameraField(name)              a row by its name; nullptr for a field the camera does not name
//   cameraFieldAt(offset)          the field a byte belongs to; nullptr for a byte the camera leaves alone
//   cameraDefaults()               the image "Default Config" gives a zero image, and which of its bytes
//                                  the camera's defaults decide (the others: left as they are)
#pragma once

#include "settings/field_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct KnownField {
    std::string_view name;
    std::size_t offset;
    std::size_t width;
    FieldKind kind;
    std::size_t count;
    std::optional<std::uint32_t> defaultValue; // Text: the fill character; nothing: left as it is

    constexpr std::size_t end() const { return offset + width * count; }
};

// clang-format off
inline constexpr auto CAMERA_FIELDS = [] {
    using enum FieldKind;
    constexpr std::optional<std::uint32_t> KEPT{};
    return std::to_array<KnownField>({
        {"imageSize",           4,  4, Uint32, 1, 2},
        {"dateStamp",          68,  4, Uint32, 1, 1},
        {"shotNumberMirror",   92,  4, Uint32, 1, 0},
        {"videoSize",         100,  4, Uint32, 1, 0},
        {"recordAudio",       140,  4, Uint32, 1, 1},
        {"aux192",            192,  4, Uint32, 1, 3},
        {"language",          204,  4, Uint32, 1, 0},
        {"captureMode",       264,  4, Uint32, 1, 0},
        {"pirSensitivity",    268,  4, Uint32, 1, 1},
        {"timerOff",          272,  4, Uint32, 3, 1},
        {"passwordOff",       284,  4, Uint32, 1, 1},
        {"serialNoOff",       288,  4, Uint32, 1, 1},
        {"timeLapseOff",      292,  4, Uint32, 1, 1},
        {"orgNameOff",        296,  4, Uint32, 1, 1},
        {"aux300",            300,  4, Uint32, 1, 0},
        {"mmsStatus",         304,  4, Uint32, 1, 2},
        {"aux308",            308,  4, Uint32, 1, 0},
        {"netStatus",         312,  4, Uint32, 1, 2},
        {"shotNumber",        500,  4, Uint32, 1, 0},
        {"aux836",            836,  4, Uint32, 1, 0},
        {"videoLength",      1092,  4, Uint32, 1, 60},
        {"intervalCode",     1096,  4, Uint32, 1, 10},
        {"timeLapse",        1100,  4, Uint32, 1, 0},
        {"timerStart",       1104,  4, Uint32, 3, 0},
        {"timerStop",        1116,  4, Uint32, 3, 0},
        {"passwordDigits",   1128,  4, Digits, 1, 0},
        {"serialDigits",     1132,  4, Digits, 1, 0},
        {"orgName",          1136,  8, Text,   1, 0x20},
        {"mmsApn",           1144, 32, Text,   1, 0x20},
        {"mmsAccount",       1176, 32, Text,   1, 0x20},
        {"mmsPassword",      1208, 32, Text,   1, 0x20},
        {"mmsUrl",           1240, 50, Text,   1, 0x20},
        {"mmsProxyIp",       1290, 15, Text,   1, 0x20},
        {"mmsProxyPort",     1305,  5, Text,   1, 0x20},
        {"smtpType",         1310,  1, Byte,   1, 0},
        {"smtpEncrypt",      1311,  1, Byte,   1, 0},
        {"smtpServer",       1312, 32, Text,   1, 0x20},
        {"smtpPort",         1344,  5, Text,   1, 0x20},
        {"smtpEmail",        1349, 32, Text,   1, 0x20},
        {"smtpPassword",     1381, 32, Text,   1, 0x20},
        {"phone",            1413, 16, Text,   3, 0x20},
        {"mailbox",          1461, 32, Text,   3, 0x20},
        {"netApn",           1557, 32, Text,   1, KEPT},
        {"netAccount",       1589, 32, Text,   1, KEPT},
        {"netPassword",      1621, 32, Text,   1, KEPT},
        {"apnMode",          1653,  1, Byte,   1, KEPT},
        {"countryIndex",     1654,  1, Byte,   1, KEPT},
        {"operatorIndex",    1655,  1, Byte,   1, KEPT},
        {"sendVia",          1656,  1, Byte,   1, 0},
    });
}();
// clang-format on

inline const KnownField* cameraField(std::string_view name) {
    for (const KnownField& f : CAMERA_FIELDS)
        if (f.name == name) return &f;
    return nullptr;
}

inline const KnownField* cameraFieldAt(std::size_t offset) {
    for (const KnownField& f : CAMERA_FIELDS)
        if (offset >= f.offset && offset < f.end()) return &f;
    return nullptr;
}

// Computed byte by byte from the list above, apart from the program's applyDefaults.
struct CameraDefaults {
    std::vector<std::uint8_t> bytes; // from an image of zeros
    std::vector<bool> decided;       // the byte belongs to a camera field with a default
};

inline CameraDefaults cameraDefaults() {
    CameraDefaults d{std::vector<std::uint8_t>(SETTINGS_IMAGE_SIZE, 0),
                     std::vector<bool>(SETTINGS_IMAGE_SIZE, false)};
    for (const KnownField& f : CAMERA_FIELDS) {
        if (!f.defaultValue) continue;
        for (std::size_t e = 0; e < f.count; ++e) {
            const std::size_t at = f.offset + e * f.width;
            for (std::size_t k = 0; k < f.width; ++k) {
                // A number little-endian; a digit field every digit; a text the fill character throughout.
                const std::uint32_t v = *f.defaultValue;
                d.bytes[at + k] = static_cast<std::uint8_t>(f.kind == FieldKind::Uint32 ? v >> (8 * k) : v);
                d.decided[at + k] = true;
            }
        }
    }
    return d;
}
