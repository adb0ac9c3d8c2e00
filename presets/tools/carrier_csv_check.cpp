// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/carrier_csv_check.h"

#include "presets/tools/csv_reader.h"
#include "presets/tools/expected_catalogue.h"
#include "presets/tools/value_forms.h"

#include <cstddef>
#include <utility>

namespace {

constexpr std::size_t COUNTRY_INDEX = carrierCsvColumn("countryIndex");
constexpr std::size_t COUNTRY = carrierCsvColumn("country");
constexpr std::size_t OPERATOR_INDEX = carrierCsvColumn("operatorIndex");

// The field of each operator preset column in a record.
constexpr std::array<std::size_t, OPERATOR_COLUMN_COUNT> COLUMN_FIELDS = [] {
    std::array<std::size_t, OPERATOR_COLUMN_COUNT> fields{};
    for (std::size_t column = 0; column < fields.size(); ++column)
        fields[column] = carrierCsvColumn(OPERATOR_COLUMNS[column].name);
    return fields;
}();

// Built by appending: GCC 12 at -O3 reports a false -Wrestrict overlap for "literal" + std::string.
std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

class CarrierCsvChecker {
  public:
    CarrierCsvCheck check(std::string_view text) {
        checkText(text);
        // Rows accepted before the faulty record are still in result_ here; dropping them keeps a
        // failed check from handing out part of a table.
        if (!result_.ok()) result_.rows.clear();
        return std::move(result_);
    }

  private:
    bool fail(int line, std::string message) {
        result_.error = std::move(message);
        result_.errorLine = line;
        return false;
    }

    bool checkText(std::string_view text) {
        const CsvReadResult csv = readCsv(text);
        if (!csv.ok()) return fail(csv.errorLine, "malformed CSV: " + csv.error);
        // Must come before front() and back(), which need at least one record.
        if (csv.records.empty()) return fail(0, "the file is empty");
        if (!checkHeader(csv.records.front())) return false;
        for (std::size_t i = 1; i < csv.records.size(); ++i) {
            if (!checkRecord(csv.records[i])) return false;
        }
        // A country's operator count is otherwise checked only when the next country starts, and
        // nothing follows the last one.
        if (!checkLastCountryComplete(csv.records.back().line)) return false;
        const std::size_t countryCount = expectedCatalogue().size();
        // Indexes are consecutive from 0, so the last one plus 1 is the count. A file with only a
        // header arrives here with -1 and is reported as 0 countries.
        if (static_cast<std::size_t>(lastCountry_ + 1) != countryCount) {
            return fail(0, std::to_string(lastCountry_ + 1) + " countries, expected " +
                               std::to_string(countryCount));
        }
        return true;
    }

    // Has to pass before fields are read by column number. A blank line is a record with one empty
    // field and fails here.
    bool checkFieldCount(const CsvRecord& record) {
        if (record.fields.size() == CARRIER_CSV_COLUMNS.size()) return true;
        return fail(record.line, std::to_string(record.fields.size()) + " fields, expected " +
                                     std::to_string(CARRIER_CSV_COLUMNS.size()));
    }

    bool checkHeader(const CsvRecord& header) {
        if (!checkFieldCount(header)) return false;
        for (std::size_t i = 0; i < CARRIER_CSV_COLUMNS.size(); ++i) {
            if (header.fields[i] != CARRIER_CSV_COLUMNS[i]) {
                return fail(header.line, "header column " + std::to_string(i + 1) + " is " +
                                             quoted(header.fields[i]) + ", expected " +
                                             quoted(CARRIER_CSV_COLUMNS[i]));
            }
        }
        return true;
    }

    bool checkRecord(const CsvRecord& record) {
        if (!checkFieldCount(record)) return false;
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            if (!isPrintableAscii(record.fields[i])) {
                return fail(record.line, "column " + std::string(CARRIER_CSV_COLUMNS[i]) +
                                             " holds a character that is not printable ASCII");
            }
        }
        CarrierCsvRow row;
        row.country = record.fields[COUNTRY];
        for (std::size_t column = 0; column < row.columns.size(); ++column) {
            row.columns[column] = record.fields[COLUMN_FIELDS[column]];
        }
        if (!readIndex(record, COUNTRY_INDEX, row.countryIndex) ||
            !readIndex(record, OPERATOR_INDEX, row.operatorIndex) || !checkPosition(record.line, row) ||
            !checkValues(record.line, row)) {
            return false;
        }
        result_.rows.push_back(std::move(row));
        return true;
    }

    bool readIndex(const CsvRecord& record, std::size_t column, int& index) {
        const std::string& text = record.fields[column];
        // Tested before std::stoi, which throws on text that does not start with a number; three
        // digits also cannot overflow an int.
        if (!isDecimalDigits(text, 1, 3)) {
            return fail(record.line, std::string(CARRIER_CSV_COLUMNS[column]) + " " + quoted(text) +
                                         " is not a number of one to three digits");
        }
        index = std::stoi(text);
        return true;
    }

