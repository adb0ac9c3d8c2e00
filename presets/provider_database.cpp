// SPDX-License-Identifier: Apache-2.0
#include "presets/provider_database.h"

#include "presets/provider_lookup.h"
#include "system/mail_providers_location.h"
#include "system/provider_database_location.h"
#include "system/text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

// A value of the database without the white space XML lets stand around it.
std::string xmlValue(const char* text) {
    // Reads the XML provider database into countries, operators and APNs, and keeps one result for
    // the whole process. readProviderDatabase checks the file and passes its text to
    // parseProviderDatabase, which descends through readCountry, readProvider and readApn; a
    // FormError thrown at any depth discards everything read so far. providerDatabase does this on
    // its first call and keeps the outcome, even a failure, until useProviderDatabaseFile clears
    // it.
    return std::string(trimmed(text, " \t\r\n"));
}

// A null node has an empty child value in pugixml, so a missing element and an empty one both give
// "".
std::string textOf(const pugi::xml_node& node) {
    return xmlValue(node.child_value());
}

std::string textOf(const pugi::xml_node& parent, const char* child) {
    return textOf(parent.child(child));
}

// A refusal of the whole file, naming the element where the form breaks.
struct FormError {
    std::string reason;
};

ProviderApn readApn(const pugi::xml_node& node) {
    ProviderApn apn;
    const pugi::xml_attribute value = node.attribute("value");
    // Only a missing attribute is refused; value="" passes and gives an empty APN.
    if (!value) throw FormError{"an <apn> without its value"};
    apn.apn = xmlValue(value.value());
    for (const pugi::xml_node& plan : node.children("plan"))
        apn.plans.push_back(xmlValue(plan.attribute("type").value()));
    // With no <usage> element the null handles carry through to "", which servesInternet takes as
    // internet.
    apn.usage = xmlValue(node.child("usage").attribute("type").value());
    apn.name = textOf(node, "name");
    apn.username = textOf(node, "username");
    apn.password = textOf(node, "password");
    apn.mmsc = textOf(node, "mmsc");
    apn.mmsProxy = textOf(node, "mmsproxy");
    return apn;
}

ProviderEntry readProvider(const pugi::xml_node& node) {
    ProviderEntry entry;
    // The name without a language first, whatever the order in the file.
    for (const pugi::xml_node& name : node.children("name")) {
        std::string text = textOf(name);
        if (text.empty()) continue;
        // Names with a language are appended, names without one go to the front: "B" in a language
        // followed by a plain "A" gives A, B. With two plain names the later one ends up first.
        if (name.attribute("xml:lang"))
            entry.names.push_back(std::move(text));
        else
            entry.names.insert(entry.names.begin(), std::move(text));
    }
    // ProviderEntry::name() takes the front of the list, so an entry must never leave here without
    // a name.
    if (entry.names.empty()) throw FormError{"a <provider> without a name"};
    // A provider without a <gsm> part is accepted, with no networks and no APNs.
    if (const pugi::xml_node gsm = node.child("gsm")) {
        for (const pugi::xml_node& id : gsm.children("network-id"))
            entry.networks.push_back(
                {xmlValue(id.attribute("mcc").value()), xmlValue(id.attribute("mnc").value())});
        for (const pugi::xml_node& apn : gsm.children("apn"))
            entry.apns.push_back(readApn(apn));
    }
    entry.cdma = static_cast<bool>(node.child("cdma"));
    return entry;
}

ProviderCountry readCountry(const pugi::xml_node& node) {
    ProviderCountry country;
    country.code = xmlValue(node.attribute("code").value());
    country.name = textOf(node, "name");
    if (country.code.empty()) throw FormError{"a <country> without its code"};
    // Older forms of the file named no country; its code then stands for it.
    if (country.name.empty()) country.name = country.code;
    for (const pugi::xml_node& provider : node.children("provider")) {
        try {
            country.providers.push_back(readProvider(provider));
        } catch (FormError& e) {
            e.reason += " in country " + country.code;
            throw;
        }
    }
    country.foldedName = foldName(country.name);
    country.foldedCode = foldName(country.code);
    for (const ProviderEntry& p : country.providers) {
        std::string name = country.name + " / " + p.name();
        std::string folded = foldName(name);
        country.operatorNames.push_back({std::move(name), std::move(folded)});
    }
    return country;
}

std::size_t lineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end =
        text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return static_cast<std::size_t>(std::count(text.begin(), end, '\n')) + 1;
}

