// SPDX-License-Identifier: Apache-2.0
// The line reader both password readers take a piped password with.
#include "cfg/line_input.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct LineCase {
    const char* input;
    std::optional<std::string> first;  // what the first read gives
    std::optional<std::string> second; // and the next
};

const LineCase LINE_CASES[] = {
    {"secret\n", "secret", std::nullopt},
    {"secret\r\n", "secret", std::nullopt},
    {"secret", "secret", std::nullopt}, // a last line without its end
    {"one\ntwo\n", "one", "two"},       // a line at a time: what follows stays in the stream
    {"one\r\ntwo", "one", "two"},
    {"\n", "", std::nullopt}, // an empty line is a line
    {"\r\n", "", std::nullopt},
    {"a\rb\n", "a\rb", std::nullopt}, // only the carriage return of the line end goes
    {"a\r\r\n", "a\r", std::nullopt},
    {"", std::nullopt, std::nullopt},
};

TEST(LineInput, TakesOneLineWithoutItsEnd) {
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.input)));
        std::istringstream in(c.input);
        EXPECT_EQ(readLine(in), c.first);
        EXPECT_EQ(readLine(in), c.second);
    }
}

} // namespace
