// SPDX-License-Identifier: Apache-2.0
#include "rules/provider_fill.h"

#include "presets/provider_lookup.h"
#include "rules/mms_commit_rules.h"
#include "system/text.h"

#include <algorithm>
#include <tuple>

namespace {

// The texts an entry would store: two entries that agree on them are one choice.
auto internetKey(const ProviderApn* a) {
    return std::tie(a->apn, a->username, a->password);
}
auto mmsKey(const ProviderApn* a) {
    return std::tie(a->apn, a->username, a->password, a->mmsc, a->mmsProxy);
}

template <class Key> std::vector<const ProviderApn*> distinct(std::vector<const ProviderApn*> apns, Key key) {
    std::vector<const ProviderApn*> out;
    for (const ProviderApn* a : apns)
        if (std::none_of(out.begin(), out.end(), [&](const ProviderApn* b) { return key(a) == key(b); }))
            out.push_back(a);
    return out;
}

std::string partLabel(const ProviderApn* a) {
    if (!a) return {};
    return a->name.empty() ? a->apn : a->name;
}

// Whether text names this entry: its name, its APN or one of its plan kinds.
bool names(const ProviderApn* a, std::string_view text) {
    if (!a) return false;
    if (sameName(a->name, text) || sameName(a->apn, text)) return true;
    return std::any_of(a->plans.begin(), a->plans.end(),
                       [&](const std::string& p) { return sameName(p, text); });
}

std::string labelList(const std::vector<ProviderPlan>& plans, const std::vector<int>& which) {
    std::string out;
    for (const int i : which) {
        if (!out.empty()) out += ", ";
        out += "\"" + plans[static_cast<std::size_t>(i)].label + "\"";
    }
    return out;
}

std::vector<int> allOf(const std::vector<ProviderPlan>& plans) {
    std::vector<int> out(plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i)
        out[i] = static_cast<int>(i);
    return out;
}

// HOST:PORT as address and port; a proxy without a port is an HTTP proxy at port 80. A colon left in
// the address is never stored: the setup's OK would drop it and join what is around it into another
// address, so such a proxy is refused (problem) with what it is.
struct SplitProxy {
    std::string host, port, problem;
};

bool isHexOrDot(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.';
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An IPv6 address as a proxy is written: bracketed ("[::1]:80"), or bare with two colons or more and
// nothing but hex digits, dots and colons, "::" or eight groups.
bool looksIpv6(std::string_view proxy) {
    if (proxy.starts_with('[')) return true;
    const auto colons = std::count(proxy.begin(), proxy.end(), ':');
    return colons >= 2 &&
           std::all_of(proxy.begin(), proxy.end(), [](char c) { return c == ':' || isHexOrDot(c); }) &&
           (proxy.find("::") != std::string_view::npos || colons == 7);
}

SplitProxy splitProxy(const std::string& proxy) {
    if (proxy.empty()) return {};
    const std::string quoted = "the MMS proxy \"" + proxy + "\"";
    if (looksIpv6(proxy))
        return {proxy, "",
                quoted + " is an IPv6 address; the camera's field holds an IPv4 address or a host name"};
    const std::size_t colon = proxy.find(':');
    if (colon == std::string::npos) return {proxy, "80", {}};
    std::string host = proxy.substr(0, colon), port = proxy.substr(colon + 1);
    if (port.find(':') != std::string::npos)
        return {proxy, "", quoted + " is neither HOST nor HOST:PORT (more than one \":\")"};
    if (!allDigits(port) || port.size() > 5 || std::stoul(port) == 0 || std::stoul(port) > 65535)
        return {host, port, quoted + " has no port after its \":\" (a port is 1 to 65535)"};
    return {std::move(host), std::move(port), {}};
}

// The columns a database entry fills.
constexpr std::size_t MMS_APN = operatorColumn("mmsApn");
constexpr std::size_t MMS_ACCOUNT = operatorColumn("mmsAccount");
constexpr std::size_t MMS_PASSWORD = operatorColumn("mmsPassword");
constexpr std::size_t NET_APN = operatorColumn("netApn");
constexpr std::size_t NET_ACCOUNT = operatorColumn("netAccount");
constexpr std::size_t NET_PASSWORD = operatorColumn("netPassword");
constexpr std::size_t MMS_URL = operatorColumn("mmsUrl");
constexpr std::size_t MMS_PROXY_IP = operatorColumn("mmsProxyIp");
constexpr std::size_t MMS_PROXY_PORT = operatorColumn("mmsProxyPort");

bool printableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Plans whose labels meet get what suffix says of each, then their positions among them.
template <class Suffix> void tellApart(std::vector<ProviderPlan>& plans, Suffix suffix) {
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < plans.size(); ++i) {
            std::vector<std::size_t> same;
            for (std::size_t j = 0; j < plans.size(); ++j)
                if (plans[j].label == plans[i].label) same.push_back(j);
            if (same.size() < 2) continue;
            for (std::size_t n = 0; n < same.size(); ++n) {
                ProviderPlan& p = plans[same[n]];
                p.label += round == 0 ? suffix(p) : " #" + std::to_string(n + 1);
            }
        }
}

std::string networkCodes(const ProviderEntry& p) {
    std::string out;
    for (const NetworkId& id : p.networks)
        out += (out.empty() ? "" : " ") + id.mcc + "/" + id.mnc;
    return out;
}

// Whether text is one of the entry's network codes, as "440/51" or "44051".
bool namesNetwork(const ProviderEntry* p, std::string_view text) {
    if (!p) return false;
    std::string digits;
    for (const char c : text)
        if (c != '/' && c != ' ') digits += c;
    if (digits.size() < 5 || !allDigits(digits)) return false;
    return std::any_of(p->networks.begin(), p->networks.end(),
                       [&](const NetworkId& id) { return id.mcc + id.mnc == digits; });
}

} // namespace

