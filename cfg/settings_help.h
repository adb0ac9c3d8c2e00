// SPDX-License-Identifier: Apache-2.0
// The list of settings that `set --help` prints: every name `set` takes, grouped and ordered as the
// windows show them, with the form of its value, made from the same tables that `set` uses.
#pragma once

#include <string>

std::string settingsHelp();
