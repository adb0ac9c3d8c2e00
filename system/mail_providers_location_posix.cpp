// SPDX-License-Identifier: Apache-2.0
// The places of the accounts file on Linux and other POSIX systems: the XDG base directories.
#include "system/mail_providers_location.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

// Finds the user's configuration folder and the program's own folder and puts both into the lookup
// that the candidate search works from. Each is taken from the first source that gives an absolute
// path, and stays empty when none does. The environment is read only in mailProviderLookup and
// handed on as arguments, so userConfigHome can be called with chosen values.
std::filesystem::path userConfigHome(const char* xdgConfigHome, const char* home) {
    // The base-directory rules: a relative XDG_CONFIG_HOME is invalid and ignored.
    if (xdgConfigHome != nullptr && *xdgConfigHome == '/') return xdgConfigHome;
    std::filesystem::path homeFolder;
    if (home != nullptr && *home == '/') {
        homeFolder = home;
    } else if (const passwd* entry = getpwuid(getuid());
               entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        // getpwuid's record may be overwritten by a later call, so the folder is copied into a
        // path at once.
        homeFolder = entry->pw_dir;
    }
    // Without the check an unknown home would yield the relative path ".config".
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

std::filesystem::path executableDirectory(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && self.is_absolute()) return self.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return {};
    // A relative argv0 is resolved against the current directory, so this fallback needs the
    // directory the program was started in: "./build/tool" run from /srv gives /srv/build.
    const std::filesystem::path program = std::filesystem::absolute(argv0, error);
    if (error) return {};
    return program.lexically_normal().parent_path();
}