    // Compares the last accepted operator with the catalogue's count: Germany lists four, so
    // leaving it after operator index 2 gives 3 against 4 and fails. Before the first row there is
    // no country to complete.
    bool checkLastCountryComplete(int line) {
        if (lastCountry_ < 0) return true;
        const std::size_t expectedCount =
            expectedCatalogue()[static_cast<std::size_t>(lastCountry_)].operators.size();
        if (static_cast<std::size_t>(lastOperator_ + 1) == expectedCount) return true;
        return fail(line, "country " + std::to_string(lastCountry_) + " has " +
                              std::to_string(lastOperator_ + 1) + " operators, expected " +
                              std::to_string(expectedCount));
    }

    // Country and operator indexes run consecutively from 0 and name the expected rows.
    bool checkPosition(int line, const CarrierCsvRow& row) {
        // lastCountry_ starts at -1, so the first row must have country index 0.
        const bool nextCountry = row.countryIndex == lastCountry_ + 1;
        if (nextCountry) {
            if (!checkLastCountryComplete(line)) return false;
        } else if (row.countryIndex != lastCountry_) {
            return fail(line, "country index " + std::to_string(row.countryIndex) + " follows " +
                                  std::to_string(lastCountry_) + "; indexes must be consecutive from 0");
        }
        // After America's last row, 0/2, the next row must be 1/0: country 1 is 0 + 1, America's
        // three operators are complete, and the operator count starts again at 0.
        const int expectedOperator = nextCountry ? 0 : lastOperator_ + 1;
        if (row.operatorIndex != expectedOperator) {
            return fail(line, "operator index " + std::to_string(row.operatorIndex) + ", expected " +
                                  std::to_string(expectedOperator) + "; indexes must be consecutive from 0");
        }
        const std::span<const ExpectedCountry> catalogue = expectedCatalogue();
        // A row after the last country can still be consecutive, so the range needs its own test
        // before the catalogue is indexed.
        if (static_cast<std::size_t>(row.countryIndex) >= catalogue.size()) {
            return fail(line, "country index " + std::to_string(row.countryIndex) + " beyond the " +
                                  std::to_string(catalogue.size()) + " countries");
        }
        const ExpectedCountry& country = catalogue[static_cast<std::size_t>(row.countryIndex)];
        if (row.country != country.name) {
            return fail(line, "country " + std::to_string(row.countryIndex) + " is " + quoted(row.country) +
                                  ", expected " + quoted(country.name));
        }
        // Likewise, a surplus operator row continues the numbering and is caught only here, before
        // its name is looked up.
        if (static_cast<std::size_t>(row.operatorIndex) >= country.operators.size()) {
            return fail(line, quoted(country.name) + " has " + std::to_string(country.operators.size()) +
                                  " operators; operator index " + std::to_string(row.operatorIndex) +
                                  " is one too many");
        }
        const std::string_view expectedName = country.operators[static_cast<std::size_t>(row.operatorIndex)];
        if (row.columns[0] != expectedName) {
            return fail(line, "operator " + std::to_string(row.countryIndex) + "/" +
                                  std::to_string(row.operatorIndex) + " is " + quoted(row.columns[0]) +
                                  ", expected " + quoted(expectedName));
        }
        // Stored only after every test above has passed, so lastCountry_ is a valid catalogue
        // index whenever it is not -1; checkLastCountryComplete relies on that.
        lastCountry_ = row.countryIndex;
        lastOperator_ = row.operatorIndex;
        return true;
    }

    bool checkValues(int line, const CarrierCsvRow& row) {
        for (std::size_t column = 1; column < row.columns.size(); ++column) {
            const std::string& value = row.columns[column];
            const std::string name(OPERATOR_COLUMNS[column].name);
            const std::size_t width = operatorColumnWidth(column);
            if (value.size() > width) {
                return fail(line, name + " " + quoted(value) + " has " + std::to_string(value.size()) +
                                      " characters, more than its field's " + std::to_string(width));
            }
            if (value.empty()) continue; // the public data has no value there
            if (!checkForm(line, OPERATOR_COLUMNS[column].form, name, value)) return false;
        }
        return true;
    }

    bool checkForm(int line, ColumnForm form, const std::string& name, const std::string& value) {
        switch (form) {
        case ColumnForm::Name:
        case ColumnForm::Text:
            return true;
        case ColumnForm::Apn:
            if (!isApnName(value)) return fail(line, name + " " + quoted(value) + " is not an APN name");
            return true;
        case ColumnForm::MmsServer:
            if (hasUrlScheme(value)) {
                return fail(line,
                            name + " " + quoted(value) + " has a scheme; write host[:port][/path] only");
            }
            if (!isMmsServerAddress(value)) {
                return fail(line, name + " " + quoted(value) + " is not of the form host[:port][/path]");
            }
            return true;
        case ColumnForm::ProxyAddress:
            if (!isProxyAddress(value)) {
                return fail(line,
                            name + " " + quoted(value) + " is neither a dotted IPv4 address nor a host name");
            }
            return true;
        case ColumnForm::Port:
            if (!isDecimalDigits(value, 1, 5)) {
                return fail(line, name + " " + quoted(value) + " is not one to five decimal digits");
            }
            return true;
        }
        return true;
    }

    CarrierCsvCheck result_;
    // -1 means that no row has been accepted yet, which makes "last + 1" both the next expected
    // index and the count so far.
    int lastCountry_ = -1;
    int lastOperator_ = -1;
};

} // namespace

CarrierCsvCheck checkCarrierCsv(std::string_view text) {
    return CarrierCsvChecker().check(text);
}
