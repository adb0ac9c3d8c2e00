// SPDX-License-Identifier: Apache-2.0
// The user's country on POSIX systems: the environment's locale variables.
#include "system/user_locale.h"

#include <cstdlib>

std::string userTerritory() {
    return messagesTerritory(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
