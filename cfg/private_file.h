// SPDX-License-Identifier: Apache-2.0
// Writing a file only its owner may read (the user's sender accounts hold passwords).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes text as the whole file, mode 0600, never leaving it half-written: a new file in the same folder
// (created 0600, so no other user can open it at any moment) reaches the disk and then takes the name in
// one rename. A missing folder is created, mode 0700. Returns why it failed, or nothing.
std::optional<std::string> writePrivateFile(const std::filesystem::path& path, std::string_view text);
