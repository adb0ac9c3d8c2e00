// SPDX-License-Identifier: Apache-2.0
// Writing a file only its owner may read (the user's sender accounts hold passwords).
#pragma once

#include "system/file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes text as the whole file, readable by its owner alone, never leaving it half-written: a new file in
// the same folder (made so from the start, so no other user can open it at any moment) reaches the disk
// and then takes the name in one rename. A missing folder is created, for its owner alone. On POSIX
// systems the file layer's replace writes it (mode 0600 and folders 0700, whatever the umask); Windows
// has a file of its own (a protected ACL). Returns why it failed, naming the file, or nothing.
// `patience`: how long a reader that holds the old file is waited for (the accounts file is read by
// every command at its start; on Windows a file open elsewhere cannot have a new one moved over it).
std::optional<std::string> writePrivateFile(const std::filesystem::path& path, std::string_view text,
                                            LockPatience patience = {});
