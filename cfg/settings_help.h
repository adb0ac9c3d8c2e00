// The list of settings that `set --help` prints: every name `set` takes, with the form of its value,
// made from the same tables that `set` uses.
#pragma once

#include <string>

std::string settingsHelp();
