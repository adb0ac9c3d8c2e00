#include "settings/config_file.h"

#include <algorithm>
#include <array>

void negateImage(std::span<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer) {
    for (std::uint8_t& b : buffer)
        b = static_cast<std::uint8_t>(0u - b);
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
    std::ranges::copy(buffer, into.bytes().begin());
    return {LoadOutcome::Loaded, {}};
}

SaveResult saveConfigFile(const std::string& utf8Path, const CameraSettings& from) {
    std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> buffer{};
    std::ranges::copy(from.bytes(), buffer.begin());
    negateImage(buffer);
    if (auto error = replaceFileContent(utf8Path, buffer)) return {SaveOutcome::FileError, *error};
    return {SaveOutcome::Saved, {}};
}
