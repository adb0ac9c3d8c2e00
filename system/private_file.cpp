// SPDX-License-Identifier: Apache-2.0
// The user's private file written by the file layer, as config files are: one writer for both.
#include "system/private_file.h"

#include "system/file.h"

#include <cstdint>
#include <span>

namespace {
constexpr unsigned PRIVATE_FOLDER = 0700, PRIVATE_FILE = 0600;
} // namespace

std::optional<std::string> writePrivateFile(const std::filesystem::path& path, std::string_view text,
                                            LockPatience patience) {
    if (path.has_parent_path())
        if (const auto failed = makeFolders(path.parent_path().string(), PRIVATE_FOLDER))
            return "cannot make " + failed->fileName + ": " + failed->cause;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (const auto failed = replaceFileContent(
            path.string(), bytes, {.held = nullptr, .permissions = PRIVATE_FILE, .patience = patience}))
        return "cannot write " + failed->fileName + ": " + failed->cause;
    return std::nullopt;
}
