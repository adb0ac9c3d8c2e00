// SPDX-License-Identifier: Apache-2.0
#include "cfg/json_form.h"

#include "cfg/field_edit.h"
#include "cfg/field_elements.h"
#include "cfg/field_view.h"
#include "cfg/nearest_names.h"
#include "cfg/presentation.h"
#include "cfg/refusal.h"
#include "language/translation.h"
#include "rules/mms_lists.h"

#include <algorithm>
#include <vector>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr char HEX[] = "0123456789abcdef";

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::uint8_t b : bytes) {
        out.push_back(HEX[b >> 4]);
        out.push_back(HEX[b & 15]);
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<std::uint8_t>> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

std::span<const std::uint8_t> bytesOf(const CameraSettings& s, const FieldElement& e) {
    return s.bytes().subspan(e.offset, e.size);
}

ordered_json rawJson(const CameraSettings& s, const FieldElement& e) {
    switch (e.info->kind) {
    case FieldKind::Uint32:
        return rawUint32(s, e);
    case FieldKind::Byte:
        return rawByte(s, e);
    case FieldKind::Digits: {
        ordered_json a = ordered_json::array();
        for (std::uint8_t b : bytesOf(s, e))
            a.push_back(b);
        return a;
    }
    case FieldKind::Text:
        return toHex(bytesOf(s, e));
    }
    return nullptr;
}

// An object or an array is not quoted: it may hold a password under any name.
Refusal refuse(std::string_view where, const json& value, std::string reason) {
    Refusal r{std::string(where), value.is_string() ? value.get<std::string>() : value.dump(),
              std::move(reason)};
    if (value.is_structured()) {
        r.value.clear();
        r.valueShown = false;
    }
    return r;
}

// A member the form does not know: its value, which may be anything, is not quoted.
Refusal refuseUnknown(std::string_view where, std::string reason) {
    Refusal r{std::string(where), "", std::move(reason)};
    r.valueShown = false;
    return r;
}

bool isByte(const json& v) {
    return v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xFF;
}

// The raw bytes an entry's "raw" member stands for, or why it cannot stand for any.
std::optional<Refusal> rawBytes(const FieldElement& e, const json& raw, std::vector<std::uint8_t>& out) {
    const std::string where = "fields." + e.name + ".raw";
    out.clear();
    switch (e.info->kind) {
    case FieldKind::Uint32: {
        if (!raw.is_number_unsigned() || raw.get<std::uint64_t>() > 0xFFFFFFFFu)
            return refuse(where, raw, N_("not a number from 0 to 4294967295"));
        const auto v = raw.get<std::uint32_t>();
        for (int k = 0; k < 4; ++k)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
        return std::nullopt;
    }
    case FieldKind::Byte:
        if (!isByte(raw)) return refuse(where, raw, N_("not a number from 0 to 255"));
        out.push_back(raw.get<std::uint8_t>());
        return std::nullopt;
    case FieldKind::Digits:
        if (!raw.is_array() || raw.size() != e.size || !std::all_of(raw.begin(), raw.end(), isByte))
            return refuse(where, raw, "not an array of " + std::to_string(e.size) + " numbers from 0 to 255");
        for (const json& b : raw)
            out.push_back(b.get<std::uint8_t>());
        return std::nullopt;
    case FieldKind::Text: {
        const auto bytes = raw.is_string() ? fromHex(raw.get<std::string>()) : std::nullopt;
        if (!bytes || bytes->size() != e.size)
            return refuse(where, raw,
                          "not " + std::to_string(e.size) + " bytes written as " +
                              std::to_string(2 * e.size) + " hex digits");
        out = *bytes;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

void storeBytes(CameraSettings& s, std::size_t offset, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), s.bytes().begin() + static_cast<std::ptrdiff_t>(offset));
}

// Meanings are applied with the choices that govern other fields first: the operator (which sets the
// mode), the country, the 4G lists that switch other controls (Mode, Send Via), the mail provider and the
// shot number (which its mirror follows); then every other field in offset order.
std::vector<const FieldElement*> applyOrder() {
    std::vector<const FieldElement*> order{findElement("operatorIndex"), findElement("countryIndex")};
    for (const MmsListRow& row : MMS_LISTS)
        if (switchesOtherControls(row)) order.push_back(findElement(row.info()->name));
    order.push_back(findElement("smtpType"));
    order.push_back(findElement("shotNumber"));
    for (const FieldElement& e : fieldElements())
        if (std::find(order.begin(), order.end(), &e) == order.end()) order.push_back(&e);
    return order;
}

struct Entry {
    const FieldElement* element;
    const json* raw = nullptr;
    const json* value = nullptr;
};

// A meaning as the form left it, and the member of the form that last changed it since.
struct Kept {
    const Entry* entry;
    std::string state;
    std::string current;
    const Entry* changedBy;
};

std::optional<Refusal> readEntry(const std::string& name, const json& body, Entry& entry) {
    const std::string where = "fields." + name;
    entry.element = findElement(name);
    if (!entry.element) {
        std::vector<std::string> known;
        for (const FieldElement& e : fieldElements())
            known.push_back(e.name);
        return refuse(where, name, "no field of that name" + didYouMean(nearestNames(name, known)));
    }
    if (!body.is_object()) return refuse(where, body, N_("not an object"));
    const FieldElement& e = *entry.element;
    for (const auto& [key, v] : body.items()) {
        if (key == "offset" || key == "size") {
            const std::size_t expected = key == "offset" ? e.offset : e.size;
            if (!v.is_number_unsigned() || v.get<std::uint64_t>() != expected)
                return refuse(where + "." + key, v, "the field's " + key + " is " + std::to_string(expected));
        } else if (key == "raw") {
            if (!v.is_null()) entry.raw = &v;
        } else if (key == "value") {
            if (v.is_null()) continue;
            if (!v.is_string()) return refuse(where + ".value", v, "not a string");
            entry.value = &v;
        } else if (key != "problem" && key != "masked") {
            return refuseUnknown(where + "." + key,
                                 "not a member of a field (offset, size, raw, value, problem, masked)");
        }
    }
    if (entry.value && presentationOf(e).shown == Shown::NotShown && !entry.raw)
        return refuse(where + ".value", *entry.value, "no window shows this field: give its raw value");
    return std::nullopt;
}

std::optional<Refusal> applyCarried(CameraSettings& s, const json& carried) {
    if (!carried.is_array()) return refuse("carried", carried, "not an array");
    for (const json& range : carried) {
        if (!range.is_object() || !range.contains("offset") || !range.contains("hex"))
            return refuse("carried", range, "not an object with \"offset\" and \"hex\"");
        for (const auto& [key, v] : range.items())
            if (key != "offset" && key != "size" && key != "hex")
                return refuseUnknown("carried." + key, "not a member of a carried range (offset, size, hex)");
        const json& offset = range["offset"];
        const auto bytes = range["hex"].is_string() ? fromHex(range["hex"].get<std::string>()) : std::nullopt;
        if (!offset.is_number_unsigned() || !bytes)
            return refuse("carried", range, "\"offset\" must be a number and \"hex\" hex digits in pairs");
        const std::uint64_t at = offset.get<std::uint64_t>();
        if (range.contains("size") &&
            (!range["size"].is_number_unsigned() || range["size"].get<std::uint64_t>() != bytes->size()))
            return refuse("carried", range, "\"size\" differs from the bytes of \"hex\"");
        // Written so that no sum can wrap: the offset lies in the range, and the bytes fit what is left.
        const auto inside = [&](const ByteRange& r) {
            return at >= r.offset && at <= r.end() && bytes->size() <= r.end() - at;
        };
        if (std::none_of(carriedRanges().begin(), carriedRanges().end(), inside))
            return refuse("carried", range, "not inside the bytes that belong to no field");
        storeBytes(s, at, *bytes);
    }
    return std::nullopt;
}

} // namespace

ordered_json toJson(const CameraSettings& s, bool showSecrets) {
    ordered_json fieldsJson = ordered_json::object();
    for (const FieldElement& e : fieldElements()) {
        const FieldView view = viewField(s, e, showSecrets);
        ordered_json f;
        f["offset"] = e.offset;
        f["size"] = e.size;
        if (view.masked) {
            f["masked"] = true;
        } else {
            f["raw"] = rawJson(s, e);
            if (view.value) f["value"] = *view.value;
        }
        if (!view.problem.empty()) f["problem"] = view.problem;
        fieldsJson[e.name] = std::move(f);
    }
    ordered_json carried = ordered_json::array();
    for (const ByteRange& r : carriedRanges())
        carried.push_back(
            {{"offset", r.offset}, {"size", r.size}, {"hex", toHex(s.bytes().subspan(r.offset, r.size))}});
    ordered_json form;
    form["format"] = JSON_FORMAT;
    form["fields"] = std::move(fieldsJson);
    form["carried"] = std::move(carried);
    return form;
}

std::optional<Refusal> applyJson(CameraSettings& s, const json& form) {
    if (!form.is_object()) return refuse("form", form, "not a JSON object");
    for (const auto& [key, v] : form.items()) {
        if (key == "format") {
            if (v != JSON_FORMAT) return refuse("format", v, "not \"" + std::string(JSON_FORMAT) + "\"");
        } else if (key != "fields" && key != "carried") {
            return refuseUnknown(key, "not a member of the form (format, fields, carried)");
        }
    }
    std::vector<Entry> entries;
    if (form.contains("fields")) {
        const json& fieldsJson = form["fields"];
        if (!fieldsJson.is_object()) return refuse("fields", fieldsJson, "not an object");
        for (const auto& [name, body] : fieldsJson.items()) {
            Entry entry;
            if (auto r = readEntry(name, body, entry)) return r;
            entries.push_back(entry);
        }
    }
    // Raw values first, byte for byte, with the carried bytes.
    for (const Entry& entry : entries) {
        if (!entry.raw) continue;
        std::vector<std::uint8_t> bytes;
        if (auto r = rawBytes(*entry.element, *entry.raw, bytes)) return r;
        storeBytes(s, entry.element->offset, bytes);
    }
    if (form.contains("carried"))
        if (auto r = applyCarried(s, form["carried"])) return r;
    // A meaning given beside a raw value must be the raw value's: otherwise one of them was edited, and
    // which one is meant cannot be told.
    for (const Entry& entry : entries) {
        if (!entry.raw || !entry.value) continue;
        const std::string shown = meaningOf(s, *entry.element);
        if (shown != entry.value->get<std::string>()) {
            const std::string where = "fields." + entry.element->name;
            const std::string says = valueIsHidden(where)
                                         ? ""
                                         : " " + quotedForMessage(entry.raw->dump()) + " means " +
                                               quotedForMessage(shown) + ", so it";
            return refuse(where + ".value", *entry.value,
                          where + ".raw" + says +
                              " disagrees: drop \"raw\" to change the field by its meaning, or \"value\" to "
                              "keep the raw value");
        }
    }
    // Meanings without a raw value, where they differ from what the field already means. Each such
    // meaning must still hold at the end: a later change of it by another meaning of the form (an
    // operator of another country, a mode that empties the texts) is a contradiction, named with the
    // member that made it. Raw values are the file as it was shown, which a meaning given in their place
    // changes as its window does (an operator fills the nine network texts).
    Editor editor(s);
    std::vector<Kept> kept;
    const auto keep = [&](const Entry& entry) {
        std::string state = meaningOf(s, *entry.element);
        kept.push_back({&entry, state, state, nullptr});
    };
    const auto assign = [&](const Entry& entry) -> std::optional<Refusal> {
        if (auto r = editor.assign(entry.element->name, entry.value->get<std::string>())) return r;
        for (Kept& k : kept)
            if (k.entry != &entry)
                if (std::string now = meaningOf(s, *k.entry->element); now != k.current) {
                    k.current = std::move(now);
                    k.changedBy = &entry;
                }
        return std::nullopt;
    };
    for (const FieldElement* e : applyOrder()) {
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.element == e; });
        if (it == entries.end() || it->raw || !it->value) continue;
        if (meaningOf(s, *e) != it->value->get<std::string>())
            if (auto r = assign(*it)) return r;
        keep(*it);
    }
    // Giving a switch's value turns the switch on, so a switch the form gives as off is made so again
    // (the organisation name, for one, stays when its switch is off).
    for (const Entry& entry : entries) {
        if (entry.raw || !entry.value || presentationOf(*entry.element).shown != Shown::Switch) continue;
        if (meaningOf(s, *entry.element) == entry.value->get<std::string>()) continue;
        if (auto r = assign(entry)) return r;
    }
    if (auto r = editor.finish()) return r;
    for (Kept& k : kept) {
        if (meaningOf(s, *k.entry->element) == k.state) continue;
        const std::string where = "fields." + k.entry->element->name + ".value";
        const json& given = *k.entry->value;
        std::string by = "the windows' checks of the form";
        if (k.changedBy) {
            const std::string other = "fields." + k.changedBy->element->name + ".value";
            by = other + (valueIsHidden(other)
                              ? std::string()
                              : " " + quotedForMessage(k.changedBy->value->get<std::string>()));
        }
        return refuse(where, given, "contradicts " + by + ", which changes " + k.entry->element->name);
    }
    return std::nullopt;
}
