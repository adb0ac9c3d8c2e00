// SPDX-License-Identifier: Apache-2.0
// RFC 4180 reading of a whole text into records of fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // line, counted from 1, on which the record starts
    std::vector<std::string> fields;
};

struct CsvReadResult {
    std::vector<CsvRecord> records; // empty when the text is malformed
    std::string error;              // empty when the text is well-formed
    int errorLine = 0;
    bool ok() const { return error.empty(); }
};

// Records end with CRLF; a bare LF is accepted too, since a checkout may convert line ends. The last
// record may lack its line end. Fields are quoted only when needed; inside quotes "" stands for one quote
// and commas and line ends are data. A lone CR, a quote inside an unquoted field, text after a closing
// quote and an unclosed quote make the text malformed.
CsvReadResult readCsv(std::string_view text);
