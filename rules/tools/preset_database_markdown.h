// SPDX-License-Identifier: Apache-2.0
// The comparison of the camera's presets with the provider database as a section of the carrier sources
// document (Markdown), and its place there.
//
//   databaseReport(rows, db, about)   the section: how it was made, totals per text, a table row per
//                                     preset the database knows, and the presets it does not
//   databaseAbout(db)                 the line naming the database read: its file name and size
//   withDatabaseReport(doc, report)   the document with its report section replaced (or appended)
#pragma once

#include "rules/tools/preset_database_compare.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view REPORT_BEGIN = "<!-- provider database report: begin -->";
inline constexpr std::string_view REPORT_END = "<!-- provider database report: end -->";

// about: one line naming the database read (its package and version).
std::string databaseReport(const std::vector<PresetRow>& rows, const ProviderDatabase& db,
                           std::string_view about);

std::string databaseAbout(const ProviderDatabase& db);

std::string withDatabaseReport(std::string_view document, std::string_view report);
