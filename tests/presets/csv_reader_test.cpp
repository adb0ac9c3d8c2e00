// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

struct WellFormedCase {
    const char* what;
    std::string text;
    std::vector<Fields> records;
    // Runs parallel to records and must be as long: the line, from 1, on which each record starts.
    std::vector<int> lines;
};

TEST(CsvReader, ReadsWellFormedText) {
    const WellFormedCase cases[] = {
        {"CRLF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"LF line ends", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"last line without its end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"empty fields", ",x,,\r\n", {{"", "x", "", ""}}, {1}},
        {"quoted comma and doubled quote", "\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}, {1}},
        {"empty quoted field", "\"\",x\r\n", {{"", "x"}}, {1}},
        {"line end inside quotes is data", "\"a\r\nb\",c\r\nd\r\n", {{"a\r\nb", "c"}, {"d"}}, {1, 3}},
        {"empty text", "", {}, {}},
    };
    for (const WellFormedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvReadResult result = readCsv(c.text);
        ASSERT_TRUE(result.ok()) << result.error;
        // Asserted because the loop indexes the result by the expected records.
        ASSERT_EQ(result.records.size(), c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(result.records[i].fields, c.records[i]);
            EXPECT_EQ(result.records[i].line, c.lines[i]);
        }
    }
}

struct MalformedCase {
    const char* what;
    std::string text;
    int line;
};

TEST(CsvReader, RefusesMalformedTextWithItsLine) {
    const MalformedCase cases[] = {
        {"unclosed quote", "a,b\r\n\"c,d\r\n", 2},
        {"quote inside an unquoted field", "a,b\r\nc\"d,e\r\n", 2},
        {"text after a closing quote", "\"a\"b,c\r\n", 1},
        {"carriage return without line feed", "a\rb\r\n", 1},
        {"lone carriage return at the end", "a,b\r", 1},
        {"fault after a quoted line end", "\"x\r\ny\",z\r\nq\"\r\n", 3},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvReadResult result = readCsv(c.text);
        EXPECT_FALSE(result.ok());
        // Good records before the fault are dropped as well, such as a,b in the first case.
        EXPECT_TRUE(result.records.empty());
        EXPECT_EQ(result.errorLine, c.line);
    }
}

} // namespace
