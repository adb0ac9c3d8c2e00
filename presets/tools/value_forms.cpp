// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/value_forms.h"

namespace {

// Tests whether a text has the form of a number, address, name or URL, by its characters alone and
// without looking anything up. The checks build on each other: allDotParts splits at the dots and
// hands the parts to isLabel or to the IPv4 group test, and isMmsServerAddress combines the URL,
// digit, address and host tests. Letters and digits are compared as ASCII ranges, so the locale
// has no influence.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Calls check on each dot-separated part; false as soon as one fails.
template <typename Check> bool allDotParts(std::string_view text, Check check) {
    // The part after the last dot is checked even if empty: "a." yields "a" and an empty part, and
    // an empty text yields one empty part, which isLabel refuses.
    for (;;) {
        const std::size_t dot = text.find('.');
        if (!check(text.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        text.remove_prefix(dot + 1);
    }
}

bool isLabel(std::string_view label) {
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (const char c : label) {
        if (!isLetter(c) && !isDigit(c) && c != '-') return false;
    }
    return true;
}

bool hasLetter(std::string_view text) {
    for (const char c : text) {
        if (isLetter(c)) return true;
    }
    return false;
}

} // namespace

bool isPrintableAscii(std::string_view text) {
    for (const char c : text) {
        // Bytes above 127 fail either way: they are negative where char is signed, and above '~'
        // where it is not.
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

bool isDecimalDigits(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return false;
    for (const char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

bool isDottedIpv4(std::string_view text) {
    int groups = 0;
    const bool wellFormed = allDotParts(text, [&groups](std::string_view group) {
        ++groups;
        // Limiting the group to three digits first keeps the sum below at 999 or less, so it
        // cannot overflow.
        if (!isDecimalDigits(group, 1, 3)) return false;
        int value = 0;
        for (const char c : group)
            value = value * 10 + (c - '0');
        return value <= 255;
    });
    return wellFormed && groups == 4;
}

bool isHostName(std::string_view text) {
    return hasLetter(text) && allDotParts(text, isLabel);
}

bool isApnName(std::string_view text) {
    return allDotParts(text, isLabel);
}

bool isProxyAddress(std::string_view text) {
    return isDottedIpv4(text) || isHostName(text);
}

bool hasUrlScheme(std::string_view url) {
    if (url.find("://") != std::string_view::npos) return true;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isLetter(url.front())) return false;
    for (const char c : url.substr(0, colon)) {
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    // "mmsc:8002" names a host and its port; "mailto:x" or "http:x" names a scheme.
    return colon + 1 >= url.size() || !isDigit(url[colon + 1]);
}

bool isMmsServerAddress(std::string_view url) {
    if (hasUrlScheme(url)) return false;
    const std::size_t slash = url.find('/');
    // Cutting at the slash first keeps a colon in the path from being read as a port.
    // mmsc.example:8080/mms splits into host mmsc.example, port 8080 and path /mms.
    std::string_view host = url.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? std::string_view{} : url.substr(slash);
    if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        if (!isDecimalDigits(host.substr(colon + 1), 1, 5)) return false;
        host = host.substr(0, colon);
    }
    if (!isDottedIpv4(host) && !isHostName(host)) return false;
    return isPrintableAscii(path) && path.find(' ') == std::string_view::npos;
}
