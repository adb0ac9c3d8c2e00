// SPDX-License-Identifier: Apache-2.0
#include "system/mail_providers_location.h"

#include <system_error>

// Turns the folders of a lookup into an ordered list of paths and picks the first one present, so
// the order in which candidates are added is their precedence. Building the lists does not check
// the disk; only the two find functions do. The shipped places are listed once and serve both the
// search for the example alone and the search through user, system and shipped files. Both
// searches fall back to the last candidate, so a path they return need not exist.
std::vector<std::filesystem::path> mailProviderPresetCandidates(const std::filesystem::path& executableDir) {
    if (executableDir.empty()) return {};
    // The second path is tidied as text alone: /opt/x/bin gives
    // /opt/x/share/tarnwick/mail-providers.conf.
    return {
        executableDir / MAIL_PROVIDER_PRESET_FILE_NAME,
        (executableDir / ".." / "share" / "tarnwick" / MAIL_PROVIDER_PRESET_FILE_NAME).lexically_normal(),
    };
}

std::filesystem::path findMailProviderPresetFile(const std::filesystem::path& executableDir) {
    const std::vector<std::filesystem::path> candidates = mailProviderPresetCandidates(executableDir);
    if (candidates.empty()) return {};
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        // With the error_code overload a failed check does not throw; it counts as absent and the
        // search goes on.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return candidates.back();
}

std::vector<MailProviderFile> mailProviderFileCandidates(const MailProviderLookup& lookup) {
    std::vector<MailProviderFile> candidates;
    if (const std::filesystem::path user = userMailProviderFile(lookup); !user.empty())
        candidates.push_back({user, MailProviderFileKind::User});
    // An empty folder joined with the name would be a relative path, looked up in the current
    // directory.
    if (!lookup.systemFolder.empty())
        candidates.push_back(
            {lookup.systemFolder / MAIL_PROVIDER_PRESET_FILE_NAME, MailProviderFileKind::System});
    for (const std::filesystem::path& shipped : mailProviderPresetCandidates(lookup.executableDir))
        candidates.push_back({shipped, MailProviderFileKind::Shipped});
    return candidates;
}

MailProviderFile findMailProviderFile(const MailProviderLookup& lookup) {
    const std::vector<MailProviderFile> candidates = mailProviderFileCandidates(lookup);
    // back() below needs at least one element; the list is empty when all three roots are.
    if (candidates.empty()) return {};
    for (const MailProviderFile& candidate : candidates) {
        // A user's or the system's file that exists but cannot be read is used, and reported, rather than
        // passed over for the next one without a word; among the shipped copies only a regular file counts.
        std::error_code error;
        const bool present = candidate.kind == MailProviderFileKind::Shipped
                                 ? std::filesystem::is_regular_file(candidate.path, error)
                                 : std::filesystem::exists(candidate.path, error);
        if (present) return candidate;
    }
    // This is the installed-layout example if the program's folder is known, otherwise the
    // system's or the user's file.
    return candidates.back();
}

std::filesystem::path defaultMailProviderPresetPath(const char* argv0) {
    return findMailProviderFile(mailProviderLookup(argv0)).path;
}
