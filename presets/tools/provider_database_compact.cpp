// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/provider_database_compact.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

// The reader's view of a value: the text without the white space around it.
std::string trimmedValue(const char* text) {
    std::string_view value(text);
    const auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1));
}

std::string textOf(const pugi::xml_node& node) {
    return trimmedValue(node.child_value());
}

// An attribute as the reader takes it: present or not (the reader tells an <apn> without a value from
// one with an empty value), its value trimmed.
void copyAttribute(const pugi::xml_node& from, pugi::xml_node& to, const char* name) {
    if (const pugi::xml_attribute attribute = from.attribute(name))
        to.append_attribute(name).set_value(trimmedValue(attribute.value()).c_str());
}

// The first child of that name, as the reader takes its text: an empty one reads as none.
void copyFirstText(const pugi::xml_node& from, pugi::xml_node& to, const char* name) {
    if (const std::string text = textOf(from.child(name)); !text.empty())
        to.append_child(name).text().set(text.c_str());
}

void copyApn(const pugi::xml_node& from, pugi::xml_node& gsm) {
    pugi::xml_node apn = gsm.append_child("apn");
    copyAttribute(from, apn, "value");
    for (const pugi::xml_node& plan : from.children("plan")) {
        pugi::xml_node copy = apn.append_child("plan");
        if (const std::string type = trimmedValue(plan.attribute("type").value()); !type.empty())
            copy.append_attribute("type").set_value(type.c_str());
    }
    if (const std::string usage = trimmedValue(from.child("usage").attribute("type").value()); !usage.empty())
        apn.append_child("usage").append_attribute("type").set_value(usage.c_str());
    for (const char* field : {"name", "username", "password", "mmsc", "mmsproxy"})
        copyFirstText(from, apn, field);
}

void copyProvider(const pugi::xml_node& from, pugi::xml_node& country) {
    pugi::xml_node provider = country.append_child("provider");
    // Every name in file order, with its language: the reader puts the plain one first itself.
    for (const pugi::xml_node& name : from.children("name")) {
        const std::string text = textOf(name);
        if (text.empty()) continue;
        pugi::xml_node copy = provider.append_child("name");
        if (const pugi::xml_attribute lang = name.attribute("xml:lang"))
            copy.append_attribute("xml:lang").set_value(lang.value());
        copy.text().set(text.c_str());
    }
    // Only the first GSM part counts, as for the reader.
    if (const pugi::xml_node gsm = from.child("gsm"); gsm.child("network-id") || gsm.child("apn")) {
        pugi::xml_node copy = provider.append_child("gsm");
        for (const pugi::xml_node& id : gsm.children("network-id")) {
            pugi::xml_node network = copy.append_child("network-id");
            copyAttribute(id, network, "mcc");
            copyAttribute(id, network, "mnc");
        }
        for (const pugi::xml_node& apn : gsm.children("apn"))
            copyApn(apn, copy);
    }
    if (from.child("cdma")) provider.append_child("cdma");
}

void copyCountry(const pugi::xml_node& from, pugi::xml_node& root) {
    pugi::xml_node country = root.append_child("country");
    copyAttribute(from, country, "code");
    copyFirstText(from, country, "name");
    for (const pugi::xml_node& provider : from.children("provider"))
        copyProvider(provider, country);
}

} // namespace

CompactProviderDatabase compactProviderDatabase(std::string_view xml) {
    pugi::xml_document full;
    // The reader's parse, with the comments kept to find the dedication.
    const pugi::xml_parse_result parsed = full.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    if (!parsed)
        return {{},
                "not XML: " + std::string(parsed.description()) + " (at byte " +
                    std::to_string(parsed.offset) + ")"};
    const pugi::xml_node fullRoot = full.document_element();
    if (std::string_view(fullRoot.name()) != "serviceproviders")
        return {{}, "not a provider database: its top element is <" + std::string(fullRoot.name()) + ">"};

    pugi::xml_document compact;
    for (pugi::xml_node node = full.first_child(); node != fullRoot; node = node.next_sibling())
        if (node.type() == pugi::node_comment) compact.append_copy(node);
    pugi::xml_node root = compact.append_child("serviceproviders");
    copyAttribute(fullRoot, root, "format");
    for (const pugi::xml_node& country : fullRoot.children("country"))
        copyCountry(country, root);

    std::ostringstream out;
    compact.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return {std::move(out).str(), {}};
}
