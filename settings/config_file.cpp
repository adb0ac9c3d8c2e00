// SPDX-License-Identifier: Apache-2.0
#include "settings/config_file.h"

#include <array>
#include <cstring>

void negateImage(std::span<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer) {
    // Eight bytes at a time, each negated on its own: ~b + 1 per byte, the carry out of the low seven
    // bits kept inside the byte. A byte loop costs eight times the steps, and the fuzz build traces each.
    constexpr std::uint64_t LOW7 = 0x7F7F7F7F7F7F7F7Full, ONES = 0x0101010101010101ull;
    std::uint8_t* p = buffer.data();
    std::uint8_t* const wordsEnd = p + SETTINGS_IMAGE_SIZE / 8 * 8;
    for (; p != wordsEnd; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t inverted = ~w;
        w = ((inverted & LOW7) + ONES) ^ (inverted & ~LOW7);
        std::memcpy(p, &w, 8);
    }
    for (std::uint8_t* const end = buffer.data() + SETTINGS_IMAGE_SIZE; p != end; ++p)
        *p = static_cast<std::uint8_t>(0u - *p);
}
LoadResult loadConfigFile(const std::string& utf8Path, CameraSettings& into) {
    // Any reason the file cannot be opened (missing, not a regular file, held by another program, a
    // link loop) is "not opened"; opening never waits. The system's cause goes with it, for callers
    // that tell it.
    int cause = 0;
    std::optional<InputFile> file = InputFile::open(utf8Path, &cause);
    if (!file) return {LoadOutcome::NotOpened, {utf8Path, fileErrorCause(cause)}};

    std::uint64_t length = 0;
    if (auto error = file->length(length)) return {LoadOutcome::FileError, *error};
    if (length < SETTINGS_IMAGE_SIZE) return {LoadOutcome::TooShort, {}};

    // Only the image's own bytes are read, however long the file says it is.
    std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer{};
    if (auto error = file->read(buffer)) return {LoadOutcome::FileError, *error};
    file->close();

    negateImage(buffer);
    std::memcpy(into.bytes().data(), buffer.data(), SETTINGS_IMAGE_SIZE);
    return {LoadOutcome::Loaded, {}};
}

SaveResult saveConfigFile(const std::string& utf8Path, const CameraSettings& from) {
    std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer{};
    std::memcpy(buffer.data(), from.bytes().data(), SETTINGS_IMAGE_SIZE);
    negateImage(buffer);
    if (auto error = replaceFileContent(utf8Path, buffer)) return {SaveOutcome::FileError, *error};
    return {SaveOutcome::Saved, {}};
}
