// SPDX-License-Identifier: Apache-2.0
#include "language/user_language.h"

#include <cstdlib>

std::vector<std::string> userPreferredLanguages() {
    // An empty override counts as unset; any other hides the system's settings entirely, even when
    // it holds no tag.
    if (const char* chosen = std::getenv(LANGUAGE_OVERRIDE_VARIABLE); chosen && *chosen)
        return splitLanguageList(chosen);
    return languagesOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                  std::getenv("LANG"));
}
