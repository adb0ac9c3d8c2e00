// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg providers: the sender accounts of the mail-provider presets, from the file the window
// program reads (see system/mail_providers_location.h). Passwords are never printed.
#pragma once

#include "cfg/commands.h"
#include "system/mail_providers_location.h"

#include <string>

// Where to look, and the file named on the command line (--mail-providers), which then is the one used.
struct ProvidersContext {
    MailProviderLookup lookup;
    std::string namedFile;
};

// The file used and, per provider, its account, whether a password is set, or why it was refused.
// 0; 1 when the file is absent or cannot be read.
int runProvidersList(const ProvidersContext& context, CommandStreams io);

// Each line that breaks the file's rules, as FILE:LINE: reason. 0 none; 1 some, or the file unreadable.
int runProvidersCheck(const ProvidersContext& context, CommandStreams io);

// Stores NAME's account and the password read by readPassword in the user's file (made from the file in
// use when it does not exist yet), mode 0600. 1 when a value is refused or the file cannot be written;
// the file is then left as it was.
int runProvidersSet(const ProvidersContext& context, const std::string& name, const std::string& account,
                    CommandStreams io);
