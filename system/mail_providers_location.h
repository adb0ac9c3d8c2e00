// SPDX-License-Identifier: Apache-2.0
// Where the program finds the sender accounts of the mail-provider presets.
//
// The first of these files that exists is used, by the window program and tarnwick-cfg alike:
//   1. $XDG_CONFIG_HOME/tarnwick/mail-providers.conf (~/.config/tarnwick/ when that is unset or not an
//      absolute path): the user's own accounts, written by `tarnwick-cfg providers set`;
//   2. /etc/tarnwick/mail-providers.conf: the machine's accounts (a conffile of the package, so it
//      survives upgrades);
//   3. the example shipped with the program: <exe folder>/mail-providers.conf (a copy placed beside the
//      program), else <exe folder>/../share/tarnwick/mail-providers.conf (the installed layout; the build
//      tree mirrors it in <build>/share/tarnwick/, which programs built one folder deep find the same way).
// On Windows: 1. %APPDATA%\Tarnwick\mail-providers.conf, 2. %ProgramData%\Tarnwick\mail-providers.conf,
// 3. the example beside the program (the installer puts it there).
// When none exists, the last candidate, whose absence the loader then reports.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

inline constexpr std::string_view MAIL_PROVIDER_PRESET_FILE_NAME = "mail-providers.conf";

// The roots of the lookup; tests set them, start-up takes them from the environment.
struct MailProviderLookup {
    std::filesystem::path userConfigHome; // the resolved $XDG_CONFIG_HOME; empty when unknown
    std::filesystem::path systemFolder = "/etc/tarnwick";
    std::filesystem::path executableDir; // empty when unknown
};

enum class MailProviderFileKind { User, System, Shipped };

struct MailProviderFile {
    std::filesystem::path path;
    MailProviderFileKind kind = MailProviderFileKind::Shipped;
};

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config (HOME from the password database when
// unset); empty when neither tells. xdgConfigHome and home as the environment gives them (may be null).
// On Windows the arguments are not used: %APPDATA%, else the shell's roaming application-data folder.
std::filesystem::path userConfigHome(const char* xdgConfigHome, const char* home);

// The lookup of this process: its environment and its executable's folder.
MailProviderLookup mailProviderLookup(const char* argv0 = nullptr);

// The user's file (written by `providers set`); empty when the user's config folder is unknown.
std::filesystem::path userMailProviderFile(const MailProviderLookup& lookup);

// The candidates above, in order.
std::vector<MailProviderFile> mailProviderFileCandidates(const MailProviderLookup& lookup);

// The first candidate that exists; else the last one. Empty path when there is no candidate at all.
MailProviderFile findMailProviderFile(const MailProviderLookup& lookup);

// The shipped example's places for this executable folder, in order; none when the folder is unknown.
std::vector<std::filesystem::path> mailProviderPresetCandidates(const std::filesystem::path& executableDir);

// The first shipped candidate that is a regular file; else the installed-layout candidate. Empty when the
// folder is unknown.
std::filesystem::path findMailProviderPresetFile(const std::filesystem::path& executableDir);

// The running program's folder: from /proc/self/exe where the system has it, else from argv0 (as passed
// to main) made absolute (on Windows: the module's own file name). Empty when neither tells.
std::filesystem::path executableDirectory(const char* argv0 = nullptr);
#ifdef _WIN32
// The program file's full path (GetModuleFileNameW), whatever name it was started by; empty if unknown.
std::filesystem::path programFile();
#endif

// findMailProviderFile(mailProviderLookup(argv0)).path: what start-up passes to loadMailProviderAccounts.
std::filesystem::path defaultMailProviderPresetPath(const char* argv0 = nullptr);
