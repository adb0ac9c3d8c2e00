// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg operators: the operators of the provider database (presets/provider_database.h), found by
// part of a name or by MCC/MNC, with their internet APNs per plan and their MMS APNs, MMS servers and
// proxies; those among the camera's own presets are marked. Texts come from outside the program: control
// characters are escaped.
#pragma once

#include "cfg/commands.h"

#include <string>

struct OperatorsQuery {
    std::string text;    // part of an operator's name, or its MCC/MNC; empty: every operator
    std::string country; // a country's name or code; empty: every country
    bool json = false;
};

// 0 some operator listed; 1 none, the country unknown, or the database missing or broken.
int runOperators(const OperatorsQuery& query, CommandStreams io);
