// SPDX-License-Identifier: Apache-2.0
// Forms of the preset values that end in the settings image. Texts here are bytes, one per character.
#pragma once

#include <cstddef>
#include <string_view>

// Every character is printable ASCII (space to '~'): the image stores one byte per character, and a
// control character would reach the camera unseen.
bool isPrintableAscii(std::string_view text);

// minDigits to maxDigits decimal digits and nothing else.
bool isDecimalDigits(std::string_view text, std::size_t minDigits, std::size_t maxDigits);

// Four dot-separated groups of one to three decimal digits, each at most 255 read as decimal:
// zero-padded octets ("010.000.000.010") are valid and stay as written.
bool isDottedIpv4(std::string_view text);

// Dot-separated labels of letters, digits and hyphens, no label empty or starting or ending with a
// hyphen, at least one letter overall (so that a malformed address does not pass as a name).
bool isHostName(std::string_view text);

// An APN: a domain-like name of dot-separated labels or a single word (letters, digits, hyphens).
bool isApnName(std::string_view text);

// The address of an MMS proxy: a dotted IPv4 address or a host name.
bool isProxyAddress(std::string_view text);

// "scheme://..." or "scheme:" followed by anything but a port number.
bool hasUrlScheme(std::string_view url);

// host[:port][/path] without a scheme: host a host name or dotted IPv4 address, port one to five
// digits, path any printable characters but spaces.
bool isMmsServerAddress(std::string_view url);
