// SPDX-License-Identifier: Apache-2.0
// Which language the user reads, as each system tells it, and the one way to override it everywhere.
//
//   LANGUAGE_OVERRIDE_VARIABLE     TARNWICK_LANGUAGE: a list of language tags separated by ':' ("fr",
//                                  "pt_BR:es", "C" for the sources' texts), taken before what the system says
//   languagesOfEnvironment(...)    POSIX: the languages gettext would take from LANGUAGE, LC_ALL,
//                                  LC_MESSAGES and LANG (arguments as the environment gives them, may be
//                                  null): the locale of messages is the first of LC_ALL, LC_MESSAGES, LANG
//                                  that is set and not empty; "C" or "POSIX" (or none) gives {"C"}, else
//                                  LANGUAGE's list when it is set, else the locale
//   userPreferredLanguages()       the override, else the system's: the environment (POSIX),
//                                  GetUserPreferredUILanguages (Windows)
//   chooseLanguageFrom(tags)       useLanguage(catalogueFor(tags)) for a list a backend has of its own (the
//                                  browser's navigator.languages); returns the code, "" for the sources
//   chooseUserLanguage()           chooseLanguageFrom(userPreferredLanguages())
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* LANGUAGE_OVERRIDE_VARIABLE = "TARNWICK_LANGUAGE";

std::vector<std::string> splitLanguageList(std::string_view list);
std::vector<std::string> languagesOfEnvironment(const char* language, const char* lcAll,
                                                const char* lcMessages, const char* lang);
std::vector<std::string> userPreferredLanguages();
std::string chooseLanguageFrom(std::span<const std::string> tags);
std::string chooseUserLanguage();
