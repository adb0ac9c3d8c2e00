// A value the tool refuses: the setting it was meant for, the value as given, and why.
#pragma once

#include <string>

struct Refusal {
    std::string field;
    std::string value;
    std::string reason;
};

// field: "value" refused: reason
std::string describe(const Refusal& r);
