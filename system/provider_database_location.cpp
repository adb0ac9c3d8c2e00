// SPDX-License-Identifier: Apache-2.0
#include "system/provider_database_location.h"

#include <system_error>

std::vector<std::filesystem::path> providerDatabaseCandidates(const std::filesystem::path& executableDir) {
#ifdef _WIN32
    // Only the copy the installer and the zip put beside the program: a Debian path would name a folder of
    // the current drive, and under Wine the Linux host's copy.
    if (executableDir.empty()) return {};
    return {executableDir / PROVIDER_DATABASE_FILE_NAME};
#else
    std::vector<std::filesystem::path> candidates{std::filesystem::path(SYSTEM_PROVIDER_DATABASE)};
    if (executableDir.empty()) return candidates;
    candidates.push_back(executableDir / PROVIDER_DATABASE_FILE_NAME);
    candidates.push_back(
        (executableDir / ".." / "share" / "tarnwick" / PROVIDER_DATABASE_FILE_NAME).lexically_normal());
    return candidates;
#endif
}

std::filesystem::path findProviderDatabase(const std::filesystem::path& executableDir) {
    const std::vector<std::filesystem::path> candidates = providerDatabaseCandidates(executableDir);
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return candidates.empty() ? std::filesystem::path(PROVIDER_DATABASE_FILE_NAME) : candidates.front();
}
