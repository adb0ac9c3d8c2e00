// SPDX-License-Identifier: Apache-2.0
// Where the programs find the public mobile-broadband provider database (serviceproviders.xml).
//
// On Windows only <exe folder>\serviceproviders.xml, the copy the installer and the zip put there.
// Elsewhere the first of these that is a regular file is used:
//   1. /usr/share/mobile-broadband-provider-info/serviceproviders.xml: the Debian package's copy, kept
//      up to date by the system (the Tarnwick package recommends it);
//   2. the copy shipped with the program: <exe folder>/serviceproviders.xml (Windows, a copy beside the
//      program), else <exe folder>/../share/tarnwick/serviceproviders.xml (an installed prefix; the
//      build tree mirrors it in <build>/share/tarnwick/).
// When none exists, the first, so that the message names where the database belongs.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

inline constexpr std::string_view PROVIDER_DATABASE_FILE_NAME = "serviceproviders.xml";
// What puts a missing database in place, for the message that tells it is missing.
#ifdef _WIN32
inline constexpr std::string_view PROVIDER_DATABASE_REMEDY =
    "install Tarnwick again, or unpack its zip whole: serviceproviders.xml belongs beside the program";
#else
inline constexpr std::string_view PROVIDER_DATABASE_REMEDY =
    "install the package mobile-broadband-provider-info";
#endif
inline constexpr std::string_view SYSTEM_PROVIDER_DATABASE =
    "/usr/share/mobile-broadband-provider-info/serviceproviders.xml";

// The places above, in order; only the system's when the program's folder is unknown.
std::vector<std::filesystem::path> providerDatabaseCandidates(const std::filesystem::path& executableDir);

// The first candidate that is a regular file, else the first candidate.
std::filesystem::path findProviderDatabase(const std::filesystem::path& executableDir);
