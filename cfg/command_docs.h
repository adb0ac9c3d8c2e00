// SPDX-License-Identifier: Apache-2.0
// What the build makes from the command table (command_table.h): the man page's synopsis, commands and
// options, and the bash completion with the setting names of set and the values of its list settings.
//
//   manSection(name)     "synopsis", "commands" or "options" as roff; nothing for another name
//   bashCompletion()     the completion script: complete -F _tarnwick_cfg tarnwick-cfg
//   runManSection, runBashCompletion   the hidden commands the build runs to print them
#pragma once

#include "cfg/commands.h"

#include <optional>
#include <string>

std::optional<std::string> manSection(const std::string& name);
std::string bashCompletion();

int runManSection(const std::string& name, CommandStreams io);
int runBashCompletion(CommandStreams io);