std::vector<ProviderPlan> providerPlans(const ProviderEntry& provider) {
    std::vector<const ProviderApn*> internet, mms;
    for (const ProviderApn& a : provider.apns) {
        if (a.servesInternet()) internet.push_back(&a);
        if (a.servesMms()) mms.push_back(&a);
    }
    internet = distinct(internet, internetKey);
    mms = distinct(mms, mmsKey);
    if (internet.empty()) internet.push_back(nullptr);
    if (mms.empty()) mms.push_back(nullptr);
    std::vector<ProviderPlan> plans;
    for (const ProviderApn* i : internet)
        for (const ProviderApn* m : mms) {
            if (!i && !m) continue;
            std::string label;
            if (internet.size() > 1 || !m) label = partLabel(i);
            if (mms.size() > 1 || !i) label += (label.empty() ? "" : " + ") + partLabel(m);
            if (label.empty()) label = partLabel(i);
            plans.push_back({i, m, std::move(label), &provider});
        }
    // Labels that meet are told apart by their APNs, then by their positions.
    tellApart(plans, [](const ProviderPlan& p) {
        std::string apns = p.internet ? p.internet->apn : "";
        if (p.mms && (!p.internet || p.mms->apn != p.internet->apn))
            apns += (apns.empty() ? "" : " + ") + p.mms->apn;
        return " [" + apns + "]";
    });
    return plans;
}

std::vector<ProviderPlan> providerPlans(const std::vector<const ProviderEntry*>& entries) {
    std::vector<ProviderPlan> plans;
    for (const ProviderEntry* e : entries) {
        std::vector<ProviderPlan> own = providerPlans(*e);
        plans.insert(plans.end(), own.begin(), own.end());
    }
    if (entries.size() > 1)
        tellApart(plans, [](const ProviderPlan& p) { return " (" + networkCodes(*p.provider) + ")"; });
    return plans;
}

PlanChoice choosePlan(const std::vector<ProviderPlan>& plans, std::string_view text) {
    if (plans.empty()) return {-1, "the provider database gives no APN for it (it has no GSM/LTE entry)"};
    if (text.empty()) {
        if (plans.size() == 1) return {0, {}};
        return {-1, "the provider database gives " + std::to_string(plans.size()) +
                        " different settings for it; choose a plan: " + labelList(plans, allOf(plans))};
    }
    std::vector<int> byLabel, byPart;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const ProviderPlan& p = plans[i];
        if (sameName(p.label, text)) byLabel.push_back(static_cast<int>(i));
        if (names(p.internet, text) || names(p.mms, text) || namesNetwork(p.provider, text))
            byPart.push_back(static_cast<int>(i));
    }
    if (byLabel.size() == 1) return {byLabel.front(), {}};
    if (byPart.size() == 1) return {byPart.front(), {}};
    if (byPart.size() > 1)
        return {-1, "plan \"" + std::string(text) + "\" fits " + std::to_string(byPart.size()) +
                        " settings; choose one: " + labelList(plans, byPart)};
    return {-1, "no plan \"" + std::string(text) + "\"; the plans are " + labelList(plans, allOf(plans))};
}

PlanTexts planTexts(const ProviderPlan& plan) {
    std::array<std::string, OPERATOR_COLUMN_COUNT> raw;
    PlanTexts out;
    if (const ProviderApn* m = plan.mms) {
        raw[MMS_APN] = m->apn;
        raw[MMS_ACCOUNT] = m->username;
        raw[MMS_PASSWORD] = m->password;
        raw[MMS_URL] = m->mmsc;
        SplitProxy proxy = splitProxy(m->mmsProxy);
        raw[MMS_PROXY_IP] = std::move(proxy.host);
        raw[MMS_PROXY_PORT] = std::move(proxy.port);
        out.refusal = std::move(proxy.problem);
    }
    if (const ProviderApn* i = plan.internet) {
        raw[NET_APN] = i->apn;
        raw[NET_ACCOUNT] = i->username;
        raw[NET_PASSWORD] = i->password;
    }
    for (const MmsTextRow& row : MMS_TEXTS) {
        const std::size_t column = row.operatorColumn;
        if (column == 0) continue;
        const std::string_view noun = OPERATOR_COLUMNS[column].noun;
        // Every text is kept even after a refusal, so that a comparison can show what the database gives;
        // cleaned up as often as the setup's OK would clean it again, so that what is shown is what stays.
        std::u16string text = settledCleanUp(row, fromUtf8(raw[column]));
        // A password is never quoted; a length is told of the text quoted, the cleaned one.
        const bool secret = row.info->secret;
        const auto quoted = [&](const std::string& shown) {
            return secret ? std::string(noun) : std::string(noun) + " \"" + shown + "\"";
        };
        if (out.refusal.empty() && !printableAscii(raw[column]))
            out.refusal = "the " + quoted(raw[column]) +
                          " holds characters the camera cannot store (printable ASCII only)";
        else if (out.refusal.empty() && text.size() > row.width())
            out.refusal =
                "the " + quoted(toUtf8(text)) + " has " + std::to_string(text.size()) +
                " characters; the camera's field holds " + std::to_string(row.width()) +
                (secret || toUtf8(text) == raw[column] ? ""
                                                       : " (the database gives \"" + raw[column] + "\")");
        out.columns[column] = std::move(text);
    }
    return out;
}

void applyPlanTexts(MmsTexts& texts, const PlanTexts& plan) {
    for (const MmsTextRow& row : MMS_TEXTS)
        if (row.operatorColumn != 0) texts.*row.held = plan.columns[row.operatorColumn];
}
