// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/csv_reader.h"

#include <cstddef>
#include <utility>

namespace {

// Reads a text in one forward pass and splits it into records of fields. scan alternates
// scanRecord, which gathers fields up to a line end, with scanLineEnd, which steps over it. Both
// advance the shared pos_ and line_. A failing step stores its message and line through fail and
// returns false, and scan then drops the records read so far.
class CsvScanner {
  public:
    explicit CsvScanner(std::string_view text) : text_(text) {}

    // A final line end leaves pos_ at the text's size, so no empty record follows it. A blank line
    // is a record with one empty field.
    CsvReadResult scan() {
        CsvReadResult result;
        while (pos_ < text_.size()) {
            CsvRecord record;
            record.line = line_;
            if (!scanRecord(record) || !scanLineEnd()) {
                result.records.clear();
                result.error = std::move(error_);
                result.errorLine = errorLine_;
                return result;
            }
            result.records.push_back(std::move(record));
        }
        return result;
    }

  private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    // A CR ends a plain field even when no LF follows; scanLineEnd then rejects it.
    bool atFieldEnd() const { return atEnd() || peek() == ',' || peek() == '\r' || peek() == '\n'; }

    bool fail(std::string message) {
        error_ = std::move(message);
        errorLine_ = line_;
        return false;
    }

    bool scanRecord(CsvRecord& record) {
        for (;;) {
            std::string field;
            const bool quoted = !atEnd() && peek() == '"';
            if (!(quoted ? scanQuotedField(field) : scanPlainField(field))) return false;
            record.fields.push_back(std::move(field));
            if (atEnd() || peek() != ',') return true;
            // After a comma another field follows even at the end of the text: "a," gives "a" and
            // an empty field.
            ++pos_;
        }
    }

    bool scanPlainField(std::string& field) {
        while (!atFieldEnd()) {
            if (peek() == '"') return fail("quote inside an unquoted field");
            field += text_[pos_++];
        }
        return true;
    }

    bool scanQuotedField(std::string& field) {
        const int startLine = line_;
        ++pos_; // opening quote
        for (;;) {
            if (atEnd()) {
                // Reports the line of the opening quote, since line_ may have moved on to the end
                // of the text.
                line_ = startLine;
                return fail("quoted field is not closed");
            }
            const char c = text_[pos_++];
            if (c == '"') {
                if (atEnd() || peek() != '"') break;
                ++pos_; // "" stands for one quote
            } else if (c == '\n') {
                ++line_;
            }
            field += c;
        }
        if (!atFieldEnd()) return fail("text after the closing quote of a field");
        return true;
    }

    bool scanLineEnd() {
        if (atEnd()) return true;
        if (peek() == '\r') {
            if (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n')
                return fail("carriage return without line feed");
            ++pos_;
        }
        ++pos_; // '\n'
        ++line_;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
    int errorLine_ = 0;
};

} // namespace

CsvReadResult readCsv(std::string_view text) {
    return CsvScanner(text).scan();
}
