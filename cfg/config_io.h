// SPDX-License-Identifier: Apache-2.0
// Reading and writing config files for the tool. Each file is read once: the image and, where the
// command needs them, the bytes after it come from one read of one open file. A command that changes a
// file keeps it open and held from that read until the new file has taken its place, so that another
// writer (another tarnwick-cfg, the window program) can neither change it in between nor have its own
// change overwritten: it waits, or is told the file is in use.
//
//   ConfigFile                          the image, the bytes after it, and the file, held while it lives
//   readConfigFile(path, tail, wait, err)
//                                       the file, or nothing after saying why it could not be read (no
//                                       such file, not a regular file, in use, shorter than the image,
//                                       more bytes after it than set and apply carry); TailUse::Count
//                                       reads the image only
//   replaceConfigFile(file, image, err) the image written as a save writes it, then the bytes after it as
//                                       they were; true when written, else false after saying why (the
//                                       file then as it was)
//   saveImage(path, image, err)         a new file, as the window program saves one
// Failures are told on err, naming the file; the result says only whether it worked.
#pragma once

#include "cfg/file_tail.h"
#include "settings/camera_settings.h"
#include "system/file.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

enum class TailUse {
    Count, // how many bytes follow the image (show, check)
    Read,  // the bytes themselves, up to TAIL_MAX_BYTES (set, apply, diff)
};

struct ConfigFile {
    CameraSettings image;
    std::uint64_t tailLength = 0; // bytes after the image
    FileTail tail;                // those bytes, with TailUse::Read
    InputFile file;               // open and held
};

std::optional<ConfigFile> readConfigFile(const std::string& path, TailUse tail, LockPatience wait,
                                         std::ostream& err);
bool replaceConfigFile(ConfigFile& file, const CameraSettings& image, std::ostream& err);
bool saveImage(const std::string& path, const CameraSettings& image, std::ostream& err);
