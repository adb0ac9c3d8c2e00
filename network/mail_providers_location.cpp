/*
 * Works out the preset file's path in two steps, first the program's folder and then the
 * candidates below it. An unknown folder travels through as an empty path, and file system errors
 * count as "not found" instead of throwing.
 */
#include "network/mail_providers_location.h"

#include <system_error>

std::vector<std::filesystem::path> mailProviderPresetCandidates(const std::filesystem::path& executableDir) {
    // Joining onto an empty path would give relative names, looked up in the working directory.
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

std::filesystem::path executableDirectory(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && self.is_absolute()) return self.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return {};
    // A relative argv0 is resolved against the current working directory: "./app/prog" started in
    // /b gives /b/app.
    const std::filesystem::path program = std::filesystem::absolute(argv0, error);
    if (error) return {};
    return program.lexically_normal().parent_path();
}

std::filesystem::path defaultMailProviderPresetPath(const char* argv0) {
    return findMailProviderPresetFile(executableDirectory(argv0));
}
