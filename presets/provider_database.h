// SPDX-License-Identifier: Apache-2.0
// The public mobile-broadband provider database: serviceproviders.xml of the package
// mobile-broadband-provider-info (public domain), which Linux desktops use to set up mobile data. It
// knows operators of every country that the built-in presets do not: their network codes (MCC/MNC),
// their internet APNs per plan and their MMS APNs with MMS server and proxy.
//
// The file is read with pugixml (no document type, no external entities: the file is data only). Texts
// are UTF-8 as the file holds them, with leading and trailing white space trimmed; nothing else is
// changed. A value the camera cannot store (a name in another script, a host name too long for its
// field) is refused where it would be stored (rules/provider_fill.h), not here.
//
//   ProviderApn, ProviderEntry, ProviderCountry, NetworkId   the file's rows
//   ProviderDatabase          the countries in file order, or why there are none (status, problem)
//   parseProviderDatabase(xml), readProviderDatabase(path)
//   providerDatabaseMessage(db)  one line for a user: what was read, or what is wrong and that the
//                             built-in presets still work
//   useProviderDatabaseFile(path), providerDatabase()
//                             the process-wide database: read from that file (else the one
//                             findProviderDatabase names) on first use, so that start-up does not wait
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Files larger than this are not the database (the package's is about 360 KB).
inline constexpr std::size_t PROVIDER_DATABASE_LIMIT = 16 * 1024 * 1024;

struct NetworkId {
    std::string mcc;
    std::string mnc;
    bool operator==(const NetworkId&) const = default;
};

struct ProviderApn {
    std::string apn;                // the value attribute
    std::string name;               // the plan's name; may be empty
    std::vector<std::string> plans; // "prepaid", "postpaid", as written
    std::string usage;              // as written; empty when the file gives none (which means internet)
    std::string username;
    std::string password;
    std::string mmsc;     // MMS server URL, as written (with its scheme)
    std::string mmsProxy; // HOST or HOST:PORT

    bool servesInternet() const; // usage internet, none, or a combined mms-internet kind
    bool servesMms() const;      // usage mms or a combined mms-internet kind
};

struct ProviderEntry {
    std::vector<std::string> names; // the first is the name without a language; then localised names
    std::vector<NetworkId> networks;
    std::vector<ProviderApn> apns; // of its GSM/UMTS/LTE part, in file order
    bool cdma = false;             // has a CDMA part (which has no APN)

    const std::string& name() const { return names.front(); }
};

// A name with its form as the look-ups compare it (foldName, provider_lookup.h).
struct FoldedName {
    std::string name;
    std::string folded;
};

struct ProviderCountry {
    std::string code; // ISO 3166 alpha-2, lower case as written
    std::string name;
    std::vector<ProviderEntry> providers;
    // Folded once when the file is read, as every look-up compares them: the name, the code, and each
    // operator as "COUNTRY / OPERATOR" (its first name) for the nearest names.
    std::string foldedName, foldedCode;
    std::vector<FoldedName> operatorNames;
};

enum class ProviderDatabaseStatus {
    Loaded,
    Absent,     // no regular file at the path
    Unreadable, // could not be read, or larger than the limit
    Malformed,  // not XML, or not the database's form
};

struct ProviderDatabase {
    ProviderDatabaseStatus status = ProviderDatabaseStatus::Absent;
    std::filesystem::path path;
    std::string problem; // why it is not Loaded
    std::vector<ProviderCountry> countries;

    bool loaded() const { return status == ProviderDatabaseStatus::Loaded; }
    std::size_t providerCount() const;
};

ProviderDatabase parseProviderDatabase(std::string_view xml);
ProviderDatabase readProviderDatabase(const std::filesystem::path& path);
std::string providerDatabaseMessage(const ProviderDatabase& db);

void useProviderDatabaseFile(std::filesystem::path path);
const ProviderDatabase& providerDatabase();
