// SPDX-License-Identifier: Apache-2.0
// The config file: the settings image with every byte negated, exactly 1660 bytes, no header.
//
//   negateImage(buffer)          b -> (256 - b) mod 256 for each byte, in place; encodes and decodes
//   loadConfigFile(path, image)  Loaded, NotOpened (with the system's cause), TooShort, or FileError with
//                                its FileError; the image changes only after the whole first 1660 bytes
//                                were read
//   saveConfigFile(path, image)  Saved, or FileError with its FileError; a failed save leaves the file
//                                that was there as it was
// Paths are UTF-8.
#pragma once

#include "settings/camera_settings.h"
#include "system/file.h"

#include <cstdint>
#include <span>
#include <string>

void negateImage(std::span<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer);

enum class LoadOutcome { Loaded, NotOpened, TooShort, FileError };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::NotOpened;
    FileError error; // for LoadOutcome::FileError, and the cause of LoadOutcome::NotOpened
};

LoadResult loadConfigFile(const std::string& utf8Path, CameraSettings& into);

enum class SaveOutcome { Saved, FileError };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    FileError error; // for SaveOutcome::FileError
};

SaveResult saveConfigFile(const std::string& utf8Path, const CameraSettings& from);
