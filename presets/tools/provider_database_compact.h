// SPDX-License-Identifier: Apache-2.0
// The provider database cut down to what the program reads of it (presets/provider_database.cpp), for
// the browser page, which carries its copy inside: the countries with their code and name, the
// operators with their names (and each name's xml:lang), their CDMA part's presence, their GSM network
// codes and APNs with the values the reader takes, and the root's format. No white space between the
// elements, no other element and no comment but those before the root element, which carry the
// authors and the public-domain dedication. The reader makes the same database of it as of the whole
// file, in the same order; values are written trimmed, as the reader trims them.
//
//   compactProviderDatabase(xml)   the compact text, or why none (not XML, not the database)
#pragma once

#include <string>
#include <string_view>

struct CompactProviderDatabase {
    std::string xml;
    std::string error; // empty when xml holds the compact form

    bool ok() const { return error.empty(); }
};

CompactProviderDatabase compactProviderDatabase(std::string_view xml);