// What stands at the path instead of a regular file.
std::string notRegularFile(std::filesystem::file_type type, const std::error_code& error) {
    using Type = std::filesystem::file_type;
    switch (type) {
    case Type::not_found:
        return "no such file";
    case Type::directory:
        return "a folder, not a file";
    case Type::fifo:
        return "a FIFO, not a file";
    case Type::socket:
        return "a socket, not a file";
    case Type::block:
    case Type::character:
        return "a device, not a file";
    case Type::none:
        return "cannot be read: " + error.message();
    default:
        return "not a regular file";
    }
}

// Builds a fresh result, so countries read before the break are not handed out with it.
ProviderDatabase malformed(std::string problem) {
    ProviderDatabase db;
    db.status = ProviderDatabaseStatus::Malformed;
    db.problem = std::move(problem);
    return db;
}

} // namespace

// The combined kinds answer true here and in servesMms, plain "mms" only there, and an unlisted
// usage in neither.
bool ProviderApn::servesInternet() const {
    return usage.empty() || usage == "internet" || usage.starts_with("mms-internet");
}

bool ProviderApn::servesMms() const {
    return usage == "mms" || usage.starts_with("mms-internet");
}

std::size_t ProviderDatabase::providerCount() const {
    std::size_t n = 0;
    for (const ProviderCountry& c : countries)
        n += c.providers.size();
    return n;
}

ProviderDatabase parseProviderDatabase(std::string_view xml) {
    // Owns all nodes for the length of this call; the read functions copy their texts, so the
    // result does not depend on it.
    pugi::xml_document doc;
    // The default parse: character and the five predefined entity references are expanded; a document
    // type is skipped, so nothing outside the text is ever read.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return malformed("not XML: " + std::string(parsed.description()) + " (line " +
                         std::to_string(lineAt(xml, parsed.offset)) + ")");
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "serviceproviders")
        return malformed("not a provider database: its top element is <" + std::string(root.name()) +
                         ">, not <serviceproviders>");
    // The dot matters: "2.0" passes, while "20" and a missing attribute are refused.
    if (const std::string format = root.attribute("format").value(); !format.starts_with("2."))
        return malformed("format \"" + format + "\" is not one this program reads (2.x)");
    ProviderDatabase db;
    try {
        for (const pugi::xml_node& country : root.children("country"))
            db.countries.push_back(readCountry(country));
    } catch (const FormError& e) {
        return malformed(e.reason);
    }
    db.status = ProviderDatabaseStatus::Loaded;
    return db;
}

ProviderDatabase readProviderDatabase(const std::filesystem::path& path) {
    ProviderDatabase db;
    db.path = path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        // Only a missing file is helped by installing the package: anything else there is said as it is.
        const std::filesystem::file_type type = std::filesystem::status(path, error).type();
        db.status = type == std::filesystem::file_type::not_found ? ProviderDatabaseStatus::Absent
                                                                  : ProviderDatabaseStatus::Unreadable;
        db.problem = notRegularFile(type, error);
        return db;
    }
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in || size > PROVIDER_DATABASE_LIMIT) {
        db.status = ProviderDatabaseStatus::Unreadable;
        db.problem = !error && in ? "larger than " + std::to_string(PROVIDER_DATABASE_LIMIT) + " bytes"
                                  : "cannot be read";
        return db;
    }
    // One read of the size the file has; should it have grown since, the rest is read after it.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in) text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        db.status = ProviderDatabaseStatus::Unreadable;
        db.problem = "cannot be read";
        return db;
    }
    ProviderDatabase parsed = parseProviderDatabase(text);
    parsed.path = path;
    return parsed;
}

std::string providerDatabaseMessage(const ProviderDatabase& db) {
    const std::string where = db.path.string();
    if (db.loaded())
        return where + ": " + std::to_string(db.countries.size()) + " countries, " +
               std::to_string(db.providerCount()) + " operators";
    std::string text = where + ": " + db.problem;
    if (db.status == ProviderDatabaseStatus::Absent)
        text += " (" + std::string(PROVIDER_DATABASE_REMEDY) + ")";
    return text + "; the built-in operator presets still work";
}

namespace {

struct DatabaseHolder {
    // Unset means the location is searched for when the database is first needed.
    std::optional<std::filesystem::path> file;
    // Unset means not read yet, which differs from a read that failed.
    std::optional<ProviderDatabase> db;
};

DatabaseHolder& holder() {
    static DatabaseHolder h;
    return h;
}

} // namespace

void useProviderDatabaseFile(std::filesystem::path path) {
    holder().file = std::move(path);
    // Forces a new read at the next use. It also destroys the old database, so references and
    // pointers into it end here.
    holder().db.reset();
}

const ProviderDatabase& providerDatabase() {
    DatabaseHolder& h = holder();
    // A failed read is stored as well, so later calls return the same problem without going to the
    // disk again.
    if (!h.db) h.db = readProviderDatabase(h.file ? *h.file : findProviderDatabase(executableDirectory()));
    return *h.db;
}
