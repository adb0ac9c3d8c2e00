// SPDX-License-Identifier: Apache-2.0
// The program's texts in the user's language. The catalogues of po/ are compiled into the programs; a
// text the chosen catalogue does not translate, and every text while none is chosen (the C and POSIX
// locales), shows as the sources write it. Only what the user reads goes through here: the saved bytes,
// the positions stored for list entries and the texts the rules compare never do.
//
//   translated(source)            the text in the chosen language: a view that lives as long as the
//                                 program, or `source` itself when there is no translation
//   translatedUtf8(source)        the same for UTF-8 texts
//   formatted(pattern, args)      the pattern translated, then %1 ... %9 replaced by the arguments
//   useLanguage(code)             chooses the catalogue of this code ("fr", "zh_CN"); "" or a code without
//                                 a catalogue: the sources' texts. Returns whether a catalogue is in use.
//                                 Chosen at start, before any window: an open dialog keeps showing the
//                                 texts its template had when it was made, and a dialog made of the same
//                                 template after a change makes the template's texts anew
//   currentLanguage()             the code of the catalogue in use; "" for none
//   languageGeneration()          changes with every change of catalogue: caches of translated texts
//                                 compare it
//   catalogueLanguages()          the codes of the compiled catalogues, "en" among them
//   catalogueFor(tags)            the catalogue for the user's preferred languages, best first, as the
//                                 system gives them: "fr_FR.UTF-8", "fr-CA", "pt_BR" (pt), "zh-Hans-CN"
//                                 (zh_CN); "" when none has a catalogue, or "C" or "POSIX" comes first
//   N_(text)                      marks a text of a table for the catalogue without translating it
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::u16string_view translated(std::u16string_view source);
std::string_view translatedUtf8(std::string_view source);
std::u16string formatted(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);
std::string formattedUtf8(std::string_view pattern, std::initializer_list<std::string_view> args);

bool useLanguage(std::string_view code);
std::string_view currentLanguage();
unsigned languageGeneration();
std::vector<std::string_view> catalogueLanguages();
std::string catalogueFor(std::span<const std::string> tags);

// Texts in tables are picked up by the catalogue's extraction where they are marked.
#define N_(text) text
