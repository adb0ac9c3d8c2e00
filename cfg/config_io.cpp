// SPDX-License-Identifier: Apache-2.0
#include "cfg/config_io.h"

#include "settings/config_file.h"

#include <filesystem>
#include <system_error>

std::optional<CameraSettings> loadImage(const std::string& path, std::ostream& err) {
    CameraSettings image;
    const LoadResult result = loadConfigFile(path, image);
    switch (result.outcome) {
    case LoadOutcome::Loaded:
        return image;
    case LoadOutcome::NotOpened:
        err << "tarnwick-cfg: cannot open " << path << ": " << result.error.cause << "\n";
        return std::nullopt;
    case LoadOutcome::TooShort:
        err << "tarnwick-cfg: " << path << " is not a config file: shorter than " << SETTINGS_IMAGE_SIZE
            << " bytes\n";
        return std::nullopt;
    case LoadOutcome::FileError:
        err << "tarnwick-cfg: cannot read " << result.error.fileName << ": " << result.error.cause << "\n";
        return std::nullopt;
    }
    return std::nullopt;
}

bool saveImage(const std::string& path, const CameraSettings& image, std::ostream& err) {
    const SaveResult result = saveConfigFile(path, image);
    if (result.outcome == SaveOutcome::Saved) return true;
    err << "tarnwick-cfg: cannot write " << result.error.fileName << ": " << result.error.cause << "\n";
    return false;
}

std::uint64_t bytesAfterImage(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return !ec && size > SETTINGS_IMAGE_SIZE ? size - SETTINGS_IMAGE_SIZE : 0;
}
