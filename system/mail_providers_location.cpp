// SPDX-License-Identifier: Apache-2.0
#include "system/mail_providers_location.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

std::vector<std::filesystem::path> mailProviderPresetCandidates(const std::filesystem::path& executableDir) {
    if (executableDir.empty()) return {};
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
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return candidates.back();
}

std::filesystem::path userConfigHome(const char* xdgConfigHome, const char* home) {
    // The base-directory rules: a relative XDG_CONFIG_HOME is invalid and ignored.
    if (xdgConfigHome != nullptr && *xdgConfigHome == '/') return xdgConfigHome;
    std::filesystem::path homeFolder;
    if (home != nullptr && *home == '/') {
        homeFolder = home;
    } else if (const passwd* entry = getpwuid(getuid());
               entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        homeFolder = entry->pw_dir;
    }
    return homeFolder.empty() ? std::filesystem::path() : homeFolder / ".config";
}

MailProviderLookup mailProviderLookup(const char* argv0) {
    MailProviderLookup lookup;
    lookup.userConfigHome = userConfigHome(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    lookup.executableDir = executableDirectory(argv0);
    return lookup;
}

std::filesystem::path userMailProviderFile(const MailProviderLookup& lookup) {
    if (lookup.userConfigHome.empty()) return {};
    return lookup.userConfigHome / "tarnwick" / MAIL_PROVIDER_PRESET_FILE_NAME;
}

std::vector<MailProviderFile> mailProviderFileCandidates(const MailProviderLookup& lookup) {
    std::vector<MailProviderFile> candidates;
    if (const std::filesystem::path user = userMailProviderFile(lookup); !user.empty())
        candidates.push_back({user, MailProviderFileKind::User});
    if (!lookup.systemFolder.empty())
        candidates.push_back(
            {lookup.systemFolder / MAIL_PROVIDER_PRESET_FILE_NAME, MailProviderFileKind::System});
    for (const std::filesystem::path& shipped : mailProviderPresetCandidates(lookup.executableDir))
        candidates.push_back({shipped, MailProviderFileKind::Shipped});
    return candidates;
}

MailProviderFile findMailProviderFile(const MailProviderLookup& lookup) {
    const std::vector<MailProviderFile> candidates = mailProviderFileCandidates(lookup);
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
    return candidates.back();
}

std::filesystem::path executableDirectory(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && self.is_absolute()) return self.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return {};
    const std::filesystem::path program = std::filesystem::absolute(argv0, error);
    if (error) return {};
    return program.lexically_normal().parent_path();
}

std::filesystem::path defaultMailProviderPresetPath(const char* argv0) {
    return findMailProviderFile(mailProviderLookup(argv0)).path;
}
