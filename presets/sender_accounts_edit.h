// SPDX-License-Identifier: Apache-2.0
// Setting one provider's sender account in the text of a mail-provider preset file, keeping every other
// line (comments, the other providers) as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with section SENDER_ACCOUNT_SECTIONS[section] holding exactly this account and password: its
// key lines are rewritten in place, missing ones follow the section's header, and a missing section is
// added at the end. The values are written as given; check them with senderValueRefusal first.
std::string withSenderAccount(std::string_view text, std::size_t section, std::string_view account,
                              std::string_view password);
