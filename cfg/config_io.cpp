// SPDX-License-Identifier: Apache-2.0
#include "cfg/config_io.h"

#include "cfg/output_text.h"
#include "language/translation.h"
#include "settings/config_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// what: "cannot read %1: %2", the file's name and the cause.
void tellFailure(std::ostream& err, const char* what, const FileError& error) {
    errorLine(err) << formattedUtf8(what, {shownName(error.fileName), error.cause}) << "\n";
}

} // namespace

// Checks the length first, then reads the image and the tail one after the other from the same
// open file. That file moves into the result, so it stays held as long as the caller keeps the
// ConfigFile. Each failure is told here, and callers only pass on a status.
std::optional<ConfigFile> readConfigFile(const std::string& path, TailUse tail, LockPatience wait,
                                         std::ostream& err) {
    int cause = 0;
    std::optional<InputFile> file = InputFile::open(path, &cause, wait);
    if (!file) {
        tellFailure(err, N_("cannot open %1: %2"), {path, fileErrorCause(cause)});
        return std::nullopt;
    }
    std::uint64_t length = 0;
    if (auto error = file->length(length)) {
        tellFailure(err, N_("cannot read %1: %2"), *error);
        return std::nullopt;
    }
    // Must come before the subtraction below: the lengths are unsigned, and a short file would
    // wrap round to a huge tail.
    if (length < SETTINGS_IMAGE_SIZE) {
        errorLine(err) << formattedUtf8("%1 is not a config file: shorter than %2 bytes",
                                        {shownName(path), std::to_string(SETTINGS_IMAGE_SIZE)})
                       << "\n";
        return std::nullopt;
    }
    const std::uint64_t after = length - SETTINGS_IMAGE_SIZE;
    // Checked before the tail's buffer is made, so a huge file can't ask for a huge allocation.
    // With Count nothing is allocated, and any length passes.
    if (tail == TailUse::Read && after > TAIL_MAX_BYTES) {
        errorLine(err) << formattedUtf8(
                              "%1 holds %2 bytes after the first %3; set, apply and diff keep such bytes, "
                              "up to %4 (a config file has none)",
                              {shownName(path), std::to_string(after), std::to_string(SETTINGS_IMAGE_SIZE),
                               std::to_string(TAIL_MAX_BYTES)})
                       << "\n";
        return std::nullopt;
    }
    std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> head{};
    FileTail bytesAfter(tail == TailUse::Read ? static_cast<std::size_t>(after) : 0);
    if (auto error = file->read(head)) {
        tellFailure(err, N_("cannot read %1: %2"), *error);
        return std::nullopt;
    }
    // Continues where the image ended, so the order of the two reads matters. With Count the
    // buffer is empty.
    if (auto error = file->read(bytesAfter)) {
        tellFailure(err, N_("cannot read %1: %2"), *error);
        return std::nullopt;
    }
    // The file holds the image negated, and replaceConfigFile makes the same call before writing.
    // The tail is left as it is both ways.
    negateImage(head);
    ConfigFile read{CameraSettings{}, after, std::move(bytesAfter), std::move(*file)};
    std::memcpy(read.image.bytes().data(), head.data(), SETTINGS_IMAGE_SIZE);
    return read;
}

// Needs a file read with TailUse::Read: after Count the tail is empty, and the bytes behind the
// image would be lost.
bool replaceConfigFile(ConfigFile& file, const CameraSettings& image, std::ostream& err) {
    std::vector<std::uint8_t> content(image.bytes().begin(), image.bytes().end());
    // Negates a copy, leaving the caller's image alone, and does so before the tail is appended.
    negateImage(std::span<std::uint8_t, SETTINGS_IMAGE_SIZE>(content.data(), SETTINGS_IMAGE_SIZE));
    content.insert(content.end(), file.tail.begin(), file.tail.end());
    // Passes the file still held from the read, so the replacement happens under that same hold.
    const auto error = replaceFileContent(file.file.path(), content,
                                          {.held = &file.file, .permissions = std::nullopt, .patience = {}});
    if (!error) return true;
    tellFailure(err, N_("cannot write %1: %2"), *error);
    return false;
}

// Starts from no earlier read, so the image is all it has to save and no tail is carried over.
bool saveImage(const std::string& path, const CameraSettings& image, std::ostream& err) {
    const SaveResult result = saveConfigFile(path, image);
    if (result.outcome == SaveOutcome::Saved) return true;
    tellFailure(err, N_("cannot write %1: %2"), result.error);
    return false;
}
