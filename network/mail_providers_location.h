// Where the program finds its mail-provider preset file.
//
// Looked for, in this order, from the folder of the running executable:
//   1. <exe folder>/mail-providers.conf                    a copy placed beside the program wins;
//   2. <exe folder>/../share/tarnwick/mail-providers.conf  the installed layout (bin/ and share/tarnwick/
//      under one prefix). The build tree mirrors it: the build copies the example file to
//      <build>/share/tarnwick/, which programs built one folder deep (<build>/app/) find the same way.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

inline constexpr std::string_view MAIL_PROVIDER_PRESET_FILE_NAME = "mail-providers.conf";

// The places above for this executable folder, in order; none when the folder is unknown (empty).
std::vector<std::filesystem::path> mailProviderPresetCandidates(const std::filesystem::path& executableDir);

// The first candidate that is a regular file; else the installed-layout candidate, whose absence the
// loader then reports. Empty when the folder is unknown.
std::filesystem::path findMailProviderPresetFile(const std::filesystem::path& executableDir);

// The running program's folder: from /proc/self/exe where the system has it, else from argv0 (as passed
// to main) made absolute. Empty when neither tells.
std::filesystem::path executableDirectory(const char* argv0 = nullptr);

// findMailProviderPresetFile(executableDirectory(argv0)): what start-up passes to loadMailProviderAccounts.
std::filesystem::path defaultMailProviderPresetPath(const char* argv0 = nullptr);
